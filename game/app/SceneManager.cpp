/*
 * Builds the title, play and clear scenes and keeps track of which one is current. scene() wraps a
 * content layer in an engine scene and records both; sceneWithFade hands the result to the
 * director for a white transition. fade() changes no scene: it draws a black curtain over the
 * current content layer and runs the caller's change of place behind it. All of this goes through
 * one shared instance, made on first use.
 */
#include "game/app/SceneManager.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/app/OrlunScene.h"
#include "game/data/SaveNotices.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/scenes/ClearScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/TitleScene.h"

namespace {

constexpr float kDefaultSceneFade = 2.0f;
constexpr float kDefaultCurtain = 1.0f;
constexpr float kCurtainEaseRate = 2.0f;

SceneManager* instance = nullptr;

// The content layer of a scene type; an empty content layer when the scene cannot be built, so that the
// game goes on (and the log says why) rather than running a scene without content.
Orlun::Scene* createContent(SceneManager::SceneType type) {
    // Stays null for a value outside the enum as well as for a failed create(), so both end in the
    // empty layer below.
    Orlun::Scene* content = nullptr;
    switch (type) {
        case SceneManager::TITLE: content = TitleScene::create(); break;
        case SceneManager::GAME: content = GameScene::create(); break;
        case SceneManager::CLEAR: content = ClearScene::create(); break;
    }
    if (content) return content;
    engine::log("SceneManager: the %s scene could not be built; showing an empty one", SceneManager::typeName(type));
    return engine::createAndInit<Orlun::Scene>();
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    if (!instance) instance = new SceneManager();
    return instance;
}

void SceneManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

const char* SceneManager::typeName(SceneType type) {
    switch (type) {
        case TITLE: return "TITLE";
        case GAME: return "GAME";
        case CLEAR: return "CLEAR";
    }
    return "TITLE";
}

// The type and content are recorded only after the content is built, so code running during its
// creation still sees the previous scene in them, while engineScene_ is already the new one. The
// notices are flushed last, when the new content is current.
engine::Scene* SceneManager::scene(SceneType type) {
    engine::Scene* built = engine::Scene::create();
    engineScene_ = built;
    Orlun::Scene* content = createContent(type);
    built->addChild(content);
    currentType_ = type;
    currentScene_ = content;
    SaveNotices::flush();       // a damaged save found while the first scene was built is told on it
    return built;
}

void SceneManager::sceneWithFade(SceneType type) { sceneWithFade(type, kDefaultSceneFade); }

void SceneManager::sceneWithFade(SceneType type, float duration) {
    // From here on currentScene_ is the incoming content, even while the old scene is still fading
    // away.
    engine::Scene* next = scene(type);
    engine::Director::instance().replaceSceneWithFade(next, duration, engine::Color3B::WHITE);
}

void SceneManager::fade(std::function<void()> callback) { fade(std::move(callback), kDefaultCurtain); }

// The curtain takes 3t: t to darken, t fully black, t to clear. With t = 1 it is black from second
// 1 to 2, and the callback runs at 1.5, in the middle of the black.
void SceneManager::fade(std::function<void()> callback, float t) {
    if (!currentScene_) {
        // Nothing to draw the curtain on (before start-up): the change of place still happens.
        engine::log("SceneManager: fade without a scene; calling back at once");
        // Runs before fade() returns, unlike the delayed call below, so the caller must be ready
        // for it at once.
        if (callback) callback();
        return;
    }
    BaseLayer* curtain = GameManager::createBlockingLayer(engine::Color4B::BLACK);
    curtain->setOpacity(0);
    // Covers the whole 3t of the curtain. Buttons that are already hidden are left alone, so this
    // call does not replace the earlier hiding with its own duration.
    if (!GameManager::getInstance()->isButtonsHidden) GameManager::getInstance()->hiddenButtons(3 * t);
    curtain->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(t), kCurtainEaseRate), engine::Delay::create(t),
        engine::EaseInOut::create(engine::FadeOut::create(t), kCurtainEaseRate), engine::RemoveSelf::create()));
    currentScene_->addChild(curtain);
    // The timer belongs to the content layer and not to the curtain, so the callback does not
    // depend on the curtain's own sequence. An empty callback is allowed and leaves just the
    // curtain.
    currentScene_->runAction(engine::Sequence::create(engine::Delay::create(1.5f * t),
                                                      engine::CallFunc::create([callback] {
                                                          if (callback) callback();
                                                      })));
}
