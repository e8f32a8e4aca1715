#include "game/rooms/containers/SweetHouseDoorKnob.h"

SweetHouseDoorKnob* SweetHouseDoorKnob::create() { return engine::createAndInit<SweetHouseDoorKnob>(); }

bool SweetHouseDoorKnob::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void SweetHouseDoorKnob::loadLayer() {}
