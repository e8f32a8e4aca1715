// CageKey: the cage's lock.
// Stand-in: shows the face "front" of "CageKey.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class CageKey : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CageKey.csb";
    static CageKey* create();
    bool init() override;
    void loadLayer() override;
};
