#include "game/rooms/devices/ForkliftLever.h"

ForkliftLever* ForkliftLever::create() { return engine::createAndInit<ForkliftLever>(); }

bool ForkliftLever::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void ForkliftLever::loadLayer() {}
