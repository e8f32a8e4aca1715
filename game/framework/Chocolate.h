// Chocolate: the close-up of the chocolate bar; a tap unwraps it, once.
// Needs: ItemLayer, ItemManager, ProgressManager, SoundManager.
#pragma once

#include "game/framework/ItemLayer.h"

class Chocolate : public ItemLayer {
public:
    static constexpr const char* OPEN_PICTURE = "Chocolate_open.png";

    static Chocolate* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state

protected:
    void onTap() override;
};
