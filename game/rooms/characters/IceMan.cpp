#include "game/rooms/characters/IceMan.h"

IceMan* IceMan::create() { return engine::createAndInit<IceMan>(); }

bool IceMan::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void IceMan::loadLayer() {}
