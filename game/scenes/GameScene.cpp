#include "game/scenes/GameScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/aids/MemoManager.h"
#include "game/aids/MenuLayer.h"
#include "game/app/Interface.h"
#include "game/constants/Constants.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/ObjectLayer.h"
#include "game/framework/SoundManager.h"
#include "game/host/NativeLauncher.h"
#include "game/rooms/HomeLayer.h"
#include "game/rooms/Opening.h"
#include "game/rooms/places/Street2.h"

namespace {

namespace Names = Constants::GameScene;

constexpr float kInterfaceGlobalZ = 255;
constexpr float kOpeningDelay = 0.1f;
constexpr float kAdsDelay = 2.0f;
constexpr float kSwitchVolume = 0.5f;
constexpr float kFooterY = -100;
constexpr float kHeaderAboveTop = 100;          // the header node sits this far above the design height
constexpr float kCloudStep = 640;               // one wall; the two clouds are this far apart
constexpr float kCloudSeconds = 0.2f;
constexpr float kCloudEaseRate = 2.0f;
constexpr float kMemoSwipeDistance = 40;        // leftwards, further than this
constexpr float kMemoSwipeEdge = 600;           // starting right of this x
// The header node stands 100 above the top of the screen. The item bar places itself from its own file
// (a row across the upper part of the header strip); the counter's file does not place it, so it goes
// under the bar's right end, in header coordinates (design (480, 956) on screen).
const engine::Vec2 kBonusListPlace{480, -280};

// The opening has been watched and the tutorial shown.
bool tutorialShown() {
    const Condition* shown = ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN);
    return shown && shown->isComplate();
}

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A run that stopped between an ending's last record and the scene after it: all nine figures found but
// the clear scene never reached, or the phone's code accepted but the clear never recorded.
enum class Unfinished { None, Hunt, Escape };
constexpr int kAllGingerbreads = 9;
Unfinished unfinishedEnding() {
    ProgressManager* progress = ProgressManager::getInstance();
    const Condition* clear = progress->getCondition(ProgressManager::GAME_CLEAR);
    const Condition* phone = progress->getCondition(ProgressManager::STREET_PHONE_UNLOCK);
    if (!clear || !phone) return Unfinished::None;
    if (clear->isComplate()) return BonusListLayer::getGingerCount() == kAllGingerbreads ? Unfinished::Hunt : Unfinished::None;
    return phone->isComplate() ? Unfinished::Escape : Unfinished::None;
}

// The footer's buttons, made plain in code at their usual places when the scene file lacks them.
constexpr float kFooterLeftX = 100, kFooterBackX = 320, kFooterRightX = 540, kFooterButtonY = 200;
constexpr engine::Size kFooterButtonSize{150, 120};
constexpr float kFooterTitleSize = 34;
engine::Button* requireFooterButton(engine::Node* footer, const char* name, const char* title, float x) {
    return NodeLookup::requireButton(footer, Names::NAME, name, {title, {x, kFooterButtonY}, kFooterButtonSize, kFooterTitleSize});
}

// A widget of any kind from the scene file; a missing one is logged and an empty image stands in.
engine::Widget* requireWidget(engine::Node* parent, const std::string& name) {
    if (auto* widget = dynamic_cast<engine::Widget*>(parent->getChildByName(name))) return widget;
    return NodeLookup::require<engine::ImageView>(parent, Names::NAME, name);
}

void playSwitchSound() { SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, kSwitchVolume); }

// The clouds scroll one wall with the room; the one that would leave the pair jumps to the other side
// first, so the sky wraps round with the walls.
void scrollCloud(engine::Widget* cloud, float dx) {
    if (!cloud) return;
    if (cloud->getPositionX() == dx) cloud->setPositionX(-dx);
    cloud->runAction(engine::EaseInOut::create(engine::MoveBy::create(kCloudSeconds, {dx, 0}), kCloudEaseRate));
}

}  // namespace

GameScene* GameScene::create() { return engine::createAndInit<GameScene>(); }

GameScene::~GameScene() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    MemoManager::getInstance()->setEnabled(false);
    save();
    stack_.clear();
}

bool GameScene::init() {
    if (!Orlun::Scene::init()) return false;
    touchCount_ = DataManager::getInstance()->getTouchCount();
    playTime_ = static_cast<float>(DataManager::getInstance()->getTime());

    loadSceneFile();

    itemList_ = ItemListLayer::create();
    bonusList_ = BonusListLayer::create();
    if (itemList_) header_->addChild(itemList_);
    if (bonusList_) {
        bonusList_->setPosition(kBonusListPlace);
        header_->addChild(bonusList_);
    }
    footer_->setVisible(false);
    header_->setVisible(false);
    // A hide with a timed return dies with the scene that ran it (the ninth gingerbread hides the buttons
    // for good just before the clear scene), so the manager's flag could still say "hidden": these
    // buttons are new, and a stale flag would silence the switch sound and skip every later timed hide.
    GameManager::getInstance()->isButtonsHidden = false;

    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleClockUpdate();      // play time only counts: a still view lets the window sleep

    // The condition is read when the timers fire, not now: the tutorial may complete it in between.
    ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN);
    CsvManager::getInstance()->saveAll();
    // An interrupted ending goes on as its last step would have: the clear scene, or the escape again.
    const Unfinished unfinished = unfinishedEnding();
    runAction(engine::Sequence::create(engine::Delay::create(kOpeningDelay), engine::CallFunc::create([this, unfinished] {
        if (!tutorialShown()) addObjectLayer(Opening::create());
        if (unfinished == Unfinished::Hunt && bonusList_) bonusList_->finishHunt();
        if (unfinished == Unfinished::Escape) addObjectLayer(Street2::create());
    })));
    runAction(engine::Sequence::create(engine::Delay::create(kAdsDelay), engine::CallFunc::create([this, unfinished] {
        if (unfinished != Unfinished::None) return;   // the ending hides the banners and plays its own music
        setVisibleAds();
        const bool returning = tutorialShown();
        if (returning) {
            SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
            NativeLauncher::showFooterBanner();
            NativeLauncher::showHeaderBanner();
        }
        MemoManager::getInstance()->setEnabled(returning);
    })));
    CsvManager::getInstance()->saveAll();
    return true;
}

void GameScene::loadSceneFile() {
    engine::Node* root = engine::SceneReader::load(Names::NAME);
    addChild(root);
    footer_ = NodeLookup::require<engine::Node>(root, Names::NAME, Names::FOOTER);
    header_ = NodeLookup::require<engine::Node>(root, Names::NAME, Names::HEADER);
    viewContainer_ = NodeLookup::require<engine::Node>(root, Names::NAME, Names::LAYER);
    touchBlocker_ = dynamic_cast<engine::Widget*>(root->getChildByTag(0));
    if (!touchBlocker_) {
        engine::log("%s: missing node with tag 0 (the touch blocker)", Names::NAME);
        engine::Panel* blocker = engine::Panel::create();
        blocker->setTag(0);
        blocker->setContentSize(engine::Director::instance().getDesignSize());
        root->addChild(blocker);
        touchBlocker_ = blocker;
    }
    leftButton_ = requireFooterButton(footer_, Names::LEFT, "< 左", kFooterLeftX);
    rightButton_ = requireFooterButton(footer_, Names::RIGHT, "右 >", kFooterRightX);
    backButton_ = requireFooterButton(footer_, Names::BACK, "返回", kFooterBackX);
    decoration1_ = NodeLookup::require<engine::Node>(root, Names::NAME, "1");
    decoration2_ = NodeLookup::require<engine::Node>(root, Names::NAME, "2");
    cloud1_ = requireWidget(root, "cloud1");
    cloud2_ = requireWidget(root, "cloud2");
}

ObjectLayer* GameScene::getFirstRoom() { return HomeLayer::create(); }

void GameScene::setupDefaultRoom() { addObjectLayer(getFirstRoom()); }

void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("GameScene: a view that failed to build was not opened");
        return;
    }
    viewContainer_->addChild(view);
    stack_.emplace_back(view);
    const bool quiet = dynamic_cast<HomeLayer*>(view) || dynamic_cast<Opening*>(view);
    if (!GameManager::getInstance()->isButtonsHidden && !quiet) playSwitchSound();
    setBtnVisble(view);
    if (stack_.size() >= 2) stack_[stack_.size() - 2]->setVisible(false);
}

void GameScene::removeObjectLayer() {
    if (stack_.size() <= 1) return;     // the hub room stays
    save();
    ObjectLayer* below = stack_[stack_.size() - 2].get();
    below->setVisible(true);
    below->loadLayer();
    ObjectLayer* top = stack_.back().get();
    top->close([this, top] { dropView(top); });
}

void GameScene::dropView(ObjectLayer* view) {
    // A view may call back after an animation of its own, when other views have come and gone meanwhile.
    auto it = std::find(stack_.begin(), stack_.end(), view);
    if (it == stack_.end()) return;
    engine::RefPtr<ObjectLayer> held = *it;
    held->removeFromParent();
    stack_.erase(it);
    setBtnVisble(getTopView());
}

void GameScene::removeObjectLayer(int count) {
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    // A copy: a refresh may open or close views.
    std::vector<engine::RefPtr<ObjectLayer>> views = stack_;
    for (const engine::RefPtr<ObjectLayer>& view : views) {
        if (view->isVisible()) view->loadLayer();
    }
}

void GameScene::setBtnVisble(ObjectLayer* view) {
    const bool hub = dynamic_cast<HomeLayer*>(view) != nullptr;
    setBtnVisble(hub, hub, !hub);
    showIf(decoration1_, !hub);
    showIf(decoration2_, !hub);
    showIf(cloud1_, hub);
    showIf(cloud2_, hub);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    showIf(leftButton_, left);
    showIf(rightButton_, right);
    showIf(backButton_, back);
}

void GameScene::hiddenButtons() {
    footer_->setVisible(false);
    header_->setVisible(false);
}

void GameScene::showButtons() {
    footer_->setVisible(true);
    header_->setVisible(true);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    backButton_->setTouchEnabled(enabled);
    touchBlocker_->setTouchEnabled(!enabled);
}

void GameScene::setVisibleAds() {
    setVisibleAds(false, false);
    const bool shown = tutorialShown();
    footer_->setVisible(shown);
    header_->setVisible(shown);
}

void GameScene::setVisibleAds(bool headerStrip, bool footerStrip) {
    showIf(header_->getChildByName(Names::LAYER), headerStrip);
    showIf(footer_->getChildByName(Names::LAYER), footerStrip);
    footer_->setPositionY(kFooterY);
    header_->setPositionY(engine::Director::instance().getDesignSize().height + kHeaderAboveTop);
}

void GameScene::save() {
    DataManager::getInstance()->savePlayCounters(static_cast<int>(playTime_), touchCount_);
}

bool GameScene::addGinger(int location) {
    if (!bonusList_) return false;
    bonusList_->addGinger(location);
    return true;
}

void GameScene::openMenu() {
    if (MenuLayer* menu = MenuLayer::create()) addChild(menu);
}

void GameScene::update(float dt) { playTime_ += dt; }

void GameScene::touch(float x, float y) {
    if (ObjectLayer* top = getTopView()) top->touch({x, y});
    touchStart_ = {x, y};
    const GameManager* game = GameManager::getInstance();
    if (!game->isMenuOpen && !game->isTutorialOpen) ++touchCount_;
}

void GameScene::touchMoved(float x, float y) {
    if (ObjectLayer* top = getTopView()) top->touchMoved({x, y});
    if (touchStart_.x - x > kMemoSwipeDistance && touchStart_.x > kMemoSwipeEdge) MemoManager::getInstance()->show();
}

void GameScene::touchEnded(float x, float y) {
    if (ObjectLayer* top = getTopView()) top->touchEnded({x, y});
    touchStart_ = {};
}

void GameScene::touchCancelled(float x, float y) { touchStart_ = {}; }

void GameScene::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    BaseLayer::setWidgetEvent(widget, std::move(callback));
}

void GameScene::setupButtons() {
    setWidgetEvent(backButton_, [this] {
        removeObjectLayer();
        playSwitchSound();
    });
    setWidgetEvent(leftButton_, [this] {
        if (ObjectLayer* top = getTopView()) top->switchThePoint(ObjectLayer::LEFT);
        playSwitchSound();
        scrollCloud(cloud1_, kCloudStep);
        scrollCloud(cloud2_, kCloudStep);
    });
    setWidgetEvent(rightButton_, [this] {
        if (ObjectLayer* top = getTopView()) top->switchThePoint(ObjectLayer::RIGHT);
        playSwitchSound();
        scrollCloud(cloud1_, -kCloudStep);
        scrollCloud(cloud2_, -kCloudStep);
    });
}

void GameScene::setTouchEvent() {
    Interface* forwarder = Interface::create();
    forwarder->setScene(this);
    forwarder->setGlobalZOrder(kInterfaceGlobalZ);
    addChild(forwarder);
}

ObjectLayer* GameScene::getTopView() const { return stack_.empty() ? nullptr : stack_.back().get(); }
