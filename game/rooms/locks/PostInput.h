// PostInput: the post box's three coloured buttons, pressed in order.
// Stand-in: shows the face "front" of "PostInput.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PostInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PostInput.csb";
    static PostInput* create();
    bool init() override;
    void loadLayer() override;
};
