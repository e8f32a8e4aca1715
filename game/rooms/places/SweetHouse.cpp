/*
 * Shows the sweet house from outside and opens its door and chimney close-ups. Its refresh does
 * more than draw: besides setting the knob and the girl from the records, it completes the candle
 * condition that the sweet room reads to place the witch.
 */
#include "game/rooms/places/SweetHouse.h"

#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/containers/SweetHouseDoor.h"
#include "game/rooms/places/Entotsu.h"

SweetHouse* SweetHouse::create() { return engine::createAndInit<SweetHouse>(); }

bool SweetHouse::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    girl_ = find<engine::Node>(ObjectName::GIRL, front);
    doorknob_ = find<engine::Node>("doorknob", front);
    setWidgetEvent(find<engine::Button>("door", front), [this] { showNextLayer(SweetHouseDoor::create()); });
    setWidgetEvent(find<engine::Button>("entotsu", front), [this] { showNextLayer(Entotsu::create()); });
    loadLayer();
    return true;
}

// Also called at the end of init, after the nodes are found, so building this view with the match
// already used completes the condition at once.
void SweetHouse::loadLayer() {
    doorknob_->setVisible(RoomState::used(ItemManager::CANDY));
    // The girl is here between two records: from the red roller's use until the bread's.
    girl_->setVisible(RoomState::used(ItemManager::ROLLER_RED) && !RoomState::used(ItemManager::BREAD));
    // The candles were lit inside; the witch sees the light on the player's way out and goes in.
    if (!RoomState::done(ProgressManager::CANDLES_LIT) && RoomState::used(ItemManager::MATCH)) {
        // The check on the record limits this to one completion, however often the view is
        // refreshed.
        ProgressManager::getInstance()->complateCondition(ProgressManager::CANDLES_LIT);
    }
}
