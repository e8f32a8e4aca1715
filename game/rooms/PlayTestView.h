// PlayTestView: a small close-up for the scenario tests of the play framework, never opened by the game
// itself (only `open PlayTestView` reaches it): two item pick-ups (CARD, COIN), a gingerbread pick-up
// (the giraffe's place), a button that opens another such view, and a mark that shows once CARD is got,
// so that a refresh after a pop can be seen.
// Needs: ObjectLayer, RoomState, ItemManager, BonusListLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}

class PlayTestView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PlayTestView.csb";

    static PlayTestView* create();
    bool init() override;
    void loadLayer() override;                          // pick-ups hidden once got; "got" shown once CARD is

private:
    engine::Widget* card_ = nullptr;
    engine::Widget* coin_ = nullptr;
    engine::Widget* got_ = nullptr;
};
