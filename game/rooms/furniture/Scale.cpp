#include "game/rooms/furniture/Scale.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"

namespace {

constexpr float kTapVolume = 0.2f;
constexpr float kSettleSeconds = 0.1f;

// One swing of the needle: a first move (to an angle, or by one), then three settling moves to angles.
struct Swing {
    float block;                 // input blocked for the swing
    bool relative;               // the first move turns by `first` instead of to it
    float firstSeconds;
    float first;
    float settle[3];
};

// Indexed by the state the tap leaves.
constexpr Swing kSwings[Scale::STATE_COUNT] = {
    {0.5f, false, 0.15f, 240, {257, 245, 251}},   // 0 → 1: the green sweet, near 8
    {0.55f, true, 0.25f, -190, {78, 67, 72}},     // 1 → 2: the blue sweet, near 3
    {0.6f, true, 0.3f, 226, {280, 293, 287}},     // 2 → 0: the red sweet again, near 9
};

}  // namespace

Scale* Scale::create() { return engine::createAndInit<Scale>(); }

bool Scale::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    needle_ = find<engine::Node>("needle", front);
    for (int i = 0; i < STATE_COUNT; ++i) {
        sweets_[i] = find<engine::Node>(std::to_string(i), front);
        sweets_[i]->setVisible(i == 0);
    }
    needle_->setRotation(NEEDLE_START);
    setWidgetEvent(find<engine::Button>("touch", front), [this] { next(); });
    loadLayer();
    return true;
}

void Scale::loadLayer() {}

void Scale::next() {
    const Swing& swing = kSwings[state_];
    state_ = (state_ + 1) % STATE_COUNT;
    for (int i = 0; i < STATE_COUNT; ++i) sweets_[i]->setVisible(i == state_);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, kTapVolume);
    touchBlock(swing.block);
    engine::FiniteTimeAction* first = swing.relative ? static_cast<engine::FiniteTimeAction*>(
                                                           engine::RotateBy::create(swing.firstSeconds, swing.first))
                                                     : engine::RotateTo::create(swing.firstSeconds, swing.first);
    needle_->runAction(engine::Sequence::create(first, engine::RotateTo::create(kSettleSeconds, swing.settle[0]),
                                                engine::RotateTo::create(kSettleSeconds, swing.settle[1]),
                                                engine::RotateTo::create(kSettleSeconds, swing.settle[2])));
}
