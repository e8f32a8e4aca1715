/*
 * Plays the pulling of the lever with the broken cane and then closes itself. pull() starts four
 * animations at once on four nodes, each with its own delay, and the lever's own chain ends in
 * close(). loadLayer() sets the finished or untouched picture from the item record.
 */
#include "game/rooms/devices/ForkliftLever.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

ForkliftLever* ForkliftLever::create() { return engine::createAndInit<ForkliftLever>(); }

bool ForkliftLever::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    up_ = find<engine::Node>("up", front);
    lever_ = find<engine::Node>("lever", front);
    action_ = find<engine::Node>("action", front);
    face_ = find<engine::Node>(ObjectName::FACE, front);
    action_->setOpacity(0);
    setWidgetEvent(findWidget("touch", front), [this] {
        if (RoomState::isSelected(ItemManager::CANDY_BROKEN)) pull();
    });
    loadLayer();
    return true;
}

void ForkliftLever::loadLayer() {
    const bool pulled = RoomState::used(ItemManager::CANDY_BROKEN);
    // FACE_OPACITY is applied only here; the fade in pull() does not use it.
    face_->setOpacity(pulled ? FACE_OPACITY : 0);
    RoomState::setOpaque(lever_, pulled);
    RoomState::setOpaque(up_, !pulled);
}

void ForkliftLever::pull() {
    ItemManager::getInstance()->removeItem(ItemManager::CANDY_BROKEN);
    // The block matches the lever's chain: 1 s fade, 6 s hold, then 1 s in close() make 8 s, the
    // moment the view is removed.
    block(BLOCK);
    action_->runAction(RoomSteps::steps(
        {engine::Delay::create(CANE_DELAY), engine::FadeIn::create(FADE), engine::FadeOut::create(FADE)}));
    // The cane is gone at 1.5 + 1 + 1 = 3.5 s; the raised lever fades from 4.5 to 5.5 s and the
    // window from 5 to 6 s.
    up_->runAction(RoomSteps::steps({engine::Delay::create(UP_DELAY), engine::FadeOut::create(FADE)}));
    face_->runAction(RoomSteps::steps({engine::Delay::create(FACE_DELAY), engine::FadeIn::create(FADE)}));
    lever_->runAction(RoomSteps::fadeInHoldThen(FADE, LEVER_HOLD, [this] { close(); }));
}

void ForkliftLever::close() { removeSelfAfter(CLOSE_DELAY); }
