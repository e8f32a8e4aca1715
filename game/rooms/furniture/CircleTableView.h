// CircleTableView: the round table seen from the sweet room.
// Stand-in: shows the face "front" of "CircleTableView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class CircleTableView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CircleTableView.csb";
    static CircleTableView* create();
    bool init() override;
    void loadLayer() override;
};
