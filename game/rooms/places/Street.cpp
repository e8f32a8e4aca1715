#include "game/rooms/places/Street.h"

Street* Street::create() { return engine::createAndInit<Street>(); }

bool Street::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Street::loadLayer() {}
