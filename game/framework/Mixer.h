// Mixer: the close-up of the mixer and the white roller. The first tap opens the lid; the strawberry,
// selected in the bar, is blended in; the blended mixer paints the white roller red.
// Needs: ItemLayer, ItemManager, GameManager, SoundManager, "Mixer.csb" (nodes "open" the open lid,
// "strawberry", "complate" the blended drink, "black" the shaking shadow, "red" the painted roller).
#pragma once

#include "game/framework/ItemLayer.h"

class Mixer : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Mixer.csb";
    static constexpr const char* BLENDED_PICTURE = "Mixer.png";   // the mixer once the strawberry is in
    static constexpr float BLEND_SECONDS = 8;           // input ignored and buttons hidden while blending
    static constexpr float LID_SHUTS = 2;               // the lid closes (with its sound) this long after the tap
    static constexpr float SHADOW_FROM = 3;             // the shadow fades in from here ...
    static constexpr float SHADOW_STAYS = 3;            // ... stays this long between its fades
    static constexpr float BLENDER_FROM = 4;            // the motor runs and the drink shows from here
    static constexpr float BLENDER_VOLUME = 0.8f;
    static constexpr float PAINT_SECONDS = 1;

    static Mixer* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state
    bool canPaint() const;                              // mixer and white roller, the strawberry blended

protected:
    void onTap() override;

private:
    static bool isBlended();                            // the strawberry is in, the roller still white
    void openLid();
    void blend();
    void paint();

    engine::Node* open_ = nullptr;
    engine::Node* strawberry_ = nullptr;
    engine::Node* complate_ = nullptr;
    engine::Node* black_ = nullptr;
    engine::Node* red_ = nullptr;
};
