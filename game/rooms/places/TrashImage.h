// TrashImage: the picture on the bin: a dumbbell left on the pedal keeps the lid open.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class TrashImage : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashImage.csb";

    static TrashImage* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
