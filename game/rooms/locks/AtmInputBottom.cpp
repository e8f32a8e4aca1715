#include "game/rooms/locks/AtmInputBottom.h"

AtmInputBottom* AtmInputBottom::create() { return engine::createAndInit<AtmInputBottom>(); }

bool AtmInputBottom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void AtmInputBottom::loadLayer() {}
