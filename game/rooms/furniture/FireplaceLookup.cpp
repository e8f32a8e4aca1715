#include "game/rooms/furniture/FireplaceLookup.h"

FireplaceLookup* FireplaceLookup::create() { return engine::createAndInit<FireplaceLookup>(); }

bool FireplaceLookup::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void FireplaceLookup::loadLayer() {}
