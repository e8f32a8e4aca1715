// VendingMachineInsert: the vending machine's coin slot "obj" and its four reels "1" … "4". The coin from
// the blue chest goes in (its picture "action_" shows it going); the machine hums, the reels spin with
// a beep a turn and stop one after another, left to right, on the cash machine's code, which they keep
// showing at every later opening.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, GameManager, SoundManager, AtmInputTop (the code),
// engine Text, Random and actions.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Text;
}

class VendingMachineInsert : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachineInsert.csb";
    static constexpr int REEL_COUNT = 4;
    static constexpr float INPUT_BLOCK = 2.5f;          // from the coin
    static constexpr float BUTTONS_HIDDEN = 8.5f;       // from the coin: until the last reel has stopped
    static constexpr float INSERT_SOUND_DELAY = 1.2f;
    static constexpr float MACHINE_SOUND_DELAY = 2.5f;
    static constexpr float COIN_FADE = 0.5f;            // the coin picture's fade in, its hold, its fade out
    static constexpr float REELS_BLOCK = 7.0f;          // from the reels' start
    static constexpr float REELS_DELAY = 2.5f;          // from the reels' start to their spin
    static constexpr int BEEPS = 10;                    // per reel, BEEP_GAP apart, reel i's from i s on
    static constexpr float BEEP_GAP = 0.1f;
    static constexpr float STEP = 0.05f;                // from one face of a reel to the next
    static constexpr int STEPS_PER_TURN = 10;           // the last step of a turn shows the true character
    static constexpr int TURNS_PER_REEL = 2;            // reel i turns (i + 1) × this many times

    static VendingMachineInsert* create();
    bool init() override;
    void loadLayer() override;                          // the code on the reels once the coin is in, else blank
    void insertCoin();                                  // with the coin selected: the whole insertion
    engine::Text* getReel(int index) const { return reels_[index]; }    // index 0 … 3

private:
    void runReels();                                    // when the coin picture has gone
    void spin(int index);
    void showStep(int index, int step);

    engine::Text* reels_[REEL_COUNT] = {};
    engine::Node* action_ = nullptr;
};
