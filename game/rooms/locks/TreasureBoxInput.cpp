#include "game/rooms/locks/TreasureBoxInput.h"

TreasureBoxInput* TreasureBoxInput::create() { return engine::createAndInit<TreasureBoxInput>(); }

bool TreasureBoxInput::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void TreasureBoxInput::loadLayer() {}
