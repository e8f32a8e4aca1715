/*
 * Shows the row of ice lollies as a still picture, with an empty refresh.
 */
#include "game/rooms/places/StickIce.h"

StickIce* StickIce::create() { return engine::createAndInit<StickIce>(); }

bool StickIce::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void StickIce::loadLayer() {}
