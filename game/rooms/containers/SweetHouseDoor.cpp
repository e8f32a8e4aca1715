/*
 * Drives the door by its opacity and the knob by two separate properties: visible means fitted,
 * while its opacity runs opposite to the door's. init() starts with the door shut, and loadLayer()
 * reads the records and fades it open once after the candy is used. At later openings of the view
 * it is shut again, and tapDoor() chooses between entering the room, opening the door and the
 * knob's close-up.
 */
#include "game/rooms/containers/SweetHouseDoor.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/characters/GirlHungry.h"
#include "game/rooms/containers/SweetHouseDoorKnob.h"
#include "game/rooms/containers/TreasureBox.h"
#include "game/rooms/places/SweetRoom.h"

namespace {

constexpr float kEaseRate = 2.0f;

}  // namespace

SweetHouseDoor* SweetHouseDoor::create() { return engine::createAndInit<SweetHouseDoor>(); }

bool SweetHouseDoor::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    door_ = findWidget("open", front);
    knob_ = findWidget("doorknob", front);
    girl_ = findWidget(ObjectName::GIRL, front);
    showDoor(false);
    door_->setTouchEnabled(true);
    girl_->setTouchEnabled(true);
    setWidgetEvent(girl_, [this] { showNextLayer(GirlHungry::create()); });
    setWidgetEvent(findWidget("box", front), [this] {
        showNextLayer(TreasureBox::create());
        // Once SWEET_HOUSE_DOOR_OPEN is complete, loadLayer() leaves the opacity alone, so a door
        // shut here is still shut on the return from the box.
        showDoor(false);
    });
    setWidgetEvent(door_, [this] { tapDoor(); });
    loadLayer();
    return true;
}

void SweetHouseDoor::loadLayer() {
    const bool knobFitted = RoomState::used(ItemManager::CANDY);
    knob_->setVisible(knobFitted);
    // The girl is there from the use of ROLLER_RED until the use of BREAD.
    girl_->setVisible(RoomState::used(ItemManager::ROLLER_RED) && !RoomState::used(ItemManager::BREAD));
    if (!knobFitted || RoomState::done(ProgressManager::SWEET_HOUSE_DOOR_OPEN)) return;
    ProgressManager::getInstance()->complateCondition(ProgressManager::SWEET_HOUSE_DOOR_OPEN);
    // The sound comes after 1 s, then a 2 s fade, so the door is fully open 3 s after this load.
    // The knob's sequence below needs the same delay, length and easing, so that one fades out as
    // the other fades in.
    door_->runAction(engine::Sequence::create(
        engine::Delay::create(OPEN_DELAY), engine::CallFunc::create([] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f);
        }),
        engine::EaseInOut::create(engine::FadeIn::create(OPEN_FADE), kEaseRate)));
    knob_->runAction(engine::Sequence::create(engine::Delay::create(OPEN_DELAY),
                                              engine::EaseInOut::create(engine::FadeOut::create(OPEN_FADE), kEaseRate)));
}

void SweetHouseDoor::showDoor(bool open) {
    RoomState::setOpaque(door_, open);
    RoomState::setOpaque(knob_, !open);
}

bool SweetHouseDoor::isDoorOpen() const { return RoomState::isOpaque(door_); }

void SweetHouseDoor::tapDoor() {
    if (isDoorOpen()) {
        // Held by the callback: the curtain outlives anything that might pop this view meanwhile.
        engine::RefPtr<SweetHouseDoor> self(this);
        SceneManager::getInstance()->fade([self] { self->showNextLayer(SweetRoom::create()); }, ENTER_FADE);
    } else if (knob_->isVisible() && RoomState::isTransparent(door_)) {
        // A fitted knob on a fully shut door: it opens at once, without a fade, and the next tap
        // enters the room.
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
        showDoor(true);
    } else {
        showNextLayer(SweetHouseDoorKnob::create());
        showDoor(false);
    }
}
