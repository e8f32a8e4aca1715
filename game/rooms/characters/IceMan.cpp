#include "game/rooms/characters/IceMan.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

using Trade = CharacterTrade;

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
    Trade::show(action_, false);
    setWidgetEvent(obj_, [this] {
        if (Trade::selected() == ItemManager::MAGIC_HAND_2 && Trade::isTransparent(obj_) &&
            !Trade::isGot(BonusListLayer::LOCATION_ICE_MAN)) {
            fetch();
        }
    });
    loadLayer();
    return true;
}

void IceMan::loadLayer() {
    const bool hunt = isHunt();
    obj_->setTouchEnabled(hunt);
    Trade::show(obj_, Trade::isGot(BonusListLayer::LOCATION_ICE_MAN) || !hunt);
}

void IceMan::fetch() {
    block(FETCH_BLOCK);
    action_->runAction(Trade::fadeHoldThen(true, kReach, kHold, [this] {
        Trade::settle(ItemManager::NONE, BonusListLayer::LOCATION_ICE_MAN);
        action_->runAction(engine::FadeOut::create(kSwap));
        obj_->runAction(engine::FadeIn::create(kSwap));
    }));
}
