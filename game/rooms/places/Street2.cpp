#include "game/rooms/places/Street2.h"

Street2* Street2::create() { return engine::createAndInit<Street2>(); }

bool Street2::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Street2::loadLayer() {}
