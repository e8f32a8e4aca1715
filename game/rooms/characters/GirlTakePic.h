// GirlTakePic: the girl busy taking photos, her suitcase beside her. Her camera clicks every second while
// the view is on screen; the suitcase opens its close-up, and the clicking stops until the view shows
// again.
// Needs: ObjectLayer, RoomSteps, GirlSuitcase, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class GirlTakePic : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlTakePic.csb";
    static constexpr float SHUTTER_INTERVAL = 1.0f;
    static constexpr float SHUTTER_VOLUME = 0.5f;

    static GirlTakePic* create();
    bool init() override;
    void loadLayer() override;                          // starts the shutter loop unless it runs already

private:
    engine::Node* suitcase_ = nullptr;                  // also the node the shutter loop runs on
};
