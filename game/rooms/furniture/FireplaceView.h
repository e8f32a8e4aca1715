// FireplaceView: the fireplace seen from the sweet room.
// Stand-in: shows the face "front" of "FireplaceView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class FireplaceView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView.csb";
    static FireplaceView* create();
    bool init() override;
    void loadLayer() override;
};
