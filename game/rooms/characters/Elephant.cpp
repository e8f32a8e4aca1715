#include "game/rooms/characters/Elephant.h"

Elephant* Elephant::create() { return engine::createAndInit<Elephant>(); }

bool Elephant::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Elephant::loadLayer() {}
