/*
 * Swaps money for a gift that depends on whether the hunt is on. A tap with either money item
 * starts trade(), which blocks input, fades the gift's picture out and only then settles the
 * exchange. Pictures and face are worked out from the records, so loadLayer() can rebuild them
 * once init() has found the nodes.
 */
#include "game/rooms/characters/Elephant.h"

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
constexpr float kCoinVolume = 1.0f;
constexpr float kCoinDelay = 1.0f;

}  // namespace

Elephant* Elephant::create() { return engine::createAndInit<Elephant>(); }

bool Elephant::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Widget* front = findWidget(ObjectName::FRONT);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    pizza_ = find<engine::Node>("pizza", front);
    mood_.find(*this, front, {CharacterMood::ASKING, CharacterMood::GLAD});
    front->setTouchEnabled(true);
    setWidgetEvent(front, [this] {
        const ItemManager::ItemType item = RoomState::selected();
        if (item == ItemManager::MONEY || item == ItemManager::MONEY_2) trade(item);
    });
    loadLayer();
    return true;
}

void Elephant::loadLayer() {
    RoomState::setOpaque(pizza_, !RoomState::got(ItemManager::PIZZA_CUTTER));
    RoomState::setOpaque(bread_, isHunt() && !RoomState::used(ItemManager::MONEY_2));
    mood_.show(mood());
}

CharacterMood::Mood Elephant::mood() {
    // These are the same two conditions that make pizza_ and bread_ opaque in loadLayer(), so
    // change them together. In the hunt with the cutter taken, an unused MONEY_2 gives false ||
    // true, so ASKING; once it is used, GLAD.
    const bool wants = !RoomState::got(ItemManager::PIZZA_CUTTER) || (isHunt() && !RoomState::used(ItemManager::MONEY_2));
    return wants ? CharacterMood::ASKING : CharacterMood::GLAD;
}

void Elephant::trade(ItemManager::ItemType money) {
    block(TRADE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INSERT_COIN, kCoinVolume, kCoinDelay);
    const bool hunt = isHunt();
    const int gift = hunt ? static_cast<int>(BonusListLayer::LOCATION_ELEPHANT) : ItemManager::PIZZA_CUTTER;
    // Chosen by the same flag as the gift, so what fades is what is given.
    engine::Node* given = hunt ? bread_ : pizza_;
    // Fade and hold take 1.0 + 1.0 = 2.0 s, so the 2.2 s block outlasts the settling and holds off
    // a second tap until then.
    given->runAction(RoomSteps::fadeOutHoldThen(kFade, kHold, [this, money, gift] {
        CharacterTrade::settle(money, gift);
        mood_.show(mood());
    }));
}
