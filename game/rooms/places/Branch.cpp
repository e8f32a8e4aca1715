/*
 * Lets the player fetch an item with a selected tool. A tap that passes the checks in init()
 * starts fetch(), which fades the reaching hand in, adds the item and fades both pictures out.
 * loadLayer() derives the item's visibility from the records, so a reopened view agrees with them.
 */
#include "game/rooms/places/Branch.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

Branch* Branch::create() { return engine::createAndInit<Branch>(); }

bool Branch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    item_ = find<engine::Button>(ObjectName::ITEM, front);
    action_ = find<engine::Node>("action", front);
    action_->setOpacity(0);
    setWidgetEvent(item_, [this] {
        // The full-bar check comes last, so it is reached only when a fetch would otherwise go
        // ahead.
        if (RoomState::isSelected(ItemManager::MAGIC_HAND) && !RoomState::got(ItemManager::PHOTOLER) &&
            !refuseWhenBarFull()) {
            fetch();
        }
    });
    loadLayer();
    return true;
}

void Branch::loadLayer() { item_->setVisible(!RoomState::got(ItemManager::PHOTOLER)); }

void Branch::fetch() {
    // The 2.2 s block spans the whole sequence: 1.0 reach + 1.0 hold + 0.2 fade.
    block(FETCH_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1);
    action_->runAction(RoomSteps::fadeInHoldThen(REACH, HOLD, [this] {
        ItemManager::getInstance()->addItem(ItemManager::PHOTOLER);
        item_->runAction(RoomSteps::steps({engine::FadeOut::create(VANISH), RoomSteps::call([this] { loadLayer(); })}));
        action_->runAction(engine::FadeOut::create(VANISH));
    }));
}
