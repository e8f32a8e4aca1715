/*
 * Shows six pages one after another over the dimmed play scene and removes itself at the end. init
 * starts the fade-in of the first page and of the skip button; each accepted tap in turn() fades
 * the current page out, and the end of that fade moves the index on and brings in the next page.
 * The last page and the skip button both end in fadeOutThenLeave and then leave. The tutorial-open
 * flag follows the object's lifetime, from constructor to destructor, and not the fades.
 */
#include "game/aids/TutorialLayer.h"

#include "engine/actions/Actions.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/aids/MemoManager.h"
#include "game/constants/Constants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/WayBack.h"

namespace {

constexpr uint8_t kDimmedOpacity = 204;         // the game below stays visible through 20 %
constexpr float kEaseRate = 2.0f;
constexpr float kAppearDelay = 1.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr float kNextPageDelay = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kSkipBlockSeconds = 0.5f;

// The pages in turning order.
constexpr const char* kPageNames[TutorialLayer::PAGE_COUNT] = {
    Constants::TutorialLayer::TAP,   Constants::TutorialLayer::PRESS_HOLD, Constants::TutorialLayer::SWIPE,
    Constants::TutorialLayer::MUSIC, Constants::TutorialLayer::MEMO,       Constants::TutorialLayer::HINT,
};

constexpr const char* kTouch = "touch";
constexpr const char* kSkip = "skip";

}  // namespace

TutorialLayer* TutorialLayer::create() { return engine::createAndInit<TutorialLayer>(); }

// Set before init runs, so a tutorial whose init fails still has its flag cleared by the
// destructor.
TutorialLayer::TutorialLayer() { GameManager::getInstance()->isTutorialOpen = true; }

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->isTutorialOpen = false;
    // Comes after the flag is cleared, so the play scene is laid out with the tutorial already
    // counted as closed. There may be no play stage left by then, hence the check.
    if (PlayStage* game = PlayStage::current()) game->setVisibleAds();
    pages_.clear();
}

bool TutorialLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    const char* file = Constants::TutorialLayer::NAME;
    engine::Node* root = engine::SceneReader::load(file);
    addChild(root);
    setContentSize(root->getContentSize());

    // Marked while building and not in leave(), so a tutorial broken off halfway counts as shown.
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);

    for (const char* name : kPageNames) pages_.emplace_back(NodeLookup::require<engine::ImageView>(root, file, name));

    // The ease spans the delay and the fade together, 2 seconds in all. An ease in and out passes
    // its midpoint at half time, so the fade still starts after 1 second.
    pages_.front()->runAction(engine::EaseInOut::create(
        engine::Sequence::create(engine::Delay::create(kAppearDelay), engine::FadeIn::create(kFadeSeconds)), kEaseRate));
    runAction(engine::EaseInOut::create(engine::FadeTo::create(kFadeSeconds, kDimmedOpacity), kEaseRate));

    skipButton_ = NodeLookup::require<engine::Button>(root, file, kSkip);
    // Without its page-turning target, a tap anywhere turns the page, so the pages still lead out.
    touchTarget_ = WayBack::require(root, file, kTouch, WayBack::ON_TOP);
    skipButton_->setOpacity(0);
    skipButton_->runAction(
        engine::Sequence::create(engine::Delay::create(kAppearDelay), engine::FadeIn::create(kFadeSeconds)));

    setWidgetEvent(skipButton_, [this] { skip(); });
    setWidgetEvent(touchTarget_, [this] { turn(); });
    return true;
}

// Looks at direct children only and returns the first match; a null scene gives null.
TutorialLayer* TutorialLayer::find(const engine::Node* scene) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* tutorial = dynamic_cast<TutorialLayer*>(child)) return tutorial;
    }
    return nullptr;
}

bool TutorialLayer::onTouchBegan(engine::Touch*) { return true; }

void TutorialLayer::turn() {
    // After the last page the index is 6 while the layer itself fades out; this check keeps it
    // from indexing past pages_.
    if (currentPage_ >= PAGE_COUNT) return;
    // A page still fading in, or already fading out, is not at full opacity: it cannot be turned.
    engine::ImageView* page = pages_[currentPage_].get();
    if (page->getOpacity() != 255) return;
    touchTarget_->setTouchEnabled(false);
    page->runAction(engine::EaseInOut::create(
        engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([this] {
            touchTarget_->setTouchEnabled(true);
            // Moves on only once the page has gone, so getCurrentPage() names the old page during
            // its fade. From page 5 it becomes 6, which equals PAGE_COUNT, and the layer leaves.
            ++currentPage_;
            if (currentPage_ == PAGE_COUNT) {
                fadeOutThenLeave();
                return;
            }
            // The next page is fully shown 1.5 seconds from here, 0.5 of delay and 1 of fade. The
            // target already takes touches again, so it is the opacity check above that turns down
            // early taps.
            pages_[currentPage_]->runAction(engine::Sequence::create(engine::Delay::create(kNextPageDelay),
                                                                     engine::FadeIn::create(kFadeSeconds)));
        })),
        kEaseRate));
}

void TutorialLayer::skip() {
    // The block lasts 0.5 seconds, the same as the closing fade, so it covers the time until the
    // layer goes.
    GameManager::getInstance()->createTouchBlockLayer(kSkipBlockSeconds);
    fadeOutThenLeave();
}

void TutorialLayer::fadeOutThenLeave() {
    runAction(engine::Sequence::create(engine::FadeOut::create(kLeaveSeconds),
                                       engine::CallFunc::create([this] { leave(); })));
}

void TutorialLayer::leave() {
    // Removing stops every action still running on the layer and its pages, a pending turn included.
    removeFromParent();
    // Uses no member, since the removal may have released the last reference to this layer. Both
    // ways out pass here, so the memo pad comes back after a skip too.
    MemoManager::getInstance()->setEnabled(true);
}
