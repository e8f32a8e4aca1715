#include "game/rooms/locks/YellowDrawerInputCenter.h"

YellowDrawerInputCenter* YellowDrawerInputCenter::create() { return engine::createAndInit<YellowDrawerInputCenter>(); }

bool YellowDrawerInputCenter::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void YellowDrawerInputCenter::loadLayer() {}
