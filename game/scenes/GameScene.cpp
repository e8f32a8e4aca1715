// STAND-IN: the play scene as far as the shell needs it (header and footer from "GameScene.csb", the
// button switches, the touch blocker, the counters and their save, the touch forwarder). It holds no
// views: the play scene proper replaces this file wholesale.
#include "game/scenes/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/app/Interface.h"
#include "game/constants/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/ObjectLayer.h"

namespace {

constexpr float kInterfaceGlobalZ = 255;
constexpr float kAdsDelay = 2.0f;

bool tutorialShown() {
    Condition* shown = ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN);
    return shown && shown->isComplate();
}

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

GameScene* GameScene::create() {
    auto* scene = new GameScene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

GameScene::~GameScene() { save(); }

bool GameScene::init() {
    if (!Orlun::Scene::init()) return false;
    touchCount_ = DataManager::getInstance()->getTouchCount();
    playTime_ = static_cast<float>(DataManager::getInstance()->getTime());

    engine::Node* root = engine::SceneReader::load(Constants::GameScene::NAME);
    addChild(root);
    footer_ = root->getChildByName(Constants::GameScene::FOOTER);
    header_ = root->getChildByName(Constants::GameScene::HEADER);
    viewContainer_ = root->getChildByName(Constants::GameScene::LAYER);
    touchBlocker_ = dynamic_cast<engine::Widget*>(root->getChildByTag(0));
    if (footer_) {
        leftButton_ = footer_->getChildByName<engine::Button>(Constants::GameScene::LEFT);
        rightButton_ = footer_->getChildByName<engine::Button>(Constants::GameScene::RIGHT);
        backButton_ = footer_->getChildByName<engine::Button>(Constants::GameScene::BACK);
    }
    if (!footer_ || !header_ || !viewContainer_) {
        engine::log("%s: header, footer or layer missing", Constants::GameScene::NAME);
    }
    showIf(footer_, false);
    showIf(header_, false);
    setupButtons();
    setTouchEvent();
    scheduleUpdate();
    runAction(engine::Sequence::create(engine::Delay::create(kAdsDelay), engine::CallFunc::create([this] { setVisibleAds(); })));
    return true;
}

ObjectLayer* GameScene::getFirstRoom() { return nullptr; }

void GameScene::setupDefaultRoom() {
    if (ObjectLayer* room = getFirstRoom()) addObjectLayer(room);
}

void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view || !viewContainer_) return;
    viewContainer_->addChild(view);
    stack_.emplace_back(view);
}

void GameScene::removeObjectLayer() {
    if (stack_.size() <= 1) return;
    save();
    stack_.back()->removeFromParent();
    stack_.pop_back();
}

void GameScene::removeObjectLayer(int count) {
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {}

void GameScene::setBtnVisble(ObjectLayer* view) {}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    showIf(leftButton_, left);
    showIf(rightButton_, right);
    showIf(backButton_, back);
}

void GameScene::hiddenButtons() {
    showIf(footer_, false);
    showIf(header_, false);
}

void GameScene::showButtons() {
    showIf(footer_, true);
    showIf(header_, true);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    if (backButton_) backButton_->setTouchEnabled(enabled);
    if (touchBlocker_) touchBlocker_->setTouchEnabled(!enabled);
}

void GameScene::setVisibleAds() {
    setVisibleAds(false, false);
    const bool shown = tutorialShown();
    showIf(footer_, shown);
    showIf(header_, shown);
}

void GameScene::setVisibleAds(bool headerStrip, bool footerStrip) {
    if (header_) {
        showIf(header_->getChildByName(Constants::GameScene::LAYER), headerStrip);
        header_->setPositionY(1136 + 100);
    }
    if (footer_) {
        showIf(footer_->getChildByName(Constants::GameScene::LAYER), footerStrip);
        footer_->setPositionY(-100);
    }
}

void GameScene::save() {
    DataManager::getInstance()->saveTime(static_cast<int>(playTime_));
    DataManager::getInstance()->saveTouchCount(touchCount_);
}

void GameScene::update(float dt) { playTime_ += dt; }

void GameScene::touch(float x, float y) {
    touchStart_ = {x, y};
    const GameManager* game = GameManager::getInstance();
    if (!game->isMenuOpen && !game->isTutorialOpen) ++touchCount_;
}

void GameScene::touchMoved(float x, float y) {}

void GameScene::touchEnded(float x, float y) { touchStart_ = {}; }

void GameScene::touchCancelled(float x, float y) { touchStart_ = {}; }

void GameScene::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    BaseLayer::setWidgetEvent(widget, std::move(callback));
}

void GameScene::setupButtons() {
    setWidgetEvent(backButton_, [this] { removeObjectLayer(); });
}

void GameScene::setTouchEvent() {
    Interface* forwarder = Interface::create();
    forwarder->setScene(this);
    forwarder->setGlobalZOrder(kInterfaceGlobalZ);
    addChild(forwarder);
}

ObjectLayer* GameScene::getTopView() const { return stack_.empty() ? nullptr : stack_.back().get(); }
