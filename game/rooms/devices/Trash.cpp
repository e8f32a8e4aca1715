/*
 * Runs the pedal bin's close-up, whose lid follows touch phases until the dumbbell is down. init
 * finds the nodes, wires them and ends in loadLayer, which sets the pictures from the item
 * records. A touch on "open" goes to pressPedal, which either places the dumbbell or passes the
 * press to openLid and the release to shutLid. Lid and dumbbell have no flags of their own: their
 * opacity is the state, and isLidOpen and pressPedal read it back.
 */
#include "game/rooms/devices/Trash.h"

#include "engine/actions/Actions.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/devices/Cardboard.h"
#include "game/rooms/places/PizzaCase.h"
#include "game/rooms/places/TrashImage.h"

namespace {

using Phase = engine::Widget::TouchEventType;
using Items = ItemManager;

}  // namespace

Trash* Trash::create() { return engine::createAndInit<Trash>(); }

bool Trash::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    dumbbell_ = find<engine::Node>("dumbbell", front);
    pedal_ = find<engine::Node>("pedal", front);
    engine::Widget* box = findWidget("box_open", front);
    boxOpen_ = box;
    cutter_ = findWidget("cutter", front);
    open_ = findWidget("open", front);
    candy_ = find<engine::Node>("candy", front);
    setItemEvent(Items::CUTTER, cutter_);
    setWidgetEvent(box, [this] { showNextLayer(Cardboard::create()); });
    setWidgetEvent(findWidget("image", front), [this] { showNextLayer(TrashImage::create()); });
    setWidgetEvent(findWidget("pizza", front), [this] { showNextLayer(PizzaCase::create()); });
    open_->setTouchEnabled(true);
    // A raw touch listener instead of setWidgetEvent, because the lid needs the press and the
    // release as separate events.
    open_->addTouchEventListener([this](engine::Widget*, Phase phase) { pressPedal(phase); });
    // Comes last, since loadLayer uses the node pointers found above.
    loadLayer();
    return true;
}

void Trash::loadLayer() {
    const bool placed = RoomState::used(Items::DUMBBELL);
    RoomState::setOpaque(dumbbell_, placed);
    RoomState::setOpaque(pedal_, placed);
    RoomState::setOpaque(open_, placed);
    open_->setTouchEnabled(!placed);
    // The cutter can be taken between two records: dumbbell used and cutter not yet got. Once it
    // is got, placed stays true and reachable turns false, so the bin stays open but empty.
    const bool reachable = placed && !RoomState::got(Items::CUTTER);
    RoomState::setOpaque(cutter_, reachable);
    cutter_->setTouchEnabled(reachable);
    RoomState::setOpaque(boxOpen_, RoomState::used(Items::CUTTER));
    candy_->setVisible(RoomState::used(Items::CUTTER) && !RoomState::got(Items::CANDY));
}

void Trash::pressPedal(Phase phase) {
    if (GameManager::isTouch) return;   // the memo pad is shown: as for every wired tap
    if (RoomState::isSelected(Items::DUMBBELL)) {
        placeDumbbell();
        return;
    }
    // A visible dumbbell means the lid is already held, so a touch phase must not shut it.
    if (!RoomState::isTransparent(dumbbell_)) return;
    // CANCELED counts as a release too; without it a touch that ends that way would leave the lid
    // open with no finger on the pedal.
    if (phase == Phase::BEGAN) openLid();
    else if (phase == Phase::ENDED || phase == Phase::CANCELED) shutLid();
}

bool Trash::isLidOpen() const { return !RoomState::isTransparent(open_); }

void Trash::placeDumbbell() {
    ItemManager::getInstance()->removeItem(Items::DUMBBELL);
    // The block lasts as long as the fades below, so the cutter, made touchable at once, is not
    // picked up while still half transparent.
    block(DUMBBELL_BLOCK);
    for (engine::Node* node : {dumbbell_, pedal_, static_cast<engine::Node*>(cutter_), static_cast<engine::Node*>(open_)}) {
        node->runAction(engine::FadeIn::create(DUMBBELL_BLOCK));
    }
    // The dumbbell holds the lid now: the pedal's touch ends here (silently), the cutter can be taken.
    open_->setTouchEnabled(false);
    cutter_->setTouchEnabled(true);
}

void Trash::openLid() {
    RoomState::setOpaque(pedal_, true);
    RoomState::setOpaque(open_, true);
    // In the hunt the cutter has been taken long ago; the bin shows empty.
    RoomState::setOpaque(cutter_, !isHunt());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, LID_VOLUME);
}

void Trash::shutLid() {
    RoomState::setOpaque(open_, false);
    RoomState::setOpaque(pedal_, false);
    RoomState::setOpaque(cutter_, false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, LID_VOLUME);
}
