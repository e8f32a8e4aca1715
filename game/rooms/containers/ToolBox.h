// ToolBox: the tool box.
// Stand-in: shows the face "front" of "ToolBox.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class ToolBox : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ToolBox.csb";
    static ToolBox* create();
    bool init() override;
    void loadLayer() override;
};
