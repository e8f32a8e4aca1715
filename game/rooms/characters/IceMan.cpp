/*
 * Lets the second magic hand take the figure, with the opacity of obj_ serving as both picture and
 * condition. loadLayer sets it from the hunt and the record, the tap handler goes on only while it
 * is transparent, and fetch() gives the figure and fades it back in.
 */
#include "game/rooms/characters/IceMan.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

constexpr float kReach = 1.0f;
constexpr float kHold = 1.0f;
constexpr float kSwap = 0.2f;

}  // namespace

IceMan* IceMan::create() { return engine::createAndInit<IceMan>(); }

bool IceMan::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    obj_ = findWidget(ObjectName::OBJ, front);
    action_ = find<engine::Node>("action", front);
    RoomState::setOpaque(action_, false);
    setWidgetEvent(obj_, [this] {
        if (RoomState::isSelected(ItemManager::MAGIC_HAND_2) && RoomState::isTransparent(obj_) &&
            !RoomState::got(BonusListLayer::LOCATION_ICE_MAN)) {
            fetch();
        }
    });
    loadLayer();
    return true;
}

void IceMan::loadLayer() {
    const bool hunt = isHunt();
    // Outside the hunt the widget takes no touch, so the handler never runs there.
    obj_->setTouchEnabled(hunt);
    // In the hunt with the figure not yet found both sides are false and obj_ turns transparent;
    // in every other case it is opaque.
    RoomState::setOpaque(obj_, RoomState::got(BonusListLayer::LOCATION_ICE_MAN) || !hunt);
}

void IceMan::fetch() {
    // Reach, hold and swap add up to 1.0 + 1.0 + 0.2 = 2.2 s, so the block covers the closing
    // fades too.
    block(FETCH_BLOCK);
    action_->runAction(RoomSteps::fadeInHoldThen(kReach, kHold, [this] {
        CharacterTrade::settle(ItemManager::NONE, BonusListLayer::LOCATION_ICE_MAN);
        action_->runAction(engine::FadeOut::create(kSwap));
        obj_->runAction(engine::FadeIn::create(kSwap));
    }));
}
