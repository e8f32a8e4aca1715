// TreasureBox: the treasure box by the sweet-house door.
// Stand-in: shows the face "front" of "TreasureBox.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class TreasureBox : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TreasureBox.csb";
    static TreasureBox* create();
    bool init() override;
    void loadLayer() override;
};
