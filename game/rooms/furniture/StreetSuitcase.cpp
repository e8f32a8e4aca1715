#include "game/rooms/furniture/StreetSuitcase.h"

StreetSuitcase* StreetSuitcase::create() { return engine::createAndInit<StreetSuitcase>(); }

bool StreetSuitcase::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void StreetSuitcase::loadLayer() {}
