#include "game/rooms/locks/GirlSuitcaseInput.h"

GirlSuitcaseInput* GirlSuitcaseInput::create() { return engine::createAndInit<GirlSuitcaseInput>(); }

bool GirlSuitcaseInput::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void GirlSuitcaseInput::loadLayer() {}
