/*
 * Shows the witch from what the records say of the broom, the suitcase and the candles, and runs
 * the swap that marks the broom used. A tap on the "touch" widget with the broom selected starts
 * trade(), whose closing callback settles the items and refreshes the mood.
 */
#include "game/rooms/characters/ForkliftWitch.h"

#include "engine/actions/Actions.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

constexpr float kFade = 1.0f;
constexpr float kHold = 1.0f;

}  // namespace

ForkliftWitch* ForkliftWitch::create() { return engine::createAndInit<ForkliftWitch>(); }

bool ForkliftWitch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    peel_ = find<engine::Node>("peel", front);
    broom_ = find<engine::Node>("broom", front);
    mood_.find(*this, front, {CharacterMood::ASKING, CharacterMood::GLAD});
    setWidgetEvent(findWidget("touch", front), [this] {
        if (RoomState::isSelected(ItemManager::BROOM)) trade();
    });
    loadLayer();
    return true;
}

void ForkliftWitch::loadLayer() {
    const bool broomUsed = RoomState::used(ItemManager::BROOM);
    // Peel and broom are never both opaque after a load, as one needs the broom unused and the
    // other needs it used. With the suitcase locked and the broom unused, neither shows.
    RoomState::setOpaque(peel_, RoomState::done(ProgressManager::GIRL_SUITCASE_UNLOCK) && !broomUsed);
    RoomState::setOpaque(broom_, broomUsed && !RoomState::done(ProgressManager::CANDLES_LIT));
    mood_.show(mood());
}

CharacterMood::Mood ForkliftWitch::mood() {
    if (!RoomState::used(ItemManager::BROOM)) return CharacterMood::ASKING;
    // With the candles lit she has flown to the sweet room.
    return RoomState::done(ProgressManager::CANDLES_LIT) ? CharacterMood::NONE : CharacterMood::GLAD;
}

void ForkliftWitch::trade() {
    block(TRADE_BLOCK);
    peel_->runAction(engine::FadeOut::create(kFade));
    // Both fades start together, but only the broom's carries the callback, so the items change
    // hands at 1.0 + 1.0 = 2.0 s, inside the 2.2 s block.
    broom_->runAction(RoomSteps::fadeInHoldThen(
        kFade, kHold, [this] {
            CharacterTrade::settle(ItemManager::BROOM, ItemManager::PIZZA_PEEL);
            mood_.show(mood());
        }));
}
