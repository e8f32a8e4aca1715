#include "game/rooms/furniture/CornView.h"

CornView* CornView::create() { return engine::createAndInit<CornView>(); }

bool CornView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void CornView::loadLayer() {}
