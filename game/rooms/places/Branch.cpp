#include "game/rooms/places/Branch.h"

Branch* Branch::create() { return engine::createAndInit<Branch>(); }

bool Branch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Branch::loadLayer() {}
