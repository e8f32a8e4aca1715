#include "game/rooms/characters/GirlTakePic.h"

GirlTakePic* GirlTakePic::create() { return engine::createAndInit<GirlTakePic>(); }

bool GirlTakePic::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void GirlTakePic::loadLayer() {}
