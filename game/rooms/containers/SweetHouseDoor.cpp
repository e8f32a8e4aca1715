#include "game/rooms/containers/SweetHouseDoor.h"

SweetHouseDoor* SweetHouseDoor::create() { return engine::createAndInit<SweetHouseDoor>(); }

bool SweetHouseDoor::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void SweetHouseDoor::loadLayer() {}
