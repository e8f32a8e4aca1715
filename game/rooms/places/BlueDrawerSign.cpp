/*
 * Shows the blue chest's legend as a still picture; a failed file load ends init before the
 * refresh.
 */
#include "game/rooms/places/BlueDrawerSign.h"

BlueDrawerSign* BlueDrawerSign::create() { return engine::createAndInit<BlueDrawerSign>(); }

bool BlueDrawerSign::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawerSign::loadLayer() {}
