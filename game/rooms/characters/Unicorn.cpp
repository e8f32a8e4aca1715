/*
 * Feeds a carrot to the unicorn in exchange for her figure, with that figure's record and the hunt
 * deciding both pictures and mood. The tap handler looks at the figure's picture, trade()
 * crossfades figure and carrot, and the settling at the end makes the record agree with what is
 * then on screen.
 */
#include "game/rooms/characters/Unicorn.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

constexpr float kFade = 1.0f;
constexpr float kHold = 1.0f;
constexpr float kNightVolume = 1.0f;
constexpr float kNightDelay = 1.0f;

}  // namespace

Unicorn* Unicorn::create() { return engine::createAndInit<Unicorn>(); }

bool Unicorn::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    engine::Widget* carrot = findWidget("carrot", front);
    carrot_ = carrot;
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    mood_.find(*this, front, {CharacterMood::ASKING, CharacterMood::GLAD});
    setWidgetEvent(carrot, [this] {
        const ItemManager::ItemType item = RoomState::selected();
        // showFeeding() makes the figure opaque only in the hunt and while it is not found, so
        // this one test covers both conditions. Either carrot will do, and the one tapped with is
        // the one spent.
        if ((item == ItemManager::CARROT_3 || item == ItemManager::CARROT_2) && RoomState::isOpaque(bread_)) {
            trade(item);
        }
    });
    loadLayer();
    return true;
}

void Unicorn::loadLayer() {
    showFeeding(carrot_, bread_);
    mood_.show(mood());
}

CharacterMood::Mood Unicorn::mood() {
    // Tested before the hunt, so a found figure gives GLAD whatever isHunt() says.
    if (RoomState::got(BonusListLayer::LOCATION_UNICORN)) return CharacterMood::GLAD;
    return isHunt() ? CharacterMood::ASKING : CharacterMood::NONE;
}

void Unicorn::showFeeding(engine::Node* carrot, engine::Node* bread) {
    const bool found = RoomState::got(BonusListLayer::LOCATION_UNICORN);
    // Outside the hunt with no figure found, both are clear; in the hunt the figure shows; once it
    // is found, the carrot replaces it.
    RoomState::setOpaque(carrot, found);
    RoomState::setOpaque(bread, isHunt() && !found);
}

void Unicorn::trade(ItemManager::ItemType carrot) {
    block(TRADE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NIGHT, kNightVolume, kNightDelay);
    bread_->runAction(engine::FadeOut::create(kFade));
    // The callback hangs on the carrot's action and runs at 1.0 + 1.0 = 2.0 s, when the figure has
    // been clear for a second and the 2.2 s block still holds.
    carrot_->runAction(RoomSteps::fadeInHoldThen(
        kFade, kHold, [this, carrot] {
            CharacterTrade::settle(carrot, BonusListLayer::LOCATION_UNICORN);
            mood_.show(mood());
        }));
}
