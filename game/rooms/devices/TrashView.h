// TrashView: the corner with the bin, the box and the elephant.
// Stand-in: shows the face "front" of "TrashView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class TrashView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashView.csb";
    static TrashView* create();
    bool init() override;
    void loadLayer() override;
};
