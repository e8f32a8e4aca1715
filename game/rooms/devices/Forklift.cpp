#include "game/rooms/devices/Forklift.h"

Forklift* Forklift::create() { return engine::createAndInit<Forklift>(); }

bool Forklift::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Forklift::loadLayer() {}
