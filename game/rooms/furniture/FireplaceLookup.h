// FireplaceLookup: the pot over the fire.
// Stand-in: shows the face "front" of "FireplaceLookup.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class FireplaceLookup : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceLookup.csb";
    static FireplaceLookup* create();
    bool init() override;
    void loadLayer() override;
};
