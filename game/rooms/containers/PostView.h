// PostView: the post box.
// Stand-in: shows the face "front" of "PostView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PostView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PostView.csb";
    static PostView* create();
    bool init() override;
    void loadLayer() override;
};
