// YellowDrawerInputBottom: the yellow chest's bottom lock: three symbol selectors.
// Stand-in: shows the face "front" of "YellowDrawerInputBottom.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawerInputBottom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputBottom.csb";
    static YellowDrawerInputBottom* create();
    bool init() override;
    void loadLayer() override;
};
