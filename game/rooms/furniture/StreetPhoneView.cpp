/*
 * Uses one button for two jobs: outside the hunt it leads to the phone, and in the hunt it trades
 * PHONE for a gingerbread figure. The button is also the figure's picture, so loadLayer() sets its
 * opacity and leaves its visibility alone.
 */
#include "game/rooms/furniture/StreetPhoneView.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/furniture/StreetPhone.h"

namespace {

constexpr float kFigureFadeOut = 1.0f;
constexpr float kFigureWait = 1.0f;

}  // namespace

StreetPhoneView* StreetPhoneView::create() { return engine::createAndInit<StreetPhoneView>(); }

bool StreetPhoneView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    bread_ = find<engine::Button>(ObjectName::BREAD, faces[0].get());
    setWidgetEvent(bread_, [this] { onBox(); });
    loadLayer();
    return true;
}

void StreetPhoneView::loadLayer() { RoomState::setOpaque(bread_, isHunt() && !RoomState::used(ItemManager::PHONE)); }

void StreetPhoneView::onBox() {
    if (!isHunt()) {
        showNextLayer(StreetPhone::create());
        return;
    }
    // In the hunt a tap without the phone selected does nothing; it doesn't fall back to the
    // phone's close-up.
    if (!RoomState::isSelected(ItemManager::PHONE)) return;
    // The fade and the wait end at 2.0 s, inside this 2.2 s block, so PHONE is gone before another
    // tap could use it.
    block(PHONE_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1);
    // The callback captures nothing, so it works without touching this view's members.
    bread_->runAction(RoomSteps::fadeOutHoldThen(kFigureFadeOut, kFigureWait, [] {
        ItemManager::getInstance()->removeItem(ItemManager::PHONE);
        giveGinger(BonusListLayer::LOCATION_STREET_PHONE);
    }));
}
