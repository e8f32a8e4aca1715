#include "game/rooms/containers/CageKey.h"

CageKey* CageKey::create() { return engine::createAndInit<CageKey>(); }

bool CageKey::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void CageKey::loadLayer() {}
