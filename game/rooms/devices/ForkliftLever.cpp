#include "game/rooms/devices/ForkliftLever.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/devices/DeviceState.h"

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
        if (DeviceState::isSelected(ItemManager::CANDY_BROKEN)) pull();
    });
    loadLayer();
    return true;
}

void ForkliftLever::loadLayer() {
    const bool pulled = DeviceState::used(ItemManager::CANDY_BROKEN);
    face_->setOpacity(pulled ? FACE_OPACITY : 0);
    DeviceState::setOpaque(lever_, pulled);
    DeviceState::setOpaque(up_, !pulled);
}

void ForkliftLever::pull() {
    ItemManager::getInstance()->removeItem(ItemManager::CANDY_BROKEN);
    block(BLOCK);
    action_->runAction(DeviceState::steps(
        {engine::Delay::create(CANE_DELAY), engine::FadeIn::create(FADE), engine::FadeOut::create(FADE)}));
    up_->runAction(DeviceState::steps({engine::Delay::create(UP_DELAY), engine::FadeOut::create(FADE)}));
    face_->runAction(DeviceState::steps({engine::Delay::create(FACE_DELAY), engine::FadeIn::create(FADE)}));
    lever_->runAction(DeviceState::steps({engine::FadeIn::create(FADE), engine::Delay::create(LEVER_HOLD),
                                          DeviceState::call([this] { close(); })}));
}

void ForkliftLever::close() { removeSelfAfter(CLOSE_DELAY); }
