// MagicHand: the close-up of the hand, the magic and the magic hand. Held down, the magic hand glows;
// the hand and the magic, one shown and the other selected in the bar, become the magic hand.
// Needs: ItemLayer, ItemManager, "MagicHand.csb" (node "action": the glow).
#pragma once

#include "game/framework/ItemLayer.h"

class MagicHand : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "MagicHand.csb";

    static MagicHand* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state
    bool canAdd() const;                                // shown and selected are the hand and the magic

private:
    void onTouch(engine::Widget::TouchEventType type);
    void combine();
    bool isMagicHand() const;

    engine::Node* action_ = nullptr;
};
