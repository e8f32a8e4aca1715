// RabbitBasket: the rabbit in the basket.
// Stand-in: shows the face "front" of "RabbitBasket.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class RabbitBasket : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "RabbitBasket.csb";
    static RabbitBasket* create();
    bool init() override;
    void loadLayer() override;
};
