// TreasureBoxInput: the treasure box's four level bars.
// Stand-in: shows the face "front" of "TreasureBoxInput.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class TreasureBoxInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TreasureBoxInput.csb";
    static TreasureBoxInput* create();
    bool init() override;
    void loadLayer() override;
};
