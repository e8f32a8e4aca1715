// TrashImage: the bin's picture (a clue).
// Stand-in: shows the face "front" of "TrashImage.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class TrashImage : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashImage.csb";
    static TrashImage* create();
    bool init() override;
    void loadLayer() override;
};
