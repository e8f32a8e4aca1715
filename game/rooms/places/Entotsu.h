// Entotsu: the sweet house's three chimneys (red, yellow, blue) puffing six numbered smoke clouds: the
// order of the colours is the post box's code.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Entotsu : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Entotsu.csb";

    static Entotsu* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
