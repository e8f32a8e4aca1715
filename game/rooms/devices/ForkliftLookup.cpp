#include "game/rooms/devices/ForkliftLookup.h"

ForkliftLookup* ForkliftLookup::create() { return engine::createAndInit<ForkliftLookup>(); }

bool ForkliftLookup::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void ForkliftLookup::loadLayer() {}
