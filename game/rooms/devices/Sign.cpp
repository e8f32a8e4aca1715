#include "game/rooms/devices/Sign.h"

Sign* Sign::create() { return engine::createAndInit<Sign>(); }

bool Sign::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void Sign::loadLayer() {}
