#include "game/rooms/furniture/CircleTableView.h"

CircleTableView* CircleTableView::create() { return engine::createAndInit<CircleTableView>(); }

bool CircleTableView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void CircleTableView::loadLayer() {}
