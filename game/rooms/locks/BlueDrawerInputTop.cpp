#include "game/rooms/locks/BlueDrawerInputTop.h"

BlueDrawerInputTop* BlueDrawerInputTop::create() { return engine::createAndInit<BlueDrawerInputTop>(); }

bool BlueDrawerInputTop::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawerInputTop::loadLayer() {}
