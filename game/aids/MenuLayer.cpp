/*
 * Builds the menu that lies over a scene and keeps two shared flags in step with it. The
 * constructor marks the menu as open and switches the memo pad off; restoreFlags() undoes that
 * once, from close() or from the destructor, whichever runs first. init() loads the scene file,
 * finds the buttons, adds the host's pictures and connects the handlers. Those either leave the
 * menu up (hint, settings, the new-game question), take it off (close, memo) or change the scene
 * under it (back).
 */
#include "game/aids/MenuLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/loader/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Widget.h"
#include "game/aids/MemoManager.h"
#include "game/aids/SettingLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/MessageConstants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WayBack.h"
#include "game/host/AdManager.h"
#include "game/host/NativeLauncher.h"

namespace Names = Constants::MenuLayer;

namespace {

constexpr float kButtonVolume = 0.5f;
constexpr float kMusicFadeSeconds = 1.0f;
constexpr int kInterstitialKind = 100;
constexpr const char* kBanner = "banner";
constexpr const char* kLine = "line";
// Where the host's two pictures sit, against the visible size.
constexpr float kHostMenuBelowCentre = 250;
constexpr float kAboutBelowCentre = 450;
const engine::Vec2 kSupportOnPrivacy{64, -80};

void buttonSound(const char* file) { SoundManager::getInstance()->soundEffect(file, kButtonVolume); }

engine::Widget* button(engine::Node* root, const char* name) {
    return NodeLookup::require<engine::Widget, engine::Button>(root, Names::NAME, name);
}

}  // namespace

MenuLayer* MenuLayer::create() { return engine::createAndInit<MenuLayer>(); }

MenuLayer::MenuLayer() {
    // Both flags change here, not in init(): if init() fails, the destructor still finds them set
    // and gives them back.
    GameManager::getInstance()->isMenuOpen = true;
    MemoManager* memo = MemoManager::getInstance();
    // Read before the pad is switched off, or the value handed back later would be false every
    // time.
    memoWasEnabled_ = memo->isEnabled();
    memo->setEnabled(false);
    scene_ = SceneManager::getInstance()->getCurrentScene();
}

MenuLayer::~MenuLayer() { restoreFlags(); }

void MenuLayer::restoreFlags() {
    // close() and later the destructor both come here. Without the guard the second call could
    // clear isMenuOpen for a menu opened in between.
    if (flagsRestored_) return;
    flagsRestored_ = true;
    GameManager::getInstance()->isMenuOpen = false;
    // When the menu goes with its scene (back, start again), the next scene has set the pad's
    // availability itself already; handing back the old value would open the pad there.
    if (SceneManager::getInstance()->getCurrentScene() != scene_) return;
    MemoManager::getInstance()->setEnabled(memoWasEnabled_);
}

bool MenuLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    root_ = engine::SceneReader::load(Names::NAME);
    addChild(root_);
    buttonSound(SoundManager::fileName::YES_BTN);

    close_ = WayBack::require<engine::Widget>(root_, Names::NAME, Names::CLOSE);
    back_ = button(root_, Names::BACK);
    hint_ = button(root_, Names::HINT);
    retry_ = button(root_, Names::RETRY);
    setting_ = button(root_, Names::SETTING);
    memo_ = button(root_, Names::MEMO);
    help_ = button(root_, Names::HELP);
    otherApp_ = button(root_, Names::OTHER_APP);
    share_ = button(root_, Names::SHARE);
    review_ = button(root_, Names::REVIEW);
    aboutAs_ = button(root_, Names::ABOUT_AS);
    line_ = NodeLookup::require<engine::Node>(root_, Names::NAME, kLine);
    banner_ = NodeLookup::require<engine::Node>(root_, Names::NAME, kBanner);
    line_->setOpacity(0);
    banner_->setOpacity(0);
    banner_->setVisible(false);

    addHostPages();

    runAction(engine::FadeTo::create(VEIL_SECONDS, VEIL_OPACITY));
    setupButtons();
    hint_->setPositionX(HINT_X);
    line_->setPositionX(LINE_X);
    return true;
}

void MenuLayer::addHostPages() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The privacy picture gets no position of its own, so it stays at the menu's origin; only the
    // about picture is moved away from it.
    auto* privacy = engine::MenuItemImage::create(PRIVACY_PICTURE, "", [](engine::MenuItemImage*) { NativeLauncher::showYSZC(); });
    auto* about = engine::MenuItemImage::create(ABOUT_PICTURE, "", [](engine::MenuItemImage*) { NativeLauncher::showcxx(); });
    // In the menu's own coordinates: a visible height of 1136 gives 568 - 450 = 118 above the
    // menu's origin.
    about->setPosition(0, visible.height * 0.5f - kAboutBelowCentre);

    auto* support = engine::Sprite::create(SUPPORT_PICTURE);
    support->setAnchorPoint({0.5f, 0.5f});
    support->setPosition(kSupportOnPrivacy);
    // A child of the privacy picture, so it moves with that and its offset is counted from there.
    privacy->addChild(support, HOST_PAGES_Z_ORDER);

    hostMenu_ = engine::Menu::create({privacy, about});
    hostMenu_->setAnchorPoint({0.5f, 0.5f});
    hostMenu_->setPosition(visible.width * 0.5f, visible.height * 0.5f - kHostMenuBelowCentre);
    addChild(hostMenu_, HOST_PAGES_Z_ORDER);
}

void MenuLayer::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    BaseLayer::setWidgetEvent(widget, std::move(callback));
}

void MenuLayer::setupButtons() {
    setWidgetEvent(close_, [this] {
        buttonSound(SoundManager::fileName::NO_BTN);
        // close() may drop the menu's last reference, so what follows uses no member.
        close();
        AdManager::getInstance()->showIntersAd(kInterstitialKind, true);
    });
    setWidgetEvent(back_, [this] { back(); });
    setWidgetEvent(hint_, [] {
        buttonSound(SoundManager::fileName::YES_BTN);
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(retry_, [this] { retry(); });
    setWidgetEvent(setting_, [this] { openSettings(); });
    setWidgetEvent(memo_, [this] { openMemo(); });
    // help, otherApp, share, review and aboutAs have no action.
}

void MenuLayer::close() {
    engine::RefPtr<MenuLayer> self(this);   // the parent may hold the last reference
    removeFromParent();
    // At once, not when the last reference goes (the pool's, the handler's): the menu is off the screen.
    restoreFlags();
}

void MenuLayer::back() {
    // A second tap during the fade must not start another scene change. The menu is not closed
    // here: it goes with its scene, and the destructor then sees to the flags.
    back_->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic(kMusicFadeSeconds);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    buttonSound(SoundManager::fileName::YES_BTN);
}

void MenuLayer::retry() {
    buttonSound(SoundManager::fileName::YES_BTN);
    FrameLayer* question = FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::EN_NEW_GAME,
                                                      FrameLayer::fileName::WARNING);
    if (!question) return;
    question->setMessage(MessageConstants::FrameLayer::NEW_GAME);
    question->blankTitles();
    // The wipe waits in this handler; until it runs nothing is lost. It captures nothing, so it
    // does not depend on the menu still being there.
    question->setTouchEvent([] {
        // Outside a play stage there is no running time or touch count to zero.
        if (auto* game = PlayStage::current()) {
            game->setPlayTime(0);
            game->setTouchCount(0);
        }
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        SoundManager::getInstance()->stopMusic(kMusicFadeSeconds);
    });
}

void MenuLayer::openSettings() {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) {
        engine::log("MenuLayer: no scene to open the settings on");
        return;
    }
    // A z-order only compares children of one parent, so the menu's own is used only when both
    // hang on content; otherwise it is 0.
    if (SettingLayer* settings = SettingLayer::create()) {
        // Over the menu: at its z-order when they share the scene, so the later child is on top.
        content->addChild(settings, getParent() == content ? getLocalZOrder() : 0);
    }
    buttonSound(SoundManager::fileName::YES_BTN);
}

void MenuLayer::openMemo() {
    // The pad is unavailable while the menu is open: the menu gives way to it, as a player expects.
    buttonSound(SoundManager::fileName::YES_BTN);
    engine::RefPtr<MenuLayer> self(this);
    // Must come before show(): close() gives the pad its old availability back, and show() does
    // nothing while it is off. If the pad was already unavailable when the menu opened, the menu
    // still closes and no sheet appears.
    close();
    MemoManager::getInstance()->show();
}
