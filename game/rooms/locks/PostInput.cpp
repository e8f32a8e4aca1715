#include "game/rooms/locks/PostInput.h"

PostInput* PostInput::create() { return engine::createAndInit<PostInput>(); }

bool PostInput::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void PostInput::loadLayer() {}
