// UnicornView: the unicorn's corner.
// Stand-in: shows the face "front" of "UnicornView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class UnicornView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "UnicornView.csb";
    static UnicornView* create();
    bool init() override;
    void loadLayer() override;
};
