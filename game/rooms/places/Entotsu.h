// Entotsu: the chimneys (a clue).
// Stand-in: shows the face "front" of "Entotsu.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Entotsu : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Entotsu.csb";
    static Entotsu* create();
    bool init() override;
    void loadLayer() override;
};
