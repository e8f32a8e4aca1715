/*
 * Taps walk through three states: baked pizza on the peel, whole pizza, cut pizza. No state
 * variable is kept: peelPizza_'s visibility, the loaded picture and pizzaCut_'s opacity say where
 * it stands. Opening the close-up starts from the peel again, with the saved progress deciding
 * what lies on it, and takeOffPeel() skips the cutting if the cutter was used before.
 */
#include "game/framework/Pizza.h"

#include <string>

#include "engine/actions/Actions.h"
#include "game/data/ProgressManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"

namespace {

constexpr float kFade = 1;
constexpr float kFadeRate = 2;
constexpr float kPause = 0.5f;
constexpr float kStroke = 1;                            // each of the two strokes of the cutter
constexpr float kStrokeRate = 3;
constexpr engine::Vec2 kStrokeFrom{123, 318};
constexpr engine::Vec2 kStrokeTo{318, 167};

engine::FiniteTimeAction* easedFade(bool in) {
    engine::FiniteTimeAction* fade =
        in ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kFade)) : engine::FadeOut::create(kFade);
    return engine::EaseInOut::create(fade, kFadeRate);
}

engine::FiniteTimeAction* stroke(const engine::Vec2& to) {
    return engine::EaseInOut::create(engine::MoveTo::create(kStroke, to), kStrokeRate);
}

}  // namespace

Pizza* Pizza::createWithItemType(int item) { return make<Pizza>(item); }

bool Pizza::initWithItemType(int item) {
    if (!ItemLayer::initWithItemType(item, LAYER_NAME)) return false;
    loadTexture(PEEL_PICTURE);
    engine::Node* peel = node("peel");
    // The scene file has a "cut" under "peel" and another under "pizza", so the parent passed here
    // decides which one is found.
    peelCut_ = node("cut", peel);
    peelPizza_ = node("pizza", peel);
    engine::Node* pizza = node("pizza");
    pizzaCut_ = node("cut", pizza);
    action_ = node("action", pizza);
    // The nodes are named from 1, the array counts from 0: slices_[0] is "1" and slices_[7] is
    // "8".
    for (int i = 0; i < SLICES; ++i) slices_[i] = node(std::to_string(i + 1), pizza);

    ItemManager* items = ItemManager::getInstance();
    peelCut_->setVisible(items->isUse(ItemManager::PIZZA_CUTTER));
    peelPizza_->setVisible(ItemManager::isComplate(ProgressManager::FIREPLACE_PIZZA_PEEL));
    return true;
}

bool Pizza::showsPizza() const { return getPicture() == PIZZA_PICTURE; }

void Pizza::onTap() {
    if (peelPizza_->isVisible()) {
        // This branch goes first and switches the picture; the other two need showsPizza(), so
        // they cannot run before it.
        takeOffPeel();
    } else if (pizzaCut_->getOpacity() == 0 && showsPizza() && selectedItem() == ItemManager::PIZZA_CUTTER) {
        cut();
    } else if (showsPizza() && pizzaCut_->getOpacity() == 255) {
        lightNextSlice();
    }
}

void Pizza::takeOffPeel() {
    loadTexture(PIZZA_PICTURE);
    peelCut_->setVisible(false);
    peelPizza_->setVisible(false);
    // At 255 the next tap lights a slice; at 0 the pizza waits for the cutter.
    pizzaCut_->setOpacity(ItemManager::getInstance()->isUse(ItemManager::PIZZA_CUTTER) ? 255 : 0);
}

void Pizza::cut() {
    ItemManager::getInstance()->removeItem(ItemManager::PIZZA_CUTTER);
    // The cutter fades in until 1, waits until 1.5, moves to kStrokeFrom by 2.5 and across to
    // kStrokeTo by 3.5, waits until 4 and is gone at 5. The cut lines then fade in from CUT_SHOWS
    // (5) to 6, when CUT_SECONDS gives input back.
    action_->runAction(engine::Sequence::create(easedFade(true), engine::Delay::create(kPause), stroke(kStrokeFrom),
                                                stroke(kStrokeTo), engine::Delay::create(kPause), easedFade(false)));
    pizzaCut_->runAction(engine::Sequence::create(engine::Delay::create(CUT_SHOWS), easedFade(true)));
    GameManager* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(CUT_SECONDS);
    manager->hiddenButtons(CUT_SECONDS);
}

void Pizza::lightNextSlice() {
    playEffect(SoundManager::fileName::BTN_CUTE, SLICE_VOLUME);
    // counter_ is one behind the slice's name: at 0 slice "1" lights and it becomes 1; at 7 slice
    // "8" lights and it goes back to 0.
    const int lit = static_cast<int>(counter_) + 1;
    for (int i = 0; i < SLICES; ++i) slices_[i]->setVisible(i + 1 == lit);
    counter_ = counter_ >= SLICES - 1 ? 0 : counter_ + 1;
}
