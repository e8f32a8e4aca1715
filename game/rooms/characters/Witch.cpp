#include "game/rooms/characters/Witch.h"

Witch* Witch::create() { return engine::createAndInit<Witch>(); }

bool Witch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Witch::loadLayer() {}
