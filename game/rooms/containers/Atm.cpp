#include "game/rooms/containers/Atm.h"

Atm* Atm::create() { return engine::createAndInit<Atm>(); }

bool Atm::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Atm::loadLayer() {}
