/*
 * Shows the pizza box as a still picture, with nothing to refresh.
 */
#include "game/rooms/places/PizzaCase.h"

PizzaCase* PizzaCase::create() { return engine::createAndInit<PizzaCase>(); }

bool PizzaCase::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void PizzaCase::loadLayer() {}
