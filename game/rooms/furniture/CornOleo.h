// CornOleo: the spot on the ground beside the corn stand. The oil is poured here (the stand can roll
// then) and the view leaves behind a curtain; in the hunt, its lid lifts onto a gingerbread figure.
// Needs: ObjectLayer, RoomSteps, RoomState, ItemManager, SceneManager, SoundManager, BonusListLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class CornOleo : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CornOleo.csb";
    static constexpr float POUR_SECONDS = 2.5f;         // block while the oil spreads

    static CornOleo* create();
    bool init() override;
    void loadLayer() override;                          // the oil shows once poured

private:
    void onOpen();
    void pour();
    void liftLid();                                     // the hunt's hiding place

    engine::Widget* open_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Widget* bread_ = nullptr;
};
