/*
 * Sorts a tap on the basket into feeding, ejection or nothing, by the selected item and by what is
 * showing. feed() runs three timed animations side by side, on the rabbit, the view's face and the
 * gift, and settles the trade when the last ends. eject() changes no record: it shows the angry
 * picture, zooms and removes the view.
 */
#include "game/rooms/characters/RabbitBasket.h"

#include "engine/actions/Actions.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

constexpr float kRabbitWaits = 2.0f;
constexpr float kRabbitFade = 1.0f;
constexpr float kZoomWaits = 1.5f;
constexpr float kGiftFade = 1.0f;
constexpr float kGiftHold = 2.5f;
constexpr float kEjectZoom = 0.2f;

}  // namespace

RabbitBasket* RabbitBasket::create() { return engine::createAndInit<RabbitBasket>(); }

bool RabbitBasket::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    front_ = faces[0].get();
    match_ = find<engine::Node>(ObjectName::MATCH, front_);
    bread_ = find<engine::Node>(ObjectName::BREAD, front_);
    face_ = find<engine::Node>(ObjectName::FACE, front_);
    angry_ = find<engine::Node>(ObjectName::ANGRY, front_);
    angry_->setVisible(false);
    setWidgetEvent(findWidget(ObjectName::OBJ, front_), [this] {
        const ItemManager::ItemType item = RoomState::selected();
        // CARROT counts at any time, but the other two only while the figure shows. Without it
        // they are like any other item, and get the player thrown out if the rabbit is hidden.
        const bool carrot =
            item == ItemManager::CARROT ||
            ((item == ItemManager::CARROT_3 || item == ItemManager::CARROT_2) && RoomState::isOpaque(bread_));
        if (carrot) {
            feed(item);
        } else if (RoomState::isTransparent(face_)) {
            eject();
        }
    });
    loadLayer();
    return true;
}

void RabbitBasket::loadLayer() {
    const bool hunt = isHunt();
    const bool found = RoomState::got(BonusListLayer::LOCATION_RABBIT_BASKET);
    const bool carrotUsed = RoomState::used(ItemManager::CARROT);
    // Fed in the first playthrough she stays out; in the hunt she hides again until her figure is found.
    RoomState::setOpaque(face_, hunt || !carrotUsed ? found : true);
    RoomState::setOpaque(bread_, hunt && !found);
    // The match stick's picture follows the spending of CARROT, the same record that keeps the
    // rabbit out after the first feeding.
    RoomState::setOpaque(match_, !carrotUsed);
}

void RabbitBasket::feed(ItemManager::ItemType carrot) {
    // The view zooms at 1.5 s, the rabbit fades in from 2.0 to 3.0 s, and the gift settles at 1.0
    // + 2.5 = 3.5 s, just as the block ends.
    block(FEED_BLOCK);
    face_->runAction(
        engine::Sequence::create(engine::Delay::create(kRabbitWaits), engine::FadeIn::create(kRabbitFade)));
    // The scale jumps to ZOOM in one step here, while eject() grows to it over 0.2 s.
    front_->runAction(RoomSteps::after(kZoomWaits, [this] { front_->setScale(ZOOM); }));
    const bool hunt = isHunt();
    const int gift = hunt ? static_cast<int>(BonusListLayer::LOCATION_RABBIT_BASKET) : ItemManager::MATCH_STICK;
    engine::Node* given = hunt ? bread_ : match_;
    given->runAction(
        RoomSteps::fadeOutHoldThen(kGiftFade, kGiftHold, [carrot, gift] { CharacterTrade::settle(carrot, gift); }));
}

void RabbitBasket::eject() {
    angry_->setVisible(true);
    front_->runAction(engine::ScaleTo::create(kEjectZoom, ZOOM));
    // The block and the removal share one length, so no tap can reach the basket while the angry
    // rabbit waits to throw the player out.
    block(EJECT_BLOCK);
    removeSelfAfter(EJECT_BLOCK);
}
