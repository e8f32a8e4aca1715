#include "game/rooms/characters/GirlHungry.h"

GirlHungry* GirlHungry::create() { return engine::createAndInit<GirlHungry>(); }

bool GirlHungry::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void GirlHungry::loadLayer() {}
