// YellowDrawerInputTop: the yellow chest's top lock: eight buttons round a circle.
// Stand-in: shows the face "front" of "YellowDrawerInputTop.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawerInputTop : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputTop.csb";
    static YellowDrawerInputTop* create();
    bool init() override;
    void loadLayer() override;
};
