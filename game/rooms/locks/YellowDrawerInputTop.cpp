#include "game/rooms/locks/YellowDrawerInputTop.h"

YellowDrawerInputTop* YellowDrawerInputTop::create() { return engine::createAndInit<YellowDrawerInputTop>(); }

bool YellowDrawerInputTop::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void YellowDrawerInputTop::loadLayer() {}
