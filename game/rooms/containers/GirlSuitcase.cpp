#include "game/rooms/containers/GirlSuitcase.h"

GirlSuitcase* GirlSuitcase::create() { return engine::createAndInit<GirlSuitcase>(); }

bool GirlSuitcase::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void GirlSuitcase::loadLayer() {}
