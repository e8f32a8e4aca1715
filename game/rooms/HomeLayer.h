// HomeLayer: the hub room, the bottom view of the play scene: four walls (front, right, back, left) that
// the left and right buttons turn through.
// STAND-IN: the rooms are not built yet. This form only has the four faces of "HomeLayer.csb" with a few
// labelled placeholder objects that open nothing; the real hub room replaces this file pair.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class HomeLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HomeLayer.csb";

    static HomeLayer* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh yet
};
