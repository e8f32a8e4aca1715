// BlueDrawerSign: the legend beside the blue chest: which clue opens which drawer (the red dial: the scale;
// the middle drawer: the ice lollies; the bottom drawer: the pizza in the sweet room).
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerSign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerSign.csb";

    static BlueDrawerSign* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
