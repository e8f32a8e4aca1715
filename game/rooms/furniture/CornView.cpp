/*
 * Shows the corn stand as the item and progress records describe it and leads from there to its
 * close-ups and to the second street. loadLayer() turns the records into visibility, opacity and
 * touch flags. onStreet() later reads the oil spot's opacity and touch flag instead of asking the
 * records again, so those two flags are state as well as looks and must not be changed for
 * appearance alone.
 */
#include "game/rooms/furniture/CornView.h"

#include "engine/ui/Button.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/furniture/CornOleo.h"
#include "game/rooms/furniture/StreetSuitcase.h"
#include "game/rooms/places/Street2.h"

CornView* CornView::create() { return engine::createAndInit<CornView>(); }

bool CornView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    action_ = find<engine::Node>(ObjectName::ACTION_, front);
    break_ = findWidget(ObjectName::BREAK, front);
    obj_ = find<engine::Button>(ObjectName::OBJ, front);
    boy_ = find<engine::Node>(ObjectName::BOY, front);
    girl_ = find<engine::Node>(ObjectName::GIRL, front);
    oleo_ = find<engine::Button>("oleo", front);
    suitcase_ = find<engine::Button>("suitcase", front);
    // The nodes are named from 1 while the array counts from 0: screws_[0] is node "1" and
    // screws_[1] is node "2".
    for (int k = 0; k < SCREW_COUNT; ++k) screws_[k] = find<engine::Node>(std::to_string(k + 1), front);
    setWidgetEvent(obj_, [this] { showNextLayer(Corn::create()); });
    setWidgetEvent(oleo_, [this] { showNextLayer(CornOleo::create()); });
    setWidgetEvent(suitcase_, [this] { showNextLayer(StreetSuitcase::create()); });
    setWidgetEvent(find<engine::Button>("street", front), [this] { onStreet(); });
    break_->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (GameManager::isTouch) return;
        // BEGAN starts the peek and MOVED leaves it as it is, so a finger may slide without ending
        // it; the other event types end it.
        if (type == engine::Widget::TouchEventType::BEGAN) peek(true);
        else if (type != engine::Widget::TouchEventType::MOVED) peek(false);
    });
    loadLayer();
    return true;
}

void CornView::loadLayer() {
    const bool driverUsed = RoomState::used(ItemManager::DRIVER);
    // Once the oil is poured and the candles' number has opened the drawer, the children leave the stand.
    const bool goneHome =
        RoomState::used(ItemManager::OLEO) && RoomState::done(ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK);
    obj_->setVisible(!driverUsed);
    // Until the driver is used, break_ isn't opaque but takes touches, which is what peek() needs.
    // Afterwards it is opaque and takes none.
    RoomState::setOpaque(break_, driverUsed);
    break_->setTouchEnabled(!driverUsed);
    boy_->setVisible(RoomState::used(ItemManager::KEY) && !goneHome);
    girl_->setVisible(RoomState::used(ItemManager::BREAD) && !goneHome);
    RoomState::setOpaque(oleo_, RoomState::used(ItemManager::OLEO));
    // Touch follows the driver and opacity follows the oil, which gives onStreet() three stages to
    // tell apart.
    oleo_->setTouchEnabled(driverUsed);
    // Reads the girl's visibility, so it has to stay below the line that sets it. The drawer is
    // tested separately because goneHome also needs the oil: with the drawer unlocked and the oil
    // not yet poured, the girl still stands here but the suitcase is gone.
    suitcase_->setVisible(girl_->isVisible() && !RoomState::done(ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK));
    // Corn's static flags decide for each screw until the driver is used; from then on both are
    // hidden whatever the flags say.
    for (int k = 0; k < SCREW_COUNT; ++k) screws_[k]->setVisible(!driverUsed && Corn::currentScrewFlgs[k]);
}

void CornView::onStreet() {
    // An opaque oil spot means the oil is poured and the way is free. Touchable but not opaque
    // means the stand is open and the oil still missing, so the player is led to the spot. Before
    // the driver is used neither holds and the tap does nothing.
    if (RoomState::isOpaque(oleo_)) {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::WALK_LEAVES, 1);
        // The curtain may outlast this view: it holds the view until its callback has run.
        engine::RefPtr<CornView> self(this);
        SceneManager::getInstance()->fade([self] { self->showNextLayer(Street2::create()); }, STREET_CURTAIN);
    } else if (oleo_->isTouchEnabled()) {
        showNextLayer(CornOleo::create());
    }
}

void CornView::peek(bool holding) { RoomState::setOpaque(action_, holding); }
