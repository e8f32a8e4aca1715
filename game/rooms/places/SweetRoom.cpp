#include "game/rooms/places/SweetRoom.h"

SweetRoom* SweetRoom::create() { return engine::createAndInit<SweetRoom>(); }

bool SweetRoom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void SweetRoom::loadLayer() {}
