#include "game/rooms/containers/LockedBox.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr uint8_t kShut = 0;
constexpr uint8_t kOpen = 255;

}  // namespace

bool LockedBox::initBox(const char* sceneFile, Setup setup) {
    if (!initWithFile(sceneFile)) return false;
    setup_ = std::move(setup);
    engine::Node* front = faces[0].get();
    lid_ = findWidget("open", front);
    lid_->setOpacity(kShut);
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
    if (!ItemManager::isComplate(setup_.unlock) || ItemManager::isComplate(setup_.opened)) return;
    ProgressManager::getInstance()->complateCondition(setup_.opened);
    runAction(RoomSteps::after(OPEN_DELAY, [this] { open(); }));
}

void LockedBox::open() {
    lid_->setOpacity(kOpen);
    if (setup_.lidLocksWhenOpen) lid_->setTouchEnabled(false);
    ItemManager* items = ItemManager::getInstance();
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->setVisible(!items->isGet(setup_.contents[i].item));
    SoundManager::getInstance()->soundEffect(setup_.openSound, setup_.openVolume);
}

bool LockedBox::isLidOpen() const { return lid_->getOpacity() == kOpen; }

void LockedBox::tapLid() {
    if (!ItemManager::isComplate(setup_.opened)) {
        showNextLayer(setup_.createLock());
        return;
    }
    // A lid that stays tappable when open ignores the tap; one that does not cannot be tapped open.
    if (setup_.lidLocksWhenOpen || !isLidOpen()) open();
}
