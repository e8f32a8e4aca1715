// ToolBoxInput: the tool box's four symbol selectors.
// Stand-in: shows the face "front" of "ToolBoxInput.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class ToolBoxInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ToolBoxInput.csb";
    static ToolBoxInput* create();
    bool init() override;
    void loadLayer() override;
};
