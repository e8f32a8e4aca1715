#include "game/rooms/locks/BlueDrawerInputBottom.h"

BlueDrawerInputBottom* BlueDrawerInputBottom::create() { return engine::createAndInit<BlueDrawerInputBottom>(); }

bool BlueDrawerInputBottom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawerInputBottom::loadLayer() {}
