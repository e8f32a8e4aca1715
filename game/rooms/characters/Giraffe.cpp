#include "game/rooms/characters/Giraffe.h"

Giraffe* Giraffe::create() { return engine::createAndInit<Giraffe>(); }

bool Giraffe::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Giraffe::loadLayer() {}
