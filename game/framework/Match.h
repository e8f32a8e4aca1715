// Match: the close-up of the match stick and the match box. The box opens and shuts with each tap until
// the match exists; the stick and the box, one shown and the other selected in the bar, become the match.
// Needs: ItemLayer, ItemManager, SoundManager, "Match.csb" (nodes "action", "driver", "open", "corocoro").
#pragma once

#include "game/framework/ItemLayer.h"

class Match : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Match.csb";
    static constexpr float BOX_VOLUME = 0.3f;           // the box's open and shut sounds

    static Match* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state
    bool canCombine() const;                            // shown and selected are the stick and the box

protected:
    void onTap() override;

private:
    void toggleBox();
    void combine();

    engine::Node* action_ = nullptr;
    engine::Node* driver_ = nullptr;
    engine::Node* open_ = nullptr;
    engine::Node* corocoro_ = nullptr;
};
