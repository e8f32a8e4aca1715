#include "game/rooms/characters/ForkliftWitch.h"

ForkliftWitch* ForkliftWitch::create() { return engine::createAndInit<ForkliftWitch>(); }

bool ForkliftWitch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void ForkliftWitch::loadLayer() {}
