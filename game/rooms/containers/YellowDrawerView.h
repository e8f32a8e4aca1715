// YellowDrawerView: the yellow chest seen from the sweet room.
// Stand-in: shows the face "front" of "YellowDrawerView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawerView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerView.csb";
    static YellowDrawerView* create();
    bool init() override;
    void loadLayer() override;
};
