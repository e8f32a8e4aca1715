/*
 * Blocks input and hides the navigation buttons by acting on whichever scene is current when the
 * call comes. The timed calls hang their ending on that scene through afterOnCurrentScene, so a
 * scene that goes early takes the ending with it, and getTouchBlockLayer judges on the next use
 * whether the shared block still counts. The shared block is one reference held here; layers from
 * createTouchBlockLayer live apart from it and end on their own timers.
 */
#include "game/framework/GameManager.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/PlayStage.h"

bool GameManager::isTouch = false;

namespace {

constexpr int kBlockingLocalZ = 1000;
constexpr float kBlockingSize = 2000;
constexpr float kBlockingX = -500;
constexpr float kBlockingGlobalZ = 1000;

GameManager* instance = nullptr;

Orlun::Scene* currentContent() { return SceneManager::getInstance()->getCurrentScene(); }

// Runs `then` on the current scene's content layer after `seconds`, so that it stops with that scene.
void afterOnCurrentScene(float seconds, std::function<void()> then) {
    Orlun::Scene* content = currentContent();
    // Without a scene the callback is dropped, not run at once.
    if (!content) return;
    content->runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::CallFunc::create(std::move(then))));
}

// A new transparent blocking layer on the current scene's content layer; null (logged) without a scene.
BaseLayer* addBlockingLayerToCurrentScene() {
    Orlun::Scene* content = currentContent();
    if (!content) {
        engine::log("GameManager: no scene to block input on");
        return nullptr;
    }
    BaseLayer* layer = GameManager::createBlockingLayer(engine::Color4B::TRANSPARENT_BLACK);
    content->addChild(layer, kBlockingLocalZ);
    return layer;
}

}  // namespace

GameManager* GameManager::getInstance() {
    if (!instance) instance = new GameManager();
    return instance;
}

void GameManager::resetForTests() {
    delete instance;
    instance = nullptr;
    // Static, so deleting the instance does not clear it.
    isTouch = false;
}

BaseLayer* GameManager::createBlockingLayer(const engine::Color4B& color) {
    BaseLayer* layer = BaseLayer::create(color);
    layer->setContentSize({kBlockingSize, kBlockingSize});
    layer->setPositionX(kBlockingX);
    layer->setGlobalZOrder(kBlockingGlobalZ);
    return layer;
}

BaseLayer* GameManager::getTouchBlockLayer() const {
    BaseLayer* layer = touchBlockLayer_.get();
    Orlun::Scene* content = currentContent();
    // A layer left in a replaced scene answers null although the reference is still held, so the
    // next begin puts up a new block and lets the old layer go.
    if (!layer || !content || !content->isAncestorOf(layer)) return nullptr;
    return layer;
}

bool GameManager::isIgnoringInteractionEvents() const { return getTouchBlockLayer() != nullptr; }

void GameManager::beginIgnoringInteractionEvents() {
    if (getTouchBlockLayer()) return;
    touchBlockLayer_ = addBlockingLayerToCurrentScene();
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    // Scheduled even when a block was already up, so the first timer to fire ends the shared
    // block: 2 s asked for at 0 and 5 s at 1 end at 2.
    afterOnCurrentScene(seconds, [] { GameManager::getInstance()->endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
    // Tests the raw reference, not getTouchBlockLayer(), so that a layer left from an earlier
    // scene is released too.
    if (!touchBlockLayer_) return;
    // The member is emptied before the removal runs, while the local reference keeps the layer
    // alive until the return.
    engine::RefPtr<BaseLayer> layer = std::move(touchBlockLayer_);
    touchBlockLayer_.reset();
    if (layer->getParent()) layer->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds) {
    BaseLayer* layer = addBlockingLayerToCurrentScene();
    if (!layer) return;
    // The wait runs on the content layer, not on the blocker, so the blocker's own removal cannot cut it short.
    engine::RefPtr<BaseLayer> held(layer);
    afterOnCurrentScene(seconds, [held] {
        if (held->getParent()) held->removeFromParent();
    });
}

void GameManager::hiddenButtons() {
    PlayStage* game = PlayStage::current();
    if (!game) return;
    game->hiddenButtons();
    isButtonsHidden = true;
}

void GameManager::showButtons() {
    PlayStage* game = PlayStage::current();
    if (!game) return;
    game->showButtons();
    isButtonsHidden = false;
}

void GameManager::hiddenButtons(float seconds) {
    // No timer starts when the buttons are already hidden, so a timed hide cannot bring back
    // buttons that an untimed hiddenButtons() put away.
    if (isButtonsHidden) return;
    PlayStage* game = PlayStage::current();
    if (!game) return;
    game->hiddenButtons();
    isButtonsHidden = true;
    // The current scene is the play scene itself: the return stops with it.
    afterOnCurrentScene(seconds, [game] {
        game->showButtons();
        GameManager::getInstance()->isButtonsHidden = false;
    });
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (PlayStage* game = PlayStage::current()) game->setTouchBlockEnabled(enabled);
}
