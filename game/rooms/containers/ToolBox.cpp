#include "game/rooms/containers/ToolBox.h"

ToolBox* ToolBox::create() { return engine::createAndInit<ToolBox>(); }

bool ToolBox::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void ToolBox::loadLayer() {}
