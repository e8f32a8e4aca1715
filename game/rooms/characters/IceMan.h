// IceMan: the ice man. In the first playthrough he only stands there; in the hunt he holds a gingerbread
// figure, which the second magic hand fetches. "obj" is his empty hands, drawn over the figure: opaque,
// the figure is hidden; transparent, it shows and takes the hand.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, BonusListLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class Widget;
}

class IceMan : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "IceMan.csb";
    static constexpr float FETCH_BLOCK = 2.2f;

    static IceMan* create();
    bool init() override;
    void loadLayer() override;                          // "obj" from the hunt and the figure's record

private:
    void fetch();                                       // the hand reaches out and takes the figure

    engine::Widget* obj_ = nullptr;
    engine::Node* action_ = nullptr;
};
