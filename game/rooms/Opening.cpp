/*
 * Plays a three-picture story driven by one counter, `step_`, which is also the index of the
 * picture shown. A tap on the face goes through advance(), which either draws a curtain with
 * fade() and lets showNextPicture() move the counter behind it, or starts the ending with close().
 * The curtains are children of the current scene, not of this view, so the ending can go on after
 * the opening has been popped.
 */
#include "game/rooms/Opening.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/aids/TutorialLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr float kEaseRate = 2.0f;

// The curtain between two pictures: black in, hold, black out; the picture changes in the hold.
constexpr float kCurtainFade = 2.0f;
// The black holds from 2.0 to 3.0 seconds after the tap, so a call at 2.5 changes the picture in
// the middle of it. Change these times together.
constexpr float kCurtainHold = 1.0f;
constexpr float kCurtainCall = 2.5f;
// Fade in, hold and fade out: 2 + 1 + 2 = 5 seconds.
constexpr float kCurtainBlock = 5.0f;       // the whole curtain

// The ending: black in, hold, the hub room shows, black out.
constexpr float kEndingFade = 3.0f;
constexpr float kEndingHold = 1.0f;
// Larger than the view's own 640 by 736, so the ending's black reaches beyond it.
constexpr float kEndingWidth = 1000;
constexpr float kEndingHeight = 1500;

constexpr float kCameraInterval = 1.0f;
constexpr float kCameraVolume = 0.5f;
// Counted from the picture change at 2.5 seconds, so the sound begins at about 5, when the curtain
// has gone.
constexpr float kGrannyDelay = 2.5f;
constexpr float kGrannyVolume = 1.0f;

constexpr const char* kSkip = "skip";
constexpr const char* kPictureNames[] = {"1", "2", "3"};

// May be null, so each caller tests the result before adding anything to it.
Orlun::Scene* currentContent() { return SceneManager::getInstance()->getCurrentScene(); }

engine::EaseInOut* easedFade(engine::FiniteTimeAction* fade) { return engine::EaseInOut::create(fade, kEaseRate); }

}  // namespace

Opening* Opening::create() { return engine::createAndInit<Opening>(); }

bool Opening::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    step_ = 0;
    engine::Node* root = loadSceneFile(LAYER_NAME);
    engine::Widget* face = NodeLookup::require<engine::Widget, engine::Panel>(root, LAYER_NAME, ObjectName::FRONT);
    faces.emplace_back(face);
    skipButton_ = NodeLookup::require<engine::Button>(root, LAYER_NAME, kSkip);
    // The order of the names matters, since `step_` indexes this list. No visibility is set here:
    // what shows at step 0 is what the scene file shows.
    for (const char* name : kPictureNames) pictures_.push_back(NodeLookup::require<engine::Node>(root, LAYER_NAME, name));

    setWidgetEvent(skipButton_, [this] {
        close();
        step_ = STEP_ENDING;
    });
    setWidgetEvent(face, [this] { advance(); });
    loadLayer();
    return true;
}

void Opening::loadLayer() {}

// The ordinary closing of a view. A call without arguments, as in advance(), picks the other
// overload, which plays the ending.
void Opening::close(std::function<void()> callback) { ObjectLayer::close(std::move(callback)); }

void Opening::advance() {
    if (step_ == 2) {
        close();
        step_ = STEP_ENDING;
        return;
    }
    // The ending has begun and `step_` is STEP_ENDING, so further taps on the face do nothing.
    if (step_ > 2) return;
    // `step_` moves only when the callback runs, 2.5 seconds later; until then the input block in
    // fade() keeps a second tap from drawing another curtain.
    fade([this] { showNextPicture(); });
}

void Opening::showNextPicture() {
    ++step_;
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
        pictures_[i]->setVisible(i == step_);
        // Ends the endless shutter of picture "2" when the story moves on to "3".
        pictures_[i]->stopAllActions();
    }
    SoundManager* sound = SoundManager::getInstance();
    // The shutter runs as an action of the picture itself. Its first sound comes one interval
    // after the change, about 3.5 seconds after the tap, while the black is already lifting.
    if (step_ == 1) {
        // The girl takes pictures: a shutter every second, one of two sounds at random.
        pictures_[1]->runAction(RoomSteps::every(kCameraInterval, [sound] {
            const char* shutter =
                engine::Random::coin() ? SoundManager::fileName::CAMERA_1 : SoundManager::fileName::CAMERA_2;
            sound->soundEffect(shutter, kCameraVolume);
        }));
    } else if (step_ == 2) {
        sound->soundEffect(SoundManager::fileName::BBA, kGrannyVolume, kGrannyDelay);
    }
}

void Opening::fade(std::function<void()> callback) {
    Orlun::Scene* content = currentContent();
    if (!content) {
        engine::log("%s: no scene to draw the curtain on; the picture changes at once", LAYER_NAME);
        if (callback) callback();
        return;
    }
    BaseLayer* curtain = BaseLayer::create(engine::Color4B::BLACK);
    curtain->setOpacity(0);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kCurtainBlock);
    // Held by the actions: the view outlives the curtain even if it left the stack meanwhile.
    engine::RefPtr<Opening> self(this);
    curtain->runAction(engine::Sequence::create(
        easedFade(engine::FadeIn::create(kCurtainFade)), engine::Delay::create(kCurtainHold),
        easedFade(engine::FadeOut::create(kCurtainFade)),
        engine::CallFunc::create([self] { self->skipButton_->setVisible(true); }), engine::RemoveSelf::create()));
    content->addChild(curtain);
    // A second timeline, started together with the curtain's. At 2.5 seconds it changes the
    // picture and hides the skip button under the black; the curtain's own sequence shows the
    // button again at 5.
    content->runAction(RoomSteps::after(kCurtainCall, [self, callback] {
        if (callback) callback();
        self->skipButton_->setVisible(false);
    }));
}

void Opening::close() {
    Orlun::Scene* content = currentContent();
    if (!content) {
        engine::log("%s: no scene to end the story on", LAYER_NAME);
        return;
    }
    BaseLayer* curtain = BaseLayer::create(engine::Color4B::BLACK);
    curtain->setOpacity(0);
    curtain->setContentSize({kEndingWidth, kEndingHeight});
    curtain->setPosition(0, 0);
    // Nothing here refers to the opening: it is popped (and released) halfway through.
    curtain->runAction(engine::Sequence::create(
        easedFade(engine::FadeIn::create(kEndingFade)), engine::Delay::create(kEndingHold), engine::CallFunc::create([] {
            // Runs after 3 + 1 = 4 seconds, when the screen is fully black, so the change to the
            // hub room is not seen.
            if (PlayStage* game = PlayStage::current()) game->removeObjectLayer();
        }),
        easedFade(engine::FadeOut::create(kEndingFade)), engine::CallFunc::create([curtain] {
            // The curtain goes first, and what follows uses nothing of it. The scene is asked for
            // again because seven seconds have passed since the one above was read.
            curtain->removeFromParent();
            if (Orlun::Scene* content = currentContent()) content->addChild(TutorialLayer::create());
            SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        })));
    content->addChild(curtain);
}
