// Corn: the corn stand's lid with its two screws.
// Stand-in: shows the face "front" of "Corn.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Corn : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Corn.csb";
    static bool currentScrewFlgs[2];                     // screw k still in place; both at start and after a reset

    static Corn* create();
    bool init() override;
    void loadLayer() override;
};
