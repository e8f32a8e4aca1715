/*
 * Shows the olive-counted pizza as a still picture; its refresh has nothing to do.
 */
#include "game/rooms/places/PizzaSweetRoom.h"

PizzaSweetRoom* PizzaSweetRoom::create() { return engine::createAndInit<PizzaSweetRoom>(); }

bool PizzaSweetRoom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void PizzaSweetRoom::loadLayer() {}
