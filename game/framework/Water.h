// Water: the close-up of the water bottle; a tap pulls the cork, once.
// Needs: ItemLayer, ItemManager, ProgressManager, SoundManager, "Water.csb" (node "open": the pulled cork).
#pragma once

#include "game/framework/ItemLayer.h"

class Water : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Water.csb";
    static constexpr const char* PICTURE = "Water.png";     // the corked bottle; opened, the item's picture
                                                            // (without the cork) and "open", the cork beside

    static Water* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state

protected:
    void onTap() override;

private:
    engine::Node* open_ = nullptr;
};
