/*
 * Lets the player fetch the match box with the magic hand. A tap that passes the checks in init()
 * starts reach(), which plays the hand's fades and adds the item only at their end. loadLayer()
 * then hides the box according to the record, as it also does on opening.
 */
#include "game/rooms/devices/ForkliftLookup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr float kSoundVolume = 1.0f;

}  // namespace

ForkliftLookup* ForkliftLookup::create() { return engine::createAndInit<ForkliftLookup>(); }

bool ForkliftLookup::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    engine::Widget* matchBox = findWidget(ObjectName::OBJ, front);
    obj_ = matchBox;
    action_ = find<engine::Node>("action", front);
    action_->setOpacity(0);
    setWidgetEvent(matchBox, [this] {
        // The full-bar check comes last, so it is made only when the tap could really fetch the
        // box.
        if (RoomState::isSelected(ItemManager::MAGIC_HAND) && !RoomState::got(ItemManager::MATCH_BOX) &&
            !refuseWhenBarFull()) {
            reach();
        }
    });
    loadLayer();
    return true;
}

void ForkliftLookup::loadLayer() {
    obj_->setVisible(!RoomState::got(ItemManager::MATCH_BOX));
}

void ForkliftLookup::reach() {
    // The block spans the whole sequence: 1.0 s fade in, 1.0 s hold and 0.2 s fade out make 2.2 s.
    block(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kSoundVolume);
    action_->runAction(RoomSteps::fadeInHoldThen(HAND_FADE, HAND_FADE, [this] {
        action_->runAction(engine::FadeOut::create(GONE_FADE));
        obj_->runAction(RoomSteps::steps({engine::FadeOut::create(GONE_FADE), RoomSteps::call([this] {
                                              ItemManager::getInstance()->addItem(ItemManager::MATCH_BOX);
                                              // Must follow addItem(), because it reads the match
                                              // box's record to decide whether to show it.
                                              loadLayer();
                                          })}));
    }));
}
