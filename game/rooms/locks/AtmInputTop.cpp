#include "game/rooms/locks/AtmInputTop.h"

AtmInputTop* AtmInputTop::create() { return engine::createAndInit<AtmInputTop>(); }

bool AtmInputTop::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void AtmInputTop::loadLayer() {}
