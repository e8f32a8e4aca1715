/*
 * Plays the escape from a fixed timetable. init() finds the nodes and calls action(), which queues
 * the steps at once, each with its own delay counted from that moment, so moving one step does not
 * shift the others. The steps share only the node pointers, whose visibility and opacity they
 * change. The last one, whiteOut(), hands over to a white layer on the current scene, which
 * finishes the job without this view.
 */
#include "game/scenes/Ending.h"

#include "engine/actions/Actions.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"

namespace {

// The cut-scene's moments, in seconds from the view's creation.
constexpr float kWalkStart = 2.5f;
// The walk lasts from 2.5 s to 7.5 s, so the footsteps at 3 to 7 s all fall inside it; change them
// together.
constexpr float kWalkSeconds = 5.0f;
constexpr float kWalkScale = 3.0f;
constexpr float kWalkEaseRate = 3.0f;
constexpr float kFootsteps[] = {3, 4, 5, 6, 7};
constexpr float kToHouse = 6.0f;
constexpr float kToHouseCurtain = 1.0f;
constexpr float kDoorOpens = 10.5f;
constexpr float kFadeStarts = 12.5f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kDoorCloses = 14.5f;
constexpr float kWhiteOut = 16.5f;

// Equals kWhiteDelay + kWhiteSeconds (1 + 4), so the music runs out just as the screen is fully
// white.
constexpr float kMusicOut = 5.0f;
constexpr float kWhiteDelay = 1.0f;
constexpr float kWhiteSeconds = 4.0f;
constexpr float kToClearScene = 2.0f;
constexpr float kCloseDelay = 1.0f;

constexpr const char* kStart = "start";
constexpr const char* kHouse = "house";
constexpr const char* kOpen = "open";
constexpr const char* kFade = "fade";

}  // namespace

Ending* Ending::create() { return engine::createAndInit<Ending>(); }

bool Ending::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    engine::Node* root = loadSceneFile(LAYER_NAME);
    engine::Node* front = NodeLookup::require<engine::Node>(root, LAYER_NAME, ObjectName::FRONT);
    faces.emplace_back(front);
    start_ = NodeLookup::require<engine::Node>(front, LAYER_NAME, kStart);
    house_ = NodeLookup::require<engine::Node>(front, LAYER_NAME, kHouse);
    girl_ = NodeLookup::require<engine::Node>(front, LAYER_NAME, ObjectName::GIRL);
    open_ = NodeLookup::require<engine::Node>(front, LAYER_NAME, kOpen);
    fade_ = NodeLookup::require<engine::Node>(front, LAYER_NAME, kFade);
    loadLayer();
    action();
    return true;
}

void Ending::loadLayer() {}

// The sequence runs on this view, so a step still waiting goes when the view does; that is why
// steps may capture a bare `this`. A step that hands its work to another node has to keep the view
// alive itself.
void Ending::at(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::CallFunc::create(std::move(step))));
}

void Ending::action() {
    SoundManager* sound = SoundManager::getInstance();
    start_->runAction(engine::Sequence::create(
        engine::Delay::create(kWalkStart),
        engine::EaseIn::create(engine::ScaleTo::create(kWalkSeconds, kWalkScale), kWalkEaseRate)));
    for (float t : kFootsteps) at(t, [sound] { sound->soundEffect(SoundManager::fileName::WALK_LEAVES, 1.0f); });
    at(kToHouse, [this] {
        // The curtain's call runs on the scene, so it holds the view it changes.
        engine::RefPtr<Ending> self(this);
        SceneManager::getInstance()->fade(
            [self] {
                self->house_->setVisible(true);
                self->start_->setVisible(false);
                self->girl_->setOpacity(255);
            },
            kToHouseCurtain);
    });
    at(kDoorOpens, [this, sound] {
        open_->setVisible(true);
        sound->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
    });
    at(kFadeStarts, [this] { fade_->runAction(engine::FadeIn::create(kFadeSeconds)); });
    // The fade began at 12.5 s and took 1 s, so it has been complete for a second when it vanishes
    // along with the girl and the open door.
    at(kDoorCloses, [this, sound] {
        open_->setVisible(false);
        girl_->setVisible(false);
        fade_->setVisible(false);
        sound->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
    });
    at(kWhiteOut, [this] { whiteOut(); });
}

void Ending::whiteOut() {
    SoundManager::getInstance()->stopMusic(kMusicOut);
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) return;
    BaseLayer* white = BaseLayer::create(engine::Color4B::WHITE);
    white->setOpacity(0);
    content->addChild(white);
    // On the white layer, not on this view: the scene change must happen even if the view goes first.
    white->runAction(engine::Sequence::create(
        engine::Delay::create(kWhiteDelay), engine::FadeIn::create(kWhiteSeconds), engine::CallFunc::create([] {
            SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, kToClearScene);
            // Nothing in the cut-scene stops input: Street2 does so when the escape begins. It
            // comes back only here, after the scene change has been requested.
            GameManager::getInstance()->endIgnoringInteractionEvents();
        })));
}

void Ending::close() {
    at(kCloseDelay, [] {
        // Looked up when the delay is over, not when close() is called, since there may be no play
        // scene left by then.
        if (PlayStage* game = PlayStage::current()) game->removeObjectLayer();
    });
}
