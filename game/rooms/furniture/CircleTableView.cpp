#include "game/rooms/furniture/CircleTableView.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/furniture/CircleTable.h"
#include "game/rooms/furniture/FurnitureState.h"
#include "game/rooms/places/PizzaSweetRoom.h"

using State = FurnitureState;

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
    if (State::used(ItemManager::FORK) && !State::done(ProgressManager::CIRCLE_TABLE_SHOWN)) showTableOnce();
}

void CircleTableView::showTableOnce() {
    if (showingTable_) return;
    showingTable_ = true;
    runAction(engine::Sequence::create(engine::Delay::create(SHOW_TABLE_DELAY), engine::CallFunc::create([this] {
        showingTable_ = false;
        ProgressManager::getInstance()->complateCondition(ProgressManager::CIRCLE_TABLE_SHOWN);
        showNextLayer(CircleTable::create());
    })));
}
