/*
 * Shows the chimneys' smoke as a still picture, with an empty refresh.
 */
#include "game/rooms/places/Entotsu.h"

Entotsu* Entotsu::create() { return engine::createAndInit<Entotsu>(); }

bool Entotsu::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Entotsu::loadLayer() {}
