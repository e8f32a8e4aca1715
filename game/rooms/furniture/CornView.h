// CornView: the corn stand in the street. Its lid, held by two screws, opens the lid's close-up; a crack
// in its side lets the player peek while held; the oil spot beside it opens once the lid is off; once the
// oil is poured, the street onwards leads to the second street. The girl (once she has eaten) stands by
// it holding four candles, a clue for the yellow chest's middle drawer; the boy stands by it once freed.
// Needs: ObjectLayer, RoomState, Corn, CornOleo, StreetSuitcase, Street2, SceneManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class CornView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CornView.csb";
    static constexpr float STREET_CURTAIN = 0.5f;       // the fade on the way to the second street
    static constexpr int SCREW_COUNT = 2;

    static CornView* create();
    bool init() override;
    void loadLayer() override;

private:
    void onStreet();
    void peek(bool holding);                            // the view through the crack, while it is held

    engine::Node* action_ = nullptr;
    engine::Widget* break_ = nullptr;
    engine::Widget* obj_ = nullptr;
    engine::Node* boy_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Widget* oleo_ = nullptr;
    engine::Widget* suitcase_ = nullptr;
    engine::Node* screws_[SCREW_COUNT] = {};
};
