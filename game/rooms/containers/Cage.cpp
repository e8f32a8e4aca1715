/*
 * Shows the cage from its records: whether the key was used, and whether the thing at the bread's
 * spot was already taken. init() wires that one spot either as the bread or as the hunt's figure,
 * and loadLayer() works out afresh what is visible. The first load after the key's use also
 * completes CAGE_OPEN and sounds the gate.
 */
#include "game/rooms/containers/Cage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/containers/CageKey.h"

namespace {

// Gingerbread figures have records of their own, beyond the inventory's.
bool isFound(int location) {
    // A location without a record counts as not found, so the figure stays on show.
    Item* record = Item::createWithId(location);
    return record && record->isGet();
}

}  // namespace

Cage* Cage::create() { return engine::createAndInit<Cage>(); }

bool Cage::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    open_ = findWidget("open", front);
    findWidget(ObjectName::BOY, front);
    bread_ = findWidget(ObjectName::BREAD, front);
    key_ = findWidget("key", front);
    if (isHunt()) {
        // What the hunt counts here is a gingerbread figure, so that is what the spot shows.
        if (auto* spot = dynamic_cast<engine::Button*>(bread_)) spot->loadTextures(GINGER_PICTURE);
        setBonusGameItem(BonusListLayer::LOCATION_CAGE, bread_);
    } else {
        setItemEvent(ItemManager::BREAD, bread_);
    }
    setWidgetEvent(key_, [this] { showNextLayer(CageKey::create()); });
    loadLayer();
    return true;
}

void Cage::loadLayer() {
    const bool unlocked = RoomState::used(ItemManager::KEY);
    RoomState::setOpaque(open_, unlocked);
    key_->setVisible(!unlocked);
    const bool breadLeft = !RoomState::got(ItemManager::BREAD) && unlocked;
    // The bread needs the key used; the hunt's figure shows until its own record is got, whether
    // or not the cage is open.
    bread_->setVisible(breadLeft || (isHunt() && !isFound(BonusListLayer::LOCATION_CAGE)));
    // CAGE_OPEN makes the gate sound a single event: once it is complete, a load ends here with
    // the nodes refreshed.
    if (!unlocked || RoomState::done(ProgressManager::CAGE_OPEN)) return;
    ProgressManager::getInstance()->complateCondition(ProgressManager::CAGE_OPEN);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GATE, 1.0f);
}
