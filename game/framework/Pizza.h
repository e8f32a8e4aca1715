// Pizza: the close-up of the pizza peel. Once the pizza is baked on it, a tap takes the pizza off; the
// pizza cutter, selected in the bar, cuts it; then each tap lights the next slice, "1" to "8" and round.
// Needs: ItemLayer, ItemManager, ProgressManager, GameManager, SoundManager, "Pizza.csb" (nodes "peel"
// with children "cut" and "pizza"; "pizza" with children "cut", "action" the cutter, "1" to "8").
#pragma once

#include <array>

#include "game/framework/ItemLayer.h"

class Pizza : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Pizza.csb";
    static constexpr const char* PEEL_PICTURE = "PizzaPeel.png";
    static constexpr const char* PIZZA_PICTURE = "Pizza.png";
    static constexpr int SLICES = 8;
    static constexpr float CUT_SECONDS = 6;             // input ignored and buttons hidden while cutting
    static constexpr float CUT_SHOWS = 5;               // the cut lines fade in from here
    static constexpr float SLICE_VOLUME = 0.2f;

    static Pizza* createWithItemType(int item);     // autoreleased; null when it cannot be built
    bool initWithItemType(int item);                    // the picture, the scene file's nodes, the state
    float getSliceCounter() const { return counter_; }  // 0 to 7: the slice the next tap lights, minus 1

protected:
    void onTap() override;

private:
    bool showsPizza() const;                            // the pizza is off the peel
    void takeOffPeel();
    void cut();
    void lightNextSlice();

    engine::Node* peelCut_ = nullptr;
    engine::Node* peelPizza_ = nullptr;
    engine::Node* pizzaCut_ = nullptr;
    engine::Node* action_ = nullptr;
    std::array<engine::Node*, SLICES> slices_{};
    float counter_ = 0;
};
