/*
 * Runs a cabinet from its Setup table. initCabinet() finds each drawer's nodes and fills parallel
 * vectors, in which drawer k sits at index k - 1. Progress lives in the records, while open or
 * shut is told by the visibility of the pictures alone. Taps go through tapDrawer() and a freshly
 * solved lock through loadLayer(); both open a drawer with showOpen(), and closeAll() is the way
 * back.
 */
#include "game/rooms/containers/DrawerCabinet.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

bool DrawerCabinet::initCabinet(const char* sceneFile, Setup setup) {
    if (!initWithFile(sceneFile)) return false;
    // Stored before the loop, because setupButton() checks each button's tag against
    // setup_.drawers.
    setup_ = std::move(setup);
    const bool hunt = isHunt();
    engine::Node* front = faces[0].get();
    for (size_t i = 0; i < setup_.drawers.size(); ++i) {
        const int drawer = static_cast<int>(i) + 1;
        const std::string number = std::to_string(drawer);
        const Drawer& spec = setup_.drawers[i];
        setupButton(findDrawerButton(front, drawer));
        engine::Node* picture = find<engine::Node>(number, front);
        picture->setVisible(false);
        pictures_.push_back(picture);
        engine::Widget* item = findWidget(ObjectName::ITEM + number, front);
        // In the hunt the node gives huntItem if there is one; with NONE, as for the cash
        // machine's lower locker, the ordinary item stays.
        setItemEvent(hunt && spec.huntItem != ItemManager::NONE ? spec.huntItem : spec.item, item);
        item->setVisible(false);
        items_.push_back(item);
        locks_.push_back(find<engine::Node>("lock" + number, front));
        openLocks_.push_back(find<engine::Node>("lock_open" + number, front));
    }
    if (auto* faceWidget = dynamic_cast<engine::Widget*>(front)) {
        faceWidget->setTouchEnabled(true);
        setWidgetEvent(faceWidget, [this] {
            if (!isClose()) closeAll();
        });
    } else {
        engine::log("%s: the face is not a widget; taps beside the drawers do nothing", sceneFile);
    }
    loadLayer();
    return true;
}

void DrawerCabinet::loadLayer() {
    std::vector<int> solved;
    for (size_t i = 0; i < setup_.drawers.size(); ++i) {
        const Drawer& spec = setup_.drawers[i];
        const bool unlocked = RoomState::done(spec.unlock);
        locks_[i]->setVisible(!unlocked);
        openLocks_[i]->setVisible(unlocked);
        if (!RoomState::done(spec.unlock) || RoomState::done(spec.opened)) continue;
        // Completed now and not when the drawer opens, so another load during the delay finds it
        // done and schedules no second opening.
        ProgressManager::getInstance()->complateCondition(spec.opened);
        solved.push_back(static_cast<int>(i) + 1);
    }
    if (solved.empty()) return;
    // One callback for all of them, so that two drawers solved together open in their order.
    runAction(RoomSteps::after(OPEN_DELAY, [this, solved] {
        for (int drawer : solved) {
            play(setup_.drawers[drawer - 1].selfOpen);
            showOpen(drawer);
        }
    }));
}

// getButton() goes by position, so buttons must be wired in drawer order, as initCabinet() does.
void DrawerCabinet::setupButton(engine::Widget* widget) {
    const int drawer = widget->getTag();
    assert(drawer >= 1 && drawer <= static_cast<int>(setup_.drawers.size()) &&
           "DrawerCabinet::setupButton: the button's tag must be its drawer's number (1 for the top one)");
    buttons_.push_back(widget);
    widget->setTouchEnabled(true);
    setWidgetEvent(widget, [this, drawer] { tapDrawer(drawer); });
}

void DrawerCabinet::closeAll() {
    play(setup_.shutAny);
    for (size_t i = 0; i < pictures_.size(); ++i) {
        // The sound is chosen while the picture still shows its state, so this test must come
        // before the hiding. Two drawers that opened by themselves together each play their own.
        if (pictures_[i]->isVisible()) play(setup_.drawers[i].shut);
        pictures_[i]->setVisible(false);
        items_[i]->setVisible(false);
    }
}

bool DrawerCabinet::isClose() const {
    for (engine::Node* picture : pictures_) {
        if (picture->isVisible()) return false;
    }
    return true;
}

bool DrawerCabinet::isOpen(int drawer) const { return pictures_.at(drawer - 1)->isVisible(); }

bool DrawerCabinet::showsLockOpen(int drawer) const {
    return openLocks_.at(drawer - 1)->isVisible() && !locks_.at(drawer - 1)->isVisible();
}

// With a drawer open the tap only shuts, so opening another one takes a second tap.
void DrawerCabinet::tapDrawer(int drawer) {
    if (!canOpen()) {
        closeAll();
        return;
    }
    const Drawer& spec = setup_.drawers[drawer - 1];
    if (!RoomState::done(spec.opened)) {
        showNextLayer(spec.createLock());
        return;
    }
    play(spec.tapOpen);
    for (engine::Widget* item : items_) item->setVisible(false);
    showOpen(drawer);
}

void DrawerCabinet::showOpen(int drawer) {
    pictures_[drawer - 1]->setVisible(true);
    items_[drawer - 1]->setVisible(hasItem(drawer));
}

// True while the ordinary item is not got; after that only a hunt item still to be had counts.
// With MONEY got and MONEY_2 not, the cash slot holds something in the hunt and is empty outside
// it.
bool DrawerCabinet::hasItem(int drawer) const {
    const Drawer& spec = setup_.drawers[drawer - 1];
    if (!RoomState::got(spec.item)) return true;
    return spec.huntItem != ItemManager::NONE && isHunt() && !RoomState::got(spec.huntItem);
}

// A child that is absent or not a widget is logged and replaced by a new button with the same tag,
// so the tag check in setupButton() still holds.
engine::Widget* DrawerCabinet::findDrawerButton(engine::Node* face, int tag) const {
    if (auto* button = dynamic_cast<engine::Widget*>(face->getChildByTag(tag))) return button;
    engine::log("%s: missing node '#%d'", getSceneFileName().c_str(), tag);
    engine::Button* standIn = engine::Button::create();
    standIn->setTag(tag);
    face->addChild(standIn);
    return standIn;
}

void DrawerCabinet::play(const Sound& sound) {
    if (sound.file) SoundManager::getInstance()->soundEffect(sound.file, sound.volume);
}
