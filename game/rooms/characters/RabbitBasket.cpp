#include "game/rooms/characters/RabbitBasket.h"

RabbitBasket* RabbitBasket::create() { return engine::createAndInit<RabbitBasket>(); }

bool RabbitBasket::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void RabbitBasket::loadLayer() {}
