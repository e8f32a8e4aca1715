#include "game/rooms/containers/TreasureBox.h"

TreasureBox* TreasureBox::create() { return engine::createAndInit<TreasureBox>(); }

bool TreasureBox::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void TreasureBox::loadLayer() {}
