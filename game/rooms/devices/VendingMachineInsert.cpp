/*
 * Takes the coin and plays the reels up to the code. insertCoin starts sounds and the coin
 * picture, whose last action calls runReels; after a delay that calls spin for each reel, and spin
 * queues one showStep per face. loadLayer skips all this and writes the end state straight from
 * the coin's record.
 */
#include "game/rooms/devices/VendingMachineInsert.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/locks/AtmInputTop.h"

namespace {

constexpr float kSoundVolume = 1.0f;

// trueCharacter indexes the code by reel number, so a code of another length would be read past
// its end or shown in part.
static_assert(std::char_traits<char>::length(AtmInputTop::CORRECT_PASSWORDS) == VendingMachineInsert::REEL_COUNT,
              "one reel per character of the cash machine's code");

std::string trueCharacter(int index) { return std::string(1, AtmInputTop::CORRECT_PASSWORDS[index]); }

}  // namespace

VendingMachineInsert* VendingMachineInsert::create() { return engine::createAndInit<VendingMachineInsert>(); }

bool VendingMachineInsert::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    for (int i = 0; i < REEL_COUNT; ++i) reels_[i] = find<engine::Text>(std::to_string(i + 1), front);
    action_ = find<engine::Node>(ObjectName::ACTION_, front);
    // Starts transparent so that the FadeIn in insertCoin has something to bring up.
    action_->setOpacity(0);
    setWidgetEvent(findWidget(ObjectName::OBJ, front), [this] {
        if (RoomState::isSelected(ItemManager::COIN)) insertCoin();
    });
    loadLayer();
    return true;
}

void VendingMachineInsert::loadLayer() {
    const bool paid = RoomState::used(ItemManager::COIN);
    for (int i = 0; i < REEL_COUNT; ++i) reels_[i]->setString(paid ? trueCharacter(i) : "");
}

// Timeline in seconds from the coin: the picture takes 3 × 0.5 = 1.5, then runReels waits 2.5, so
// the reels spin from 4.0. The last face of reel 3 comes 79 × 0.05 = 3.95 later, at 7.95, inside
// the 8.5 for which the buttons are hidden. The first input block ends at 2.5, after the one from
// runReels has begun at 1.5 and run on to 8.5.
void VendingMachineInsert::insertCoin() {
    ItemManager::getInstance()->removeItem(ItemManager::COIN);
    GameManager::getInstance()->beginIgnoringInteractionEvents(INPUT_BLOCK);
    GameManager::getInstance()->hiddenButtons(BUTTONS_HIDDEN);
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::INSERT_COIN, kSoundVolume, INSERT_SOUND_DELAY);
    sound->soundEffect(SoundManager::fileName::VENDING_MACHINE, kSoundVolume, MACHINE_SOUND_DELAY);
    action_->runAction(RoomSteps::steps({engine::FadeIn::create(COIN_FADE), engine::Delay::create(COIN_FADE),
                                         engine::FadeOut::create(COIN_FADE), RoomSteps::call([this] { runReels(); })}));
}

void VendingMachineInsert::runReels() {
    GameManager::getInstance()->createTouchBlockLayer(REELS_BLOCK);
    for (int i = 0; i < REEL_COUNT; ++i) {
        reels_[i]->runAction(RoomSteps::after(REELS_DELAY, [this, i] { spin(i); }));
    }
}

// Reel i gets 20 × (i + 1) steps of 0.05 s and so spins for i + 1 seconds, which makes the reels
// stop from left to right. Its beeps start at i seconds and fall in its last second: reel 2 beeps
// from 2.0 to 2.9 and shows its last face at 2.95.
void VendingMachineInsert::spin(int index) {
    SoundManager* sound = SoundManager::getInstance();
    for (int k = 0; k < BEEPS; ++k) {
        sound->soundEffect(SoundManager::fileName::PI, kSoundVolume, static_cast<float>(index) + BEEP_GAP * k);
    }
    const int steps = STEPS_PER_TURN * TURNS_PER_REEL * (index + 1);
    for (int k = 0; k < steps; ++k) {
        // All steps are queued at once as separate actions, each with its own wait, so they run
        // side by side and not one after another.
        reels_[index]->runAction(
            RoomSteps::steps({RoomSteps::wait(STEP * k), RoomSteps::call([this, index, k] { showStep(index, k); })}));
    }
}

void VendingMachineInsert::showStep(int index, int step) {
    engine::Text* reel = reels_[index];
    // Toggling makes the reel blink. The step count is a multiple of 20 and thus even, so the reel
    // ends with the visibility it started with.
    reel->setVisible(!reel->isVisible());
    // True for steps 9, 19, 29 and so on. The last step of a spin is always one of these, so the
    // true character is what stays; on earlier turns a random digit replaces it one step later.
    const bool turnEnds = step % STEPS_PER_TURN == STEPS_PER_TURN - 1;
    reel->setString(turnEnds ? trueCharacter(index) : std::to_string(engine::Random::intIn(0, 9)));
}
