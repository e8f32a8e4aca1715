/*
 * Shows the shape sign as a fixed picture, with nothing for loadLayer() to refresh.
 */
#include "game/rooms/places/UnicornSign.h"

UnicornSign* UnicornSign::create() { return engine::createAndInit<UnicornSign>(); }

bool UnicornSign::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void UnicornSign::loadLayer() {}
