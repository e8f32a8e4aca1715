/*
 * Handles the pot in two taps on the same button: one lifts the lid, the next takes the oil. The
 * button's opacity tells the two stages apart, and lifting writes no record. The items change
 * hands only in takeOil(), after the oil has faded from view.
 */
#include "game/rooms/furniture/FireplaceLookup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/FurnitureState.h"

namespace {

constexpr float kLidVolume = 0.2f;
constexpr float kOilFadeOut = 0.5f;

}  // namespace

FireplaceLookup* FireplaceLookup::create() { return engine::createAndInit<FireplaceLookup>(); }

bool FireplaceLookup::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    open_ = find<engine::Button>("open", front);
    item_ = find<engine::Node>(ObjectName::ITEM, front);
    oleo_ = find<engine::Node>("oleo", front);
    smoke_ = find<engine::Node>("smoke", front);
    fire_ = RoomState::emitter(*this, "particle", front);
    setItemEvent(FurnitureState::broomItem(), findWidget("broom", front));
    setWidgetEvent(open_, [this] { onLid(); });
    loadLayer();
    // loadLayer() doesn't touch item_, so it is hidden here and waits for lift().
    item_->setVisible(false);
    return true;
}

void FireplaceLookup::loadLayer() {
    RoomState::setRunning(fire_, FurnitureState::fireBurning());
    oleo_->setVisible(!RoomState::got(ItemManager::OLEO));
}

void FireplaceLookup::onLid() {
    // The lid is tested before the selection: with PHOTOLER still selected, the second tap must
    // take the oil and not lift again.
    if (RoomState::isOpaque(open_)) takeOil();
    else if (RoomState::isSelected(ItemManager::PHOTOLER)) lift();
}

void FireplaceLookup::lift() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, kLidVolume);
    RoomState::setOpaque(open_, true);
    item_->setVisible(true);
    oleo_->setVisible(false);
    // The move is relative, so a second call would raise the smoke by another 80; the opaque
    // button keeps onLid() from making one.
    smoke_->setPositionY(smoke_->getPositionY() + STEAM_RISE);
}

void FireplaceLookup::takeOil() {
    // The fade takes 0.5 s of this 0.7 s block, so the callback has switched the button off before
    // taps count again.
    block(TAKE_OIL_SECONDS);
    item_->runAction(engine::Sequence::create(engine::FadeOut::create(kOilFadeOut), engine::CallFunc::create([this] {
        ItemManager* items = ItemManager::getInstance();
        items->removeItem(ItemManager::PHOTOLER);
        items->addItem(ItemManager::OLEO);
        item_->setVisible(false);
        // The button stays opaque, so with touch left on, another tap would run takeOil() again
        // and add OLEO a second time.
        open_->setTouchEnabled(false);
    })));
}
