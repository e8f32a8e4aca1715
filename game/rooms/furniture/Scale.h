// Scale: the kitchen scale of the sweet room, a clue for the blue chest's top drawer. Each tap puts the
// next sweet on its plate (red, green, blue, then red again) and the needle swings and settles on a mark
// of the dial (marks 1 to 10 clockwise from the top, 36° apart): near 9, 8 and 3.
// Needs: ObjectLayer, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

class Scale : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Scale.csb";
    static constexpr int STATE_COUNT = 3;               // the red, the green and the blue sweet
    static constexpr float NEEDLE_START = 287;          // degrees clockwise from the top: the red sweet's reading

    static Scale* create();
    bool init() override;
    void loadLayer() override;                          // nothing: the reading starts at 0 at each opening
    int getState() const { return state_; }             // the sweet on the plate now, 0 … 2

private:
    void next();                                        // the next sweet and the needle's swing

    int state_ = 0;
    engine::Node* needle_ = nullptr;
    engine::Node* sweets_[STATE_COUNT] = {};
};
