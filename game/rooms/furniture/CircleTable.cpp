#include "game/rooms/furniture/CircleTable.h"

CircleTable* CircleTable::create() { return engine::createAndInit<CircleTable>(); }

bool CircleTable::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void CircleTable::loadLayer() {}
