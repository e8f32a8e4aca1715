#include "game/rooms/locks/YellowDrawerInputBottom.h"

YellowDrawerInputBottom* YellowDrawerInputBottom::create() { return engine::createAndInit<YellowDrawerInputBottom>(); }

bool YellowDrawerInputBottom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void YellowDrawerInputBottom::loadLayer() {}
