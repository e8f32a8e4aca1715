// CircleTable: the round table with its glass dome and candles.
// Stand-in: shows the face "front" of "CircleTable.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class CircleTable : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CircleTable.csb";
    static CircleTable* create();
    bool init() override;
    void loadLayer() override;
};
