/*
 * Builds one of two variants of the screen, chosen once in init() from the gingerbread count and
 * kept in allFound_, which settles the nodes, the close-up, the voice and what the next button
 * does. The nodes come first, then the clear is recorded, the hunt emptied and both saved. With
 * all nine found, the next button goes straight to the title. Otherwise it fades the panel in, the
 * label and the notice follow, and the panel's title button leads away.
 */
#include "game/scenes/ClearScene.h"

#include "engine/actions/Actions.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "game/aids/BonusListLayer.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/MessageConstants.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/CsvManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WidgetTap.h"

namespace {

constexpr int kAllGingerbreads = 9;
constexpr float kMusicOut = 1.0f;
// Longer than kMusicOut, so the old music has finished fading about a second before the clear
// track starts.
constexpr float kMusicDelay = 2.0f;

// The picture: a wait, a slow zoom out, then a quick close-up on one corner of it.
constexpr float kZoomDelay = 2.0f;
constexpr float kZoomOutSeconds = 8.0f;
constexpr float kZoomOutScale = 0.5f;
constexpr float kCloseUpSeconds = 0.2f;
constexpr float kCloseUpX = 709, kCloseUpY = 322, kCloseUpScale = 1.76f;                // the granny
constexpr float kAllFoundX = 809, kAllFoundY = 1948, kAllFoundScale = 3.17f;           // the cat

// The next button, counted from the close-up.
constexpr float kNextDelay = 2.0f;
constexpr float kNextFade = 1.0f;
constexpr float kVoiceVolume = 1.0f;

constexpr float kPanelFade = 1.0f;
constexpr float kNoticeBlock = 2.0f;
constexpr float kLabelFade = 1.0f;
constexpr float kBlink = 0.3f;
constexpr float kNoticeDelay = 2.0f;

constexpr const char* kLabel = "label";
constexpr const char* kNoticeFrame = "frame";

}  // namespace

ClearScene* ClearScene::create() { return engine::createAndInit<ClearScene>(); }

bool ClearScene::init() {
    if (!Orlun::Scene::init()) return false;
    // Read before resetGingerBread() below, which would lose the count, and before
    // createButtons(), which picks its nodes by this flag.
    allFound_ = BonusListLayer::getGingerCount() == kAllGingerbreads;
    createButtons();

    SoundManager::getInstance()->stopMusic(kMusicOut);
    ProgressManager* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::GAME_CLEAR);
    // GameScene takes a recorded clear together with nine figures for a hunt that stopped short,
    // and heads for the clear scene again. The reset therefore has to reach the same save as the
    // clear.
    progress->resetGingerBread();
    CsvManager::getInstance()->saveAll();
    runAction(engine::Sequence::create(engine::Delay::create(kMusicDelay), engine::CallFunc::create([] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    })));
    return true;
}

void ClearScene::createButtons() {
    namespace Names = Constants::ClearScene;
    const char* file = Names::NAME;
    engine::Node* root = engine::SceneReader::load(file);
    addChild(root);
    background_ = NodeLookup::require<engine::Node>(root, file, Names::BACKGROUND);
    const char* panelName = allFound_ ? Names::REVIEW : Names::FRAME;
    const char* nextName = allFound_ ? Names::GINGER : Names::SENTENCE;
    panel_ = NodeLookup::require<engine::Widget, engine::Panel>(root, file, panelName);
    next_ = NodeLookup::require<engine::Widget, engine::Button>(root, file, nextName);
    // Looked up in the panel, not in the root: in the all-found variant the panel itself bears
    // this same name.
    review_ = NodeLookup::require<engine::Widget, engine::Button>(panel_, file, Names::REVIEW);
    title_ = NodeLookup::require<engine::Widget, engine::Button>(panel_, file, Names::TITLE);
    label_ = NodeLookup::require<engine::Node>(panel_, file, kLabel);
    mark_ = NodeLookup::require<engine::Node>(panel_, file, ObjectName::OBJ);
    // The other variant's panel and button stay out of sight.
    for (const char* other : {allFound_ ? Names::FRAME : Names::REVIEW, allFound_ ? Names::SENTENCE : Names::GINGER}) {
        if (engine::Node* node = root->getChildByName(other)) node->setVisible(false);
    }
    if (!allFound_) review_->setOpacity(0);
    // The next button comes in with the close-up; until then it is neither seen nor tapped.
    next_->setOpacity(0);
    next_->setTouchEnabled(false);

    setWidgetEvent(review_, [] {});
    setWidgetEvent(next_, [this] { showNextLayer(); });
    setWidgetEvent(title_, [this] { sceneTransition(); });
    // The whole panel leads to the title too, until showNextLayer() turns its touch off for the
    // hunt's announcement.
    setWidgetEvent(panel_, [this] { sceneTransition(); });
    runAnimation();
}

// Two sequences run side by side without waiting for each other. The picture zooms out from 2 s to
// 10 s and closes up until 10.2 s; the button waits 2 + 8 + 2 = 12 s, plays the voice, fades in
// and takes taps from 13 s. They stay in step only because both use the same zoom constants.
void ClearScene::runAnimation() {
    const engine::Vec2 closeUp = allFound_ ? engine::Vec2{kAllFoundX, kAllFoundY} : engine::Vec2{kCloseUpX, kCloseUpY};
    const float closeUpScale = allFound_ ? kAllFoundScale : kCloseUpScale;
    background_->runAction(engine::Sequence::create(
        engine::Delay::create(kZoomDelay), engine::ScaleTo::create(kZoomOutSeconds, kZoomOutScale),
        engine::Spawn::create(engine::MoveTo::create(kCloseUpSeconds, closeUp),
                              engine::ScaleTo::create(kCloseUpSeconds, closeUpScale))));
    const char* voice = allFound_ ? SoundManager::fileName::CAT : SoundManager::fileName::BBA;
    next_->runAction(engine::Sequence::create(
        engine::Delay::create(kZoomDelay + kZoomOutSeconds + kNextDelay), engine::CallFunc::create([voice] {
            SoundManager::getInstance()->soundEffect(voice, kVoiceVolume);
        }),
        engine::FadeIn::create(kNextFade), engine::CallFunc::create([this] { next_->setTouchEnabled(true); })));
}

void ClearScene::showNextLayer() {
    // Off before anything else, so a second tap cannot start another panel fade or scene change.
    next_->setTouchEnabled(false);
    if (allFound_) {
        sceneTransition();
        return;
    }
    panel_->runAction(engine::Sequence::create(engine::FadeTo::create(kPanelFade, 255), engine::CallFunc::create([this] {
        // All three go off until the notice is due. showFrameLayer() turns the review and title
        // buttons on again but not the panel, so a tap beside the buttons no longer leaves the
        // scene.
        panel_->setTouchEnabled(false);
        review_->setTouchEnabled(false);
        title_->setTouchEnabled(false);
        showFrameLayer();
    })));
}

void ClearScene::showFrameLayer() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kNoticeBlock);
    label_->runAction(engine::FadeIn::create(kLabelFade));
    engine::Node* mark = mark_;
    auto flip = [mark] { mark->setVisible(!mark->isVisible()); };
    // The first flip comes at once and the next ones every 0.3 s, so a full blink takes 0.6 s.
    flip();
    mark->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Delay::create(kBlink), engine::CallFunc::create(flip))));
    runAction(engine::Sequence::create(engine::Delay::create(kNoticeDelay), engine::CallFunc::create([this] {
        FrameLayer* notice = FrameLayer::createWithText(FrameLayer::OK_ONLY, MessageConstants::FrameLayer::EN_GINGER,
                                                        FrameLayer::fileName::WARNING);
        if (notice) {
            notice->setMessage(MessageConstants::FrameLayer::GINGER);
            if (engine::Node* own = notice->getFrame()->getChildByName(kNoticeFrame)) own->setVisible(false);
            notice->blankTitles();
        }
        // Outside the null check on purpose: even without a notice the player needs the title
        // button to leave.
        review_->setTouchEnabled(true);
        title_->setTouchEnabled(true);
    })));
}

void ClearScene::sceneTransition() {
    // Both ways to the title close here, so a second tap during the fade does not ask for another
    // scene change.
    title_->setTouchEnabled(false);
    panel_->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic(kMusicOut);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}

void ClearScene::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    WidgetTap::onTap(widget, std::move(callback));
}
