#include "game/rooms/furniture/Scale.h"

Scale* Scale::create() { return engine::createAndInit<Scale>(); }

bool Scale::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Scale::loadLayer() {}
