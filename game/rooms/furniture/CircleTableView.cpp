/*
 * Shows the table from a step away and, after the fork, opens the close-up by itself. loadLayer
 * refreshes the scenery and checks the records; showTableOnce then waits briefly and opens
 * CircleTable if this view is still on top. The saved condition stops a repeat for good, while
 * showingTable_ covers just the wait.
 */
#include "game/rooms/furniture/CircleTableView.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/furniture/CircleTable.h"
#include "game/rooms/places/PizzaSweetRoom.h"

CircleTableView* CircleTableView::create() { return engine::createAndInit<CircleTableView>(); }

bool CircleTableView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    scenery_.find(*this, front, "candy");
    setWidgetEvent(find<engine::Button>("table", front), [this] { showNextLayer(CircleTable::create()); });
    setWidgetEvent(find<engine::Button>("pizza", front), [this] { showNextLayer(PizzaSweetRoom::create()); });
    loadLayer();
    return true;
}

void CircleTableView::loadLayer() {
    scenery_.refresh();
    if (RoomState::used(ItemManager::FORK) && !RoomState::done(ProgressManager::CIRCLE_TABLE_SHOWN)) showTableOnce();
}

void CircleTableView::showTableOnce() {
    // The condition is not yet complete during the delay, so a second refresh would otherwise
    // queue a second close-up.
    if (showingTable_) return;
    showingTable_ = true;
    runAction(RoomSteps::after(SHOW_TABLE_DELAY, [this] {
        // Cleared before the check below, so that an attempt given up because another view is on
        // top can be made again at the next refresh.
        showingTable_ = false;
        // A view opened meanwhile (the pizza) stays on top; coming back here tries again.
        if (!isTopView()) return;
        // Recorded before the close-up opens, so a later refresh of this view finds it done and
        // does not open the table again.
        ProgressManager::getInstance()->complateCondition(ProgressManager::CIRCLE_TABLE_SHOWN);
        showNextLayer(CircleTable::create());
    }));
}
