#include "game/rooms/furniture/StreetPhone.h"

StreetPhone* StreetPhone::create() { return engine::createAndInit<StreetPhone>(); }

bool StreetPhone::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void StreetPhone::loadLayer() {}
