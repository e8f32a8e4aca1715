/*
 * Plays the pot as two taps on one widget, open_: the first lifts the lid and needs the right item
 * selected, the second takes the oil. A lifted lid is remembered only in that widget's opacity,
 * the taken oil in the item records, and loadLayer combines the two into what shows.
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
    lid_ = find<engine::Node>("lid", front);
    smoke_ = find<engine::Node>("smoke", front);
    // Read before the first loadLayer, which sets the height from this base each time. From a base
    // of 200 the steam goes to 280 and stays there however often the view refreshes.
    smokeY_ = smoke_->getPositionY();
    fire_ = RoomState::emitter(*this, "particle", front);
    setItemEvent(FurnitureState::broomItem(), findWidget("broom", front));
    setWidgetEvent(open_, [this] { onLid(); });
    loadLayer();
    return true;
}

// The lid lies off once the oil has been taken, so an emptied pot never looks full again; while it is
// on, nothing of the oil but the drip down the side shows. The pot steams only over a burning fire.
void FireplaceLookup::loadLayer() {
    const bool emptied = RoomState::got(ItemManager::OLEO);
    const bool lifted = emptied || RoomState::isOpaque(open_);
    RoomState::setOpaque(open_, lifted);
    // An emptied pot keeps open_ opaque, which onLid would take as oil ready to be taken, so the
    // touch is switched off.
    open_->setTouchEnabled(!emptied);
    lid_->setVisible(!lifted);
    item_->setVisible(lifted && !emptied);
    oleo_->setVisible(!lifted);
    smoke_->setPositionY(smokeY_ + (lifted ? STEAM_RISE : 0));
    smoke_->setVisible(FurnitureState::fireBurning());
    RoomState::setRunning(fire_, FurnitureState::fireBurning());
}

void FireplaceLookup::onLid() {
    if (RoomState::isOpaque(open_)) takeOil();
    else if (RoomState::isSelected(ItemManager::PHOTOLER)) lift();
}

void FireplaceLookup::lift() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, kLidVolume);
    // Nothing is recorded and the spatula is not spent yet, so a lid lifted without taking the oil
    // can be lifted again in a newly built view.
    RoomState::setOpaque(open_, true);
    loadLayer();
}

void FireplaceLookup::takeOil() {
    // The 0.7 s block outlasts the 0.5 s fade, so a second tap cannot start another taking before
    // the callback has swapped the items and switched the touch off.
    block(TAKE_OIL_SECONDS);
    item_->runAction(engine::Sequence::create(engine::FadeOut::create(kOilFadeOut), engine::CallFunc::create([this] {
        ItemManager* items = ItemManager::getInstance();
        items->removeItem(ItemManager::PHOTOLER);
        items->addItem(ItemManager::OLEO);
        loadLayer();
    })));
}
