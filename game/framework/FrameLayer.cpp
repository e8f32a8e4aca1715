/*
 * Builds a modal message by taking the frame node out of a loaded scene file, finding its label
 * and buttons, and hanging it on this layer, which then adds itself to the current scene. Any part
 * may be missing, so the pointers are tested before use and fallBack() supplies a label and a way
 * to close. The handlers set here, and a tap anywhere where that is allowed, end in
 * runAnimation(false), which takes the frame and the layer out of the scene. Button words are
 * checked again on each update, since callers change titles after creation.
 */
#include "game/framework/FrameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/MessageConstants.h"
#include "game/data/SaveNotices.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"

namespace {

constexpr int kShownZOrder = 100;
constexpr float kButtonSoundVolume = 0.5f;
constexpr float kDebounceSeconds = 1.0f;
constexpr float kGingerTextScale = 1.2f;
constexpr float kFallbackFontSize = 32;
constexpr uint8_t kFallbackDim = 160;
const engine::Color4B kFallbackInk{90, 50, 70, 255};

constexpr const char* kClose = "close";
constexpr const char* kAd = "ad";
constexpr const char* kHint = "hint";
constexpr const char* kMovie = "movie";
constexpr const char* kRestart = "restart";
constexpr const char* kItem = "item";
constexpr const char* kBonus = "bonus";
// The word pictures inside the Yes and No buttons, shown when a title is blank.
constexpr const char* kWordYes = "wordYes";
constexpr const char* kWordOk = "wordOk";
constexpr const char* kWordNo = "wordNo";

// A child the frame expects in its scene file; a missing one is logged and gives null.
template <class T>
T* child(engine::Node* parent, const char* name) {
    if (!parent) return nullptr;
    // A node with the right name but another class counts as missing too, and is logged the same
    // way.
    T* found = dynamic_cast<T*>(parent->getChildByName(name));
    if (!found) engine::log("%s: no node \"%s\" of the expected kind", Constants::FrameLayer::NAME, name);
    return found;
}

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// Null only when initialisation fails. Without a current scene the frame is still returned, though
// not shown, so a non-null result does not prove that the player sees it.
FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& text, const std::string& iconFile) {
    auto* frame = new FrameLayer();
    if (!frame->initWithText(type, text, iconFile)) {
        frame->release();
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool FrameLayer::initWithText(FrameType type, const std::string& text, const std::string& iconFile) {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;

    engine::Node* root = engine::SceneReader::load(Constants::FrameLayer::NAME);
    frame_ = root->getChildByName(Constants::FrameLayer::FRAME);
    engine::RefPtr<engine::Node> keep(frame_);     // held while it moves from the file's root to this layer
    const bool frameFound = frame_ != nullptr;
    if (!frame_) {
        // A broken file still gives a frame that can be closed: its buttons are simply absent.
        engine::log("%s: no node \"%s\"; the frame shows nothing", Constants::FrameLayer::NAME, Constants::FrameLayer::FRAME);
        frame_ = engine::Node::create();
    } else {
        frame_->removeFromParentAndCleanup(false);
    }
    frame_->setOpacity(0);
    type_ = type;
    text_ = child<engine::Text>(frame_, Constants::FrameLayer::TEXT);

    if (auto* icon = child<engine::ImageView>(frame_, Constants::FrameLayer::IMAGE)) icon->loadTexture(iconFile);

    // The order matters: setup() moves and retitles the Yes button that createButtons() finds, and
    // fallBack() judges by the parts found whether the frame can be closed.
    createButtons();
    setup();
    fallBack(text, frameFound);

    runAnimation(true);
    addChild(frame_);
    show();
    // Callers blank titles right after creation, so the words are checked each frame, not only now.
    update(0);
    scheduleUpdate();

    if (text_ && (text == MessageConstants::FrameLayer::GINGER || text == MessageConstants::FrameLayer::EN_GINGER)) {
        text_->setScale(kGingerTextScale);
    }
    showIf(frame_->getChildByName(kAd), false);
    if (text_) text_->setString(text);
    return true;
}

void FrameLayer::update(float) {
    // A blank Yes button shows one word picture, chosen by the frame type: kWordOk on OK_ONLY,
    // kWordYes on YES_NO. With a title, both are hidden.
    const bool blankYes = yes_ && yes_->getTitleText().empty();
    if (yes_) {
        showIf(yes_->getChildByName(kWordYes), blankYes && type_ != OK_ONLY);
        showIf(yes_->getChildByName(kWordOk), blankYes && type_ == OK_ONLY);
    }
    if (no_) showIf(no_->getChildByName(kWordNo), no_->getTitleText().empty());
}

void FrameLayer::blankTitles() {
    if (yes_) yes_->setTitleText("");
    if (no_) no_->setTitleText("");
    update(0);
}

void FrameLayer::fallBack(const std::string& text, bool frameFound) {
    const char* file = Constants::FrameLayer::NAME;
    if (!text_) {
        engine::log("%s: no label; the text is shown plain in the middle of the screen", file);
        engine::Size screen = engine::Director::instance().getDesignSize();
        text_ = engine::Text::create(text, kFallbackFontSize);
        // Dark on the frame's light card; without a card, white on the screen dimmed behind it.
        text_->setTextColor(frameFound ? kFallbackInk : engine::Color4B::WHITE);
        if (!frameFound) setOpacity(kFallbackDim);
        // The label becomes a child of frame_, so the middle of the screen has to be given in that
        // node's own space.
        text_->setPosition(frame_->convertToNodeSpace({screen.width / 2, screen.height / 2}));
        frame_->addChild(text_);
    }
    // The answer that keeps things as they are must stay within reach: OK for a notice, No for a question.
    const bool noWayOut = type_ == OK_ONLY ? !yes_ : !no_ && !close_;
    // A question that lacks only No can still be closed by the close button. On a notice the close
    // button does not count, because setup() has hidden it.
    if (noWayOut) {
        engine::log("%s: no button closes the frame; a tap anywhere closes it", file);
        closesOnAnyTap_ = true;
    }
}

void FrameLayer::onTouchEnded(engine::Touch*) {
    // The parent test stops a frame that has already left the scene from closing, and sounding, a
    // second time.
    if (closesOnAnyTap_ && getParent()) close(SoundManager::fileName::NO_BTN);
}

void FrameLayer::registerSaveNotices() {
    SaveNotices::setPresenter([](SaveNotices::Kind kind) {
        // Asked first because createWithText() gives a frame even without a scene. The notice
        // would then count as told though it was never shown; false keeps it waiting.
        if (!SceneManager::getInstance()->getCurrentScene()) return false;
        const char* text = kind == SaveNotices::SAVE_FAILED ? MessageConstants::FrameLayer::SAVE_FAILED
                                                            : MessageConstants::FrameLayer::DAMAGE_RECOVERED;
        return createWithText(OK_ONLY, text, fileName::WARNING) != nullptr;
    });
}

void FrameLayer::createButtons() {
    yes_ = child<engine::Button>(frame_, Constants::FrameLayer::YES);
    no_ = child<engine::Button>(frame_, Constants::FrameLayer::NO);
    close_ = child<engine::Button>(frame_, kClose);
    setWidgetEvent(yes_, [this] { close(SoundManager::fileName::YES_BTN); });
    setWidgetEvent(no_, [this] { close(SoundManager::fileName::NO_BTN); });
    setWidgetEvent(close_, [this] { close(SoundManager::fileName::NO_BTN); });
    if (yes_) yes_->setTitleText(EN_YES);
    if (no_) no_->setTitleText(EN_NO);
}

void FrameLayer::setup() {
    // A question keeps the places and titles it got from the scene file and createButtons().
    if (type_ != OK_ONLY) return;
    hiddenNoButton();
    if (yes_) {
        yes_->setPositionX(frame_->getContentSize().width * 0.5f);
        yes_->setTitleText(EN_OK);
    }
}

void FrameLayer::hiddenNoButton() {
    showIf(no_, false);
    showIf(close_, false);
}

void FrameLayer::show() {
    // shown_ stays true after closing, so a closed frame, whose content has been removed, cannot
    // be shown again. A call that finds no scene leaves it false and may be repeated.
    if (shown_ || getParent()) return;
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) {
        engine::log("FrameLayer: no scene to show the frame on");
        return;
    }
    content->addChild(this, kShownZOrder);
    shown_ = true;
}

// Both directions take effect at once, without a transition. Closing ends with the layer's own
// removal, which may destroy it, so a caller that uses members afterwards must hold a reference,
// as setWidgetEvent() does.
void FrameLayer::runAnimation(bool open) {
    GameManager::getInstance()->createTouchBlockLayer(0);
    if (yes_) yes_->setTouchEnabled(open);
    if (no_) no_->setTouchEnabled(open);
    frame_->setOpacity(open ? 255 : 0);
    if (!open) {
        frame_->removeFromParent();
        // The layer itself swallows every touch on the screen: a closed frame must not stay behind.
        removeFromParent();
    }
}

void FrameLayer::close(const char* sound) {
    // The sound comes before the removal, after which this object may be gone.
    SoundManager::getInstance()->soundEffect(sound, kButtonSoundVolume);
    runAnimation(false);
}

// Takes the place of the closing handler from createButtons(), so it has to close the frame
// itself, and does so after the callback, which still finds the frame in the scene. No and close
// keep their handlers. Without a Yes button the callback is dropped, and a tap anywhere closes the
// frame without running it.
void FrameLayer::setTouchEvent(std::function<void()> callback) {
    setWidgetEvent(yes_, [this, callback] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kButtonSoundVolume);
        if (callback) callback();
        runAnimation(false);
    });
}

// Hides the BaseLayer function of the same name, so the buttons of a frame answer whatever
// GameManager::isTouch says.
void FrameLayer::setWidgetEvent(engine::Button* button, std::function<void()> callback) {
    if (!button) return;
    button->addTouchEventListener([this, callback](engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        // Closing drops the last references to this frame and its buttons while the handler still runs.
        engine::RefPtr<FrameLayer> self(this);
        engine::RefPtr<engine::Widget> pressed(sender);
        if (callback) callback();
        // Matters for a callback that leaves the frame open: the button ignores further taps until
        // the delay, 1 second, has passed.
        pressed->setTouchEnabled(false);
        // A button that left the scene with its frame needs no re-enabling (and would wait for ever).
        if (!pressed->isRunning()) return;
        pressed->runAction(engine::Sequence::create(engine::Delay::create(kDebounceSeconds),
                                                    engine::CallFunc::create([sender] { sender->setTouchEnabled(true); })));
    });
}

// Meant for the three keys compared below. Any other key empties the label and shows no picture in
// its place.
void FrameLayer::setMessage(const std::string& key) {
    if (text_) text_->setString("");
    showIf(frame_->getChildByName(kRestart), key == MessageConstants::FrameLayer::NEW_GAME);
    showIf(frame_->getChildByName(kItem), key == MessageConstants::FrameLayer::ITEM_MAX);
    showIf(frame_->getChildByName(kBonus), key == MessageConstants::FrameLayer::GINGER);
    showIf(frame_->getChildByName(kHint), false);
    showIf(frame_->getChildByName(kMovie), false);
    if (yes_) showIf(yes_->getChildByName(kHint), false);
    if (no_) showIf(no_->getChildByName(kHint), false);
}
