#include "game/rooms/places/SweetHouse.h"

SweetHouse* SweetHouse::create() { return engine::createAndInit<SweetHouse>(); }

bool SweetHouse::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void SweetHouse::loadLayer() {}
