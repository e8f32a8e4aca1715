#include "game/rooms/characters/Unicorn.h"

Unicorn* Unicorn::create() { return engine::createAndInit<Unicorn>(); }

bool Unicorn::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Unicorn::loadLayer() {}
