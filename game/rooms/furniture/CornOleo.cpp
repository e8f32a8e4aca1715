/*
 * Turns taps on one button into either pouring the oil or, in the hunt, lifting a lid off a hidden
 * figure. onOpen() asks for the selected oil first, so pouring wins over the lid even in the hunt.
 * The oil's picture follows the item record through loadLayer(), while the lifted lid is
 * remembered just in the button's opacity.
 */
#include "game/rooms/furniture/CornOleo.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/aids/BonusListLayer.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr float kOilFadeIn = 1.0f;
constexpr float kOilStay = 0.5f;
constexpr float kLidVolume = 0.2f;

}  // namespace

CornOleo* CornOleo::create() { return engine::createAndInit<CornOleo>(); }

bool CornOleo::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    open_ = find<engine::Button>("open", front);
    oleo_ = find<engine::Node>("oleo", front);
    bread_ = findWidget(ObjectName::BREAD, front);
    setBonusGameItem(BonusListLayer::LOCATION_CORN_OLEO, bread_);
    bread_->setVisible(false);
    setWidgetEvent(open_, [this] { onOpen(); });
    loadLayer();
    return true;
}

void CornOleo::loadLayer() { RoomState::setOpaque(oleo_, RoomState::used(ItemManager::OLEO)); }

void CornOleo::onOpen() {
    if (RoomState::isSelected(ItemManager::OLEO)) pour();
    else if (isHunt() && !RoomState::isOpaque(open_)) liftLid();
}

void CornOleo::pour() {
    ItemManager::getInstance()->removeItem(ItemManager::OLEO);
    // The 1.0 s fade-in and 0.5 s hold end at 1.5 s, well inside this 2.5 s block, so no second
    // pour can start before the curtain is called.
    block(POUR_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1);
    oleo_->runAction(RoomSteps::fadeInHoldThen(kOilFadeIn, kOilStay, [this] {
        // The curtain's callback carries its own reference, so the view is still alive when it
        // removes itself.
        engine::RefPtr<CornOleo> self(this);
        SceneManager::getInstance()->fade([self] { self->removeSelfAfter(0); });
    }));
}

void CornOleo::liftLid() {
    RoomState::setOpaque(open_, true);
    oleo_->setVisible(false);
    // The lid lifts either way, but the place under it is empty once its location has been
    // collected.
    bread_->setVisible(!RoomState::got(BonusListLayer::LOCATION_CORN_OLEO));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, kLidVolume);
}
