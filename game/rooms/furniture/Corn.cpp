#include "game/rooms/furniture/Corn.h"

bool Corn::currentScrewFlgs[2] = {true, true};

Corn* Corn::create() { return engine::createAndInit<Corn>(); }

bool Corn::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Corn::loadLayer() {}
