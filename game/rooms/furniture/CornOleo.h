// CornOleo: the oil spot by the corn stand.
// Stand-in: shows the face "front" of "CornOleo.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class CornOleo : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CornOleo.csb";
    static CornOleo* create();
    bool init() override;
    void loadLayer() override;
};
