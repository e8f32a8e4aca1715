// GirlTakePic: the girl taking photos.
// Stand-in: shows the face "front" of "GirlTakePic.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class GirlTakePic : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlTakePic.csb";
    static GirlTakePic* create();
    bool init() override;
    void loadLayer() override;
};
