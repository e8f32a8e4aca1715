/*
 * Lets a hand item fetch one of two catches without being spent. The tap handler decides which
 * catch fits the selected hand and is still there, fetch() shows the reach and gives the gift, and
 * loadLayer() sets the catches from the records. The reaching picture has no record: init() clears
 * it, and fetch() brings it in and out.
 */
#include "game/rooms/characters/Giraffe.h"

#include "engine/actions/Actions.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

constexpr float kReach = 1.0f;
constexpr float kHold = 1.0f;
constexpr float kVanish = 0.2f;

}  // namespace

Giraffe* Giraffe::create() { return engine::createAndInit<Giraffe>(); }

bool Giraffe::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    action_ = find<engine::Node>("action", front);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    fork_ = find<engine::Node>("fork", front);
    mood_.find(*this, front, {CharacterMood::ASKING, CharacterMood::GLAD});
    RoomState::setOpaque(action_, false);
    setWidgetEvent(findWidget(ObjectName::FACE, front), [this] {
        // The hand is not spent, so the records say too whether its catch is still there: the block ends
        // in the same frame as the catch, a frame before the pictures start to fade.
        const ItemManager::ItemType item = RoomState::selected();
        if (item == ItemManager::MAGIC_HAND && RoomState::isOpaque(fork_) && !RoomState::got(ItemManager::FORK)) {
            // The hand keeps its place in the bar, so the fork needs a free one. Asking before
            // fetch() means a refusal starts no block and no animation.
            if (!refuseWhenBarFull()) fetch(ItemManager::FORK);
        } else if (item == ItemManager::MAGIC_HAND_2 && RoomState::isOpaque(bread_) &&
                   !RoomState::got(BonusListLayer::LOCATION_GIRAFFE)) {
            fetch(BonusListLayer::LOCATION_GIRAFFE);
        }
    });
    loadLayer();
    return true;
}

void Giraffe::loadLayer() {
    RoomState::setOpaque(fork_, !RoomState::got(ItemManager::FORK));
    RoomState::setOpaque(bread_, isHunt() && !RoomState::got(BonusListLayer::LOCATION_GIRAFFE));
    mood_.show(mood());
}

CharacterMood::Mood Giraffe::mood() {
    // The same tests as in loadLayer(), so the face teases exactly while a catch is drawn; change
    // both together.
    const bool holds = !RoomState::got(ItemManager::FORK) ||
                       (isHunt() && !RoomState::got(BonusListLayer::LOCATION_GIRAFFE));
    return holds ? CharacterMood::ASKING : CharacterMood::GLAD;
}

void Giraffe::fetch(int gift) {
    block(FETCH_BLOCK);
    action_->runAction(RoomSteps::fadeInHoldThen(kReach, kHold, [this, gift] {
        // NONE because the hand stays. The gift is settled first, since mood() reads its record on
        // the next line.
        CharacterTrade::settle(ItemManager::NONE, gift);
        mood_.show(mood());
        // Which gift was fetched is not tested: fork, figure and reaching picture all clear within
        // 0.2 s.
        fork_->runAction(engine::FadeOut::create(kVanish));
        bread_->runAction(engine::FadeOut::create(kVanish));
        action_->runAction(engine::FadeOut::create(kVanish));
    }));
}
