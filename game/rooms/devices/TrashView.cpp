#include "game/rooms/devices/TrashView.h"

TrashView* TrashView::create() { return engine::createAndInit<TrashView>(); }

bool TrashView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void TrashView::loadLayer() {}
