#include "game/rooms/containers/YellowDrawerView.h"

YellowDrawerView* YellowDrawerView::create() { return engine::createAndInit<YellowDrawerView>(); }

bool YellowDrawerView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void YellowDrawerView::loadLayer() {}
