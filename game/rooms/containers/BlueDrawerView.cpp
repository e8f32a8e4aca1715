#include "game/rooms/containers/BlueDrawerView.h"

BlueDrawerView* BlueDrawerView::create() { return engine::createAndInit<BlueDrawerView>(); }

bool BlueDrawerView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void BlueDrawerView::loadLayer() {}
