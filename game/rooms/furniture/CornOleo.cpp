#include "game/rooms/furniture/CornOleo.h"

CornOleo* CornOleo::create() { return engine::createAndInit<CornOleo>(); }

bool CornOleo::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void CornOleo::loadLayer() {}
