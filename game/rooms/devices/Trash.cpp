#include "game/rooms/devices/Trash.h"

Trash* Trash::create() { return engine::createAndInit<Trash>(); }

bool Trash::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Trash::loadLayer() {}
