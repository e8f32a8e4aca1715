// StreetSuitcase: the suitcase in the street.
// Stand-in: shows the face "front" of "StreetSuitcase.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StreetSuitcase : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetSuitcase.csb";
    static StreetSuitcase* create();
    bool init() override;
    void loadLayer() override;
};
