// IceMan: the ice man.
// Stand-in: shows the face "front" of "IceMan.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class IceMan : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "IceMan.csb";
    static IceMan* create();
    bool init() override;
    void loadLayer() override;
};
