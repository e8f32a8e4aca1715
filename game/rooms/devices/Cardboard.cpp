#include "game/rooms/devices/Cardboard.h"

Cardboard* Cardboard::create() { return engine::createAndInit<Cardboard>(); }

bool Cardboard::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Cardboard::loadLayer() {}
