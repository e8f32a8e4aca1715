#include "game/rooms/containers/Cage.h"

Cage* Cage::create() { return engine::createAndInit<Cage>(); }

bool Cage::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Cage::loadLayer() {}
