#include "game/rooms/containers/PostView.h"

PostView* PostView::create() { return engine::createAndInit<PostView>(); }

bool PostView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void PostView::loadLayer() {}
