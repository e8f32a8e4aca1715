// Street: the street behind the hub's curtain. The branch over it (the spatula hangs there until the
// magic hand fetches it) and the corn stand open their close-ups. The stand shows its two screws until
// the screwdriver has taken them out, then its open side, and the oil poured beside it; the boy (freed)
// and the girl (fed, holding four candles, a clue) wait by it until both are on their way home.
// Needs: ObjectLayer, RoomState (the records), Corn (the screws of this run), Branch, CornView.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class Street : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Street.csb";
    static constexpr int SCREW_COUNT = 2;

    static Street* create();
    bool init() override;
    void loadLayer() override;                          // every picture from the records and the screws

private:
    engine::Node* boy_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Node* break_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* item_ = nullptr;
    engine::Node* screws_[SCREW_COUNT] = {};
};
