#include "game/rooms/locks/ToolBoxInput.h"

ToolBoxInput* ToolBoxInput::create() { return engine::createAndInit<ToolBoxInput>(); }

bool ToolBoxInput::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void ToolBoxInput::loadLayer() {}
