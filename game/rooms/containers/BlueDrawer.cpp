#include "game/rooms/containers/BlueDrawer.h"

BlueDrawer* BlueDrawer::create() { return engine::createAndInit<BlueDrawer>(); }

bool BlueDrawer::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawer::loadLayer() {}
