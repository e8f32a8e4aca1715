/*
 * Shows the forklift scene and opens the close-ups belonging to its parts. init() looks up every
 * picture on the first face, wires the taps and ends with loadLayer(), which works out each
 * picture's visibility afresh from the game records. Nothing about progress is stored here, so
 * loadLayer() can run again at any time and corrects whatever has changed.
 */
#include "game/rooms/devices/Forklift.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/characters/ForkliftWitch.h"
#include "game/rooms/containers/Cage.h"
#include "game/rooms/devices/ForkliftLever.h"
#include "game/rooms/devices/ForkliftLookup.h"

namespace {

using Items = ItemManager;

}  // namespace

Forklift* Forklift::create() { return engine::createAndInit<Forklift>(); }

bool Forklift::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    down_ = find<engine::Node>("down", front);
    match_ = find<engine::Node>(ObjectName::MATCH, front);
    up_ = find<engine::Node>("up", front);
    broom_ = find<engine::Node>("broom", front);
    peel_ = find<engine::Node>("peel", front);
    open_ = find<engine::Node>("open", front);
    lever_ = find<engine::Node>("lever", front);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    // The swap changes only the picture, and only if the node is an image view; loadLayer() still
    // decides when it shows.
    if (isHunt()) {
        if (auto* spot = dynamic_cast<engine::ImageView*>(bread_)) spot->loadTexture(GINGER_PICTURE);
    }
    engine::Widget* witch = findWidget("witch", front);
    witch_ = witch;
    witchMood_.find(*this, witch, {CharacterMood::ASKING, CharacterMood::GLAD});
    setWidgetEvent(findWidget("fork", front), [this] { showNextLayer(ForkliftLever::create()); });
    setWidgetEvent(witch, [this] { showNextLayer(ForkliftWitch::create()); });
    // The choice is made at each tap, so the same cage leads to another view once the fork is
    // down.
    setWidgetEvent(findWidget("cage", front), [this] {
        if (isForkRaised()) showNextLayer(ForkliftLookup::create());
        else showNextLayer(Cage::create());
    });
    loadLayer();
    return true;
}

void Forklift::loadLayer() {
    const bool lowered = RoomState::used(Items::CANDY_BROKEN);
    down_->setVisible(lowered);
    lever_->setVisible(lowered);
    up_->setVisible(!lowered);
    match_->setVisible(!RoomState::got(Items::MATCH_BOX));
    const bool candlesLit = RoomState::done(ProgressManager::CANDLES_LIT);
    broom_->setVisible(RoomState::used(Items::BROOM) && !candlesLit);
    // The broom needs its item used and the peel needs it unused, so the two never show together.
    peel_->setVisible(!RoomState::used(Items::BROOM) && RoomState::done(ProgressManager::GIRL_SUITCASE_UNLOCK));
    const bool unlocked = RoomState::used(Items::KEY);
    open_->setVisible(unlocked);
    const bool breadLeft = unlocked && !RoomState::got(Items::BREAD);
    // Either reason is enough: in the hunt the spot shows even before the key is used, until its
    // location is got.
    bread_->setVisible(breadLeft || (isHunt() && !RoomState::got(BonusListLayer::LOCATION_CAGE)));
    witch_->setVisible(!candlesLit);
    witchMood_.show(ForkliftWitch::mood());
}

// Reads the picture, not the record, so the answer is only as fresh as the last loadLayer().
bool Forklift::isForkRaised() const { return up_->isVisible(); }
