#include "game/rooms/furniture/Fireplace.h"

Fireplace* Fireplace::create() { return engine::createAndInit<Fireplace>(); }

bool Fireplace::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Fireplace::loadLayer() {}
