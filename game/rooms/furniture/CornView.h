// CornView: the corn stand.
// Stand-in: shows the face "front" of "CornView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class CornView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CornView.csb";
    static CornView* create();
    bool init() override;
    void loadLayer() override;
};
