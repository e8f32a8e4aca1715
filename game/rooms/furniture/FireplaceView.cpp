#include "game/rooms/furniture/FireplaceView.h"

FireplaceView* FireplaceView::create() { return engine::createAndInit<FireplaceView>(); }

bool FireplaceView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void FireplaceView::loadLayer() {}
