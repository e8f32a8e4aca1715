#include "game/rooms/containers/AtmView.h"

AtmView* AtmView::create() { return engine::createAndInit<AtmView>(); }

bool AtmView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void AtmView::loadLayer() {}
