#include "game/rooms/locks/BlueDrawerInputCenter.h"

BlueDrawerInputCenter* BlueDrawerInputCenter::create() { return engine::createAndInit<BlueDrawerInputCenter>(); }

bool BlueDrawerInputCenter::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawerInputCenter::loadLayer() {}
