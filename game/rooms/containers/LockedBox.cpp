/*
 * Keeps a box's state in two places: the records say whether the lock was solved and the lid
 * released, the lid's opacity whether it is open now. initBox() starts with the lid shut. open()
 * is reached from loadLayer() after a solved lock or from a tap, and nothing here shuts the lid
 * again.
 */
#include "game/rooms/containers/LockedBox.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

bool LockedBox::initBox(const char* sceneFile, Setup setup) {
    if (!initWithFile(sceneFile)) return false;
    setup_ = std::move(setup);
    engine::Node* front = faces[0].get();
    lid_ = findWidget("open", front);
    lock_ = find<engine::Node>("lock", front);
    lockOpen_ = find<engine::Node>("lock_open", front);
    RoomState::setOpaque(lid_, false);
    lid_->setTouchEnabled(true);
    setWidgetEvent(lid_, [this] { tapLid(); });
    for (const Content& content : setup_.contents) {
        engine::Widget* item = findWidget(content.node, front);
        setItemEvent(content.item, item);
        item->setVisible(false);
        items_.push_back(item);
    }
    loadLayer();
    return true;
}

void LockedBox::loadLayer() {
    // A solved lock never looks locked again, even under a lid shut at this opening.
    const bool unlocked = RoomState::done(setup_.unlock);
    lock_->setVisible(!unlocked);
    lockOpen_->setVisible(unlocked);
    if (!RoomState::done(setup_.unlock) || RoomState::done(setup_.opened)) return;
    // O is complete before the lid moves, so a reload during the delay schedules no second
    // opening, and a tap meanwhile opens the lid instead of the lock view.
    ProgressManager::getInstance()->complateCondition(setup_.opened);
    runAction(RoomSteps::after(OPEN_DELAY, [this] { open(); }));
}

void LockedBox::open() {
    RoomState::setOpaque(lid_, true);
    if (setup_.lidLocksWhenOpen) lid_->setTouchEnabled(false);
    // items_ and setup_.contents share their index; the records are read at each opening, so a
    // thing already taken stays hidden.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->setVisible(!RoomState::got(setup_.contents[i].item));
    SoundManager::getInstance()->soundEffect(setup_.openSound, setup_.openVolume);
}

bool LockedBox::isLidOpen() const { return RoomState::isOpaque(lid_); }

bool LockedBox::showsLockOpen() const { return lockOpen_->isVisible() && !lock_->isVisible(); }

void LockedBox::tapLid() {
    if (!RoomState::done(setup_.opened)) {
        showNextLayer(setup_.createLock());
        return;
    }
    // A lid that stays tappable when open ignores the tap; one that does not cannot be tapped open.
    if (setup_.lidLocksWhenOpen || !isLidOpen()) open();
}
