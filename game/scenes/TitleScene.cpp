/*
 * Builds the title screen, plays its opening animation and leads into the play scene on a tap.
 * Building works out the start delay, loads the nodes and starts the animation, in that order,
 * because the animation uses both. A full-screen cover serves twice: it hides the picture at
 * first, and once faded out it is the widget that catches the tap. The tap blocks input, fades a
 * white layer in and then hands over to the scene manager.
 */
#include "game/scenes/TitleScene.h"

#include "engine/actions/Actions.h"
#include "engine/loader/SceneReader.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/aids/MemoManager.h"
#include "game/constants/Constants.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/Condition.h"
#include "game/data/DataManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WidgetTap.h"
#include "game/host/NativeLauncher.h"

namespace {

constexpr float kAfterTransition = 2.0f;    // the fade that brought the player back here
constexpr float kCoverFade = 2.0f;
constexpr float kLetteringDelay = 1.0f;
constexpr float kLetteringFade = 2.0f;
constexpr float kLetteringEaseRate = 2.0f;
constexpr float kSettle = 0.2f;             // twice, once the lettering is in
constexpr float kWhiteFade = 2.0f;
constexpr float kToGame = 2.0f;
constexpr float kTapVolume = 0.2f;

// A missing condition counts as not cleared.
bool gameCleared() {
    Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    return cleared && cleared->isComplate();
}

}  // namespace

TitleScene* TitleScene::create() { return engine::createAndInit<TitleScene>(); }

bool TitleScene::init() {
    if (!Orlun::Scene::init()) return false;
    // The scene manager records the scene it builds only once it is built: none yet means a cold start.
    startDelay_ = SceneManager::getInstance()->getCurrentScene() ? kAfterTransition : 0;
    MemoManager::getInstance()->setEnabled(false);
    // This also starts the animation, which reads startDelay_, so the delay must be set by now.
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    engine::Settings::instance().setBool(DataManager::IS_REVIEW, false);
    return true;
}

// The node pointers kept here own nothing: they stay valid because the loaded root is a child of
// this scene.
void TitleScene::createButtons() {
    const char* file = Constants::TitleScene::NAME;
    engine::Node* root = engine::SceneReader::load(file);
    addChild(root);
    titleName_ = NodeLookup::require<engine::Node>(root, file, Constants::TitleScene::TITLE_NAME);
    titleChange_ = NodeLookup::require<engine::Node>(root, file, Constants::TitleScene::TITLE_CHANGE);
    fadeCover_ = NodeLookup::require<engine::Widget, engine::Panel>(root, file, Constants::TitleScene::FADE);
    challenge_ = NodeLookup::require<engine::Node>(root, file, Constants::TitleScene::CHALLENGE);
    clearMark_ = NodeLookup::require<engine::Node>(root, file, ObjectName::OBJ);
    const bool cleared = gameCleared();
    challenge_->setVisible(cleared);
    clearMark_->setVisible(cleared);
    fadeImages();
}

void TitleScene::fadeImages() {
    titleChange_->setVisible(gameCleared());
    // The callback is wired before the cover can be touched, and touch is enabled only by the last
    // step of the animation below.
    setWidgetEvent(fadeCover_, [this] {
        sceneTransition(SceneManager::GAME);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::TITLE_BTN, kTapVolume);
    });
    fadeCover_->setTouchEnabled(false);
    fadeCover_->setOpacity(255);
    // The steps are nested so that the lettering starts only when the cover is gone. On a cold
    // start taps work after 0 + 2 + 1 + 2 + 0.2 + 0.2 = 5.4 s; coming from another scene adds the
    // 2 s delay, giving 7.4 s. The challenge picture fades in over the same span without easing,
    // and stays unseen while its visible flag is off.
    fadeCover_->runAction(engine::Sequence::create(
        engine::Delay::create(startDelay_), engine::FadeOut::create(kCoverFade), engine::CallFunc::create([this] {
            challenge_->runAction(engine::Sequence::create(engine::Delay::create(kLetteringDelay),
                                                           engine::FadeIn::create(kLetteringFade)));
            titleName_->runAction(engine::Sequence::create(
                engine::Delay::create(kLetteringDelay),
                engine::EaseInOut::create(engine::FadeIn::create(kLetteringFade), kLetteringEaseRate),
                engine::Delay::create(kSettle), engine::Delay::create(kSettle),
                engine::CallFunc::create([this] { fadeCover_->setTouchEnabled(true); })));
        })));
}

void TitleScene::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    WidgetTap::onTap(widget, std::move(callback));
}

void TitleScene::sceneTransition(SceneManager::SceneType type) {
    // Input is blocked for the whole white fade, since a second tap on the cover would start a
    // second transition.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    BaseLayer* white = BaseLayer::create(engine::Color4B::WHITE);
    // The layer must start transparent, or the screen would turn white at once instead of over the
    // fade.
    white->setOpacity(0);
    addChild(white);
    // The block is lifted just before the scene change, so each begin above is matched by one end
    // once the fade has finished. The callback captures only the scene type and does not touch
    // this object.
    white->runAction(engine::Sequence::create(engine::FadeIn::create(kWhiteFade), engine::CallFunc::create([type] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        SceneManager::getInstance()->sceneWithFade(type, kToGame);
    })));
}
