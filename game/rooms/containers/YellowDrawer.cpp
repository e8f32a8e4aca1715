#include "game/rooms/containers/YellowDrawer.h"

YellowDrawer* YellowDrawer::create() { return engine::createAndInit<YellowDrawer>(); }

bool YellowDrawer::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void YellowDrawer::loadLayer() {}
