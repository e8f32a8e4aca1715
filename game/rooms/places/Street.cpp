/*
 * Draws the street from the run's records and opens the branch and corn stand close-ups. init
 * finds every node once, and loadLayer then sets each one's visibility afresh, so it can run any
 * number of times and keeps no state of its own. The screws are the exception to the records:
 * their state comes from the corn stand's static flags.
 */
#include "game/rooms/places/Street.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/furniture/CornView.h"
#include "game/rooms/places/Branch.h"

// The refresh indexes the corn stand's flags with this class's count, so the two must agree or the
// loop would miss a screw or read past the end.
static_assert(Street::SCREW_COUNT == Corn::SCREW_COUNT, "the street shows the corn stand's screws");

Street* Street::create() { return engine::createAndInit<Street>(); }

bool Street::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    boy_ = find<engine::Node>(ObjectName::BOY, front);
    girl_ = find<engine::Node>(ObjectName::GIRL, front);
    break_ = find<engine::Node>(ObjectName::BREAK, front);
    oleo_ = find<engine::Node>("oleo", front);
    item_ = find<engine::Node>(ObjectName::ITEM, front);
    // The nodes are named from 1 while the array starts at 0: index 0 holds "1" and index 1 holds
    // "2".
    for (int k = 0; k < SCREW_COUNT; ++k) screws_[k] = find<engine::Node>(std::to_string(k + 1), front);
    setWidgetEvent(find<engine::Button>("branch", front), [this] { showNextLayer(Branch::create()); });
    setWidgetEvent(find<engine::Button>("corn", front), [this] { showNextLayer(CornView::create()); });
    loadLayer();
    return true;
}

void Street::loadLayer() {
    const bool driverUsed = RoomState::used(ItemManager::DRIVER);
    // Once the oil is poured and the candles' number has opened the drawer, the children head home.
    const bool goneHome =
        RoomState::used(ItemManager::OLEO) && RoomState::done(ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK);
    item_->setVisible(!RoomState::got(ItemManager::PHOTOLER));
    break_->setVisible(driverUsed);
    // Each child appears on their own record, the key for the boy and the bread for the girl, but
    // both leave together: oil alone or the opened drawer alone keeps them here.
    boy_->setVisible(RoomState::used(ItemManager::KEY) && !goneHome);
    girl_->setVisible(RoomState::used(ItemManager::BREAD) && !goneHome);
    oleo_->setVisible(RoomState::used(ItemManager::OLEO));
    // A used driver hides both screws whatever the flags say.
    for (int k = 0; k < SCREW_COUNT; ++k) screws_[k]->setVisible(!driverUsed && Corn::currentScrewFlgs[k]);
}
