#include "game/rooms/characters/Donuts.h"

Donuts* Donuts::create() { return engine::createAndInit<Donuts>(); }

bool Donuts::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Donuts::loadLayer() {}
