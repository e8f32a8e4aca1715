// The in-game menu: what opening it does (sound, flags, veil, the places of "hint", "line" and the
// host's two pictures), each button's road, the start-again question both ways, the memo button, and
// the flags handed back when it goes, with or without its scene.
#include "game/aids/MenuLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Text.h"
#include "game/aids/MemoLayer.h"
#include "game/aids/SettingLayer.h"
#include "game/app/GameInspector.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Item.h"
#include "game/framework/FrameLayer.h"
#include "tests/game/AidsFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;
using Played = std::vector<std::pair<std::string, float>>;

// Opens the menu on a running scene and taps its buttons by name. The checks read what the taps
// leave behind: effects, host calls, overlays, the flags of the game and memo managers, and the
// current scene type. Reading effects or host calls also empties them, so many tests read once and
// drop the result just before the tap they are about.
class MenuLayerTest : public AidsFixture {
protected:
    // Opens the menu as the item bar's menu button does, over a scene of `type`.
    MenuLayer* open(SceneManager::SceneType type = SceneManager::TITLE) {
        openScene(type);
        // Set before the menu is created, because the menu switches the pad off while it is open
        // and later hands back the state it found. The log is emptied here too, so that lines from
        // building the scene are not taken for the menu's.
        MemoManager::getInstance()->setEnabled(true);
        engine::LogBook::takeNew();
        MenuLayer* menu = MenuLayer::create();
        SceneManager::getInstance()->getCurrentScene()->addChild(menu);
        // Some buttons make the menu remove itself from the scene. This extra reference keeps it
        // alive, so a test may still ask it for its parent afterwards.
        held = menu;
        return menu;
    }
    static engine::Widget* button(MenuLayer* menu, const char* name) {
        return menu->getRoot()->getChildByName<engine::Widget>(name);
    }
    // The start-again question, one frame after the tap (a frame takes no touches in its first frame).
    FrameLayer* askToStartAgain(MenuLayer* menu) {
        tapNode(button(menu, "retry"));
        frames(1);
        // From this line on the local vector hides the frames() helper, so the frame has to be run
        // before it is declared.
        std::vector<FrameLayer*> frames = layersOf<FrameLayer>();
        // Null means that the tap opened no question, so callers assert on the result before using
        // it.
        return frames.empty() ? nullptr : frames.back();
    }
    // Looks the item up again on each call, so a value set or reset elsewhere shows here. The
    // start-again tests use it as their sample of saved progress.
    static bool bellIsGot() { return Item::createWithId(1019)->isGet(); }   // any item will do
    engine::RefPtr<MenuLayer> held;
};

TEST_F(MenuLayerTest, OpeningSoundsFlagsTheMenuAndFadesTheVeilIn) {
    MenuLayer* menu = open();
    // Lines about other things are let through; a line naming the menu means that its scene file
    // did not supply a node it looks for.
    for (const std::string& line : engine::LogBook::takeNew()) {
        EXPECT_EQ(line.find(Constants::MenuLayer::NAME), std::string::npos) << "the scene file lacks a node: " << line;
    }
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
    EXPECT_TRUE(GameManager::getInstance()->isMenuOpen);
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    EXPECT_EQ(GameInspector::overlays(), std::vector<std::string>{"MenuLayer"});

    EXPECT_EQ(menu->getOpacity(), 0);
    advance(0.25);
    // The veil goes from 0 to 204 in 0.5 s at an even pace, so after 0.25 s it is at half, 102.
    // The further 0.3 s passes the end, and the value must stop at 204.
    EXPECT_NEAR(menu->getOpacity(), 102, 2);
    advance(0.3);
    EXPECT_EQ(menu->getOpacity(), 204);
    EXPECT_EQ(menu->getRoot()->getOpacity(), 255) << "the veil is the layer's fill, not its buttons";
}

TEST_F(MenuLayerTest, HintLineAndBannerAreWhereTheMenuPutsThem) {
    MenuLayer* menu = open();
    engine::Node* root = menu->getRoot();
    // The two x positions, 232 and 408, lie 88 points either side of 320. The line is hidden by
    // its opacity, while the banner is both invisible and fully transparent.
    EXPECT_FLOAT_EQ(button(menu, "hint")->getPositionX(), 232);
    EXPECT_FLOAT_EQ(root->getChildByName("line")->getPositionX(), 408);
    EXPECT_EQ(root->getChildByName("line")->getOpacity(), 0);
    EXPECT_FALSE(root->getChildByName("banner")->isVisible());
    EXPECT_EQ(root->getChildByName("banner")->getOpacity(), 0);
}

TEST_F(MenuLayerTest, TheHostsPicturesSitBelowTheButtonsAndOpenItsPages) {
    MenuLayer* menu = open();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Menu* pages = menu->getHostMenu();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getParent(), menu);
    EXPECT_EQ(pages->getLocalZOrder(), 3);
    // In a visible area of 640 by 1136 this is (320, 318). The pictures' own positions are
    // measured from here.
    EXPECT_EQ(pages->getPosition(), engine::Vec2(visible.width * 0.5f, visible.height * 0.5f - 250));

    std::vector<engine::MenuItemImage*> items;
    for (engine::Node* child : pages->getChildren()) items.push_back(dynamic_cast<engine::MenuItemImage*>(child));
    ASSERT_EQ(items.size(), 2u);
    // The pictures are told apart by child order, so swapping the order in which they are added
    // would break the checks below.
    engine::MenuItemImage* privacy = items[0];
    engine::MenuItemImage* about = items[1];
    EXPECT_EQ(privacy->getNormalPicture(), "res/yszc.png");
    EXPECT_EQ(about->getNormalPicture(), "res/cxx.png");
    EXPECT_EQ(privacy->getPosition(), engine::Vec2(0, 0));
    // This offset grows with the visible height: at 1136 it is 568 - 450 = 118, which puts this
    // picture above the first one.
    EXPECT_EQ(about->getPosition(), engine::Vec2(0, visible.height * 0.5f - 450));
    EXPECT_GT(privacy->getContentSize().width, 0) << "the picture exists";

    ASSERT_EQ(privacy->getChildrenCount(), 1u);
    // The third picture hangs from the first as its child, so its position is relative to that one
    // and it moves along with it.
    engine::Node* support = privacy->getChildren()[0];
    EXPECT_EQ(support->getPosition(), engine::Vec2(64, -80));
    EXPECT_EQ(support->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(support->getLocalZOrder(), 3);

    // Drops the calls made while opening. Each later read then holds just the call of the tap
    // before it, which also shows that neither picture triggers the other's page.
    hostCalls();
    tapNode(privacy);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"showYSZC"});
    tapNode(about);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"showcxx"});
}

TEST_F(MenuLayerTest, CloseRemovesItHandsTheFlagsBackAndAsksForAnInterstitial) {
    MenuLayer* menu = open();
    effects();
    tapNode(button(menu, "close"));
    // The menu leaves within the tap itself, with no frame run in between. The pad is available
    // again because open() had enabled it before the menu came.
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(effects(), (Played{{"se_off.mp3", 0.5f}}));
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"showIntersAd"});
    EXPECT_FALSE(GameManager::getInstance()->isMenuOpen);
    EXPECT_TRUE(MemoManager::getInstance()->isEnabled());
}

// Builds the menu by hand, since open() would enable the pad first. Closing must restore the
// earlier state, not simply switch the pad on.
TEST_F(MenuLayerTest, AnUnavailablePadStaysUnavailableAfterTheMenu) {
    openScene();
    MemoManager::getInstance()->setEnabled(false);   // as during the tutorial
    engine::RefPtr<MenuLayer> menu(MenuLayer::create());
    SceneManager::getInstance()->getCurrentScene()->addChild(menu.get());
    menu->close();
    // Drops the last reference held here before the check, so that both closing and destruction
    // have had their chance to touch the flag.
    menu = nullptr;
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
}

TEST_F(MenuLayerTest, TheHintButtonShowsTheCurrentHintOverTheMenu) {
    MenuLayer* menu = open();
    effects();
    tapNode(button(menu, "hint"));
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
    ASSERT_EQ(layersOf<HintViewLayer>().size(), 1u);
    // The hint view must lie over the menu, which stays open beneath it; the overlay list below
    // names both in that order.
    EXPECT_EQ(layersOf<HintViewLayer>()[0]->getLocalZOrder(), 120);
    EXPECT_EQ(GameInspector::overlays(), (std::vector<std::string>{"MenuLayer", "HintViewLayer"}));
}

TEST_F(MenuLayerTest, TheSettingButtonOpensTheSettingsOverTheMenu) {
    MenuLayer* menu = open();
    effects();
    tapNode(button(menu, "setting"));
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
    EXPECT_EQ(GameInspector::overlays(), (std::vector<std::string>{"MenuLayer", "SettingLayer"}));
    // A frame passes before the next tap, as with the start-again question, so that the settings
    // are ready to take touches.
    frames(1);
    tapNode(button(menu, "back"));
    // The two children are the menu and the settings. Had the tap reached the menu's back button,
    // a switch to the title would be under way.
    EXPECT_EQ(SceneManager::getInstance()->getCurrentScene()->getChildrenCount(), 2u) << "the settings take every tap";
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(MenuLayerTest, BackFadesTheMusicOutAndReturnsToTheTitle) {
    MenuLayer* menu = open(SceneManager::GAME);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    effects();
    engine::Widget* back = button(menu, "back");
    tapNode(back);
    EXPECT_FALSE(back->isTouchEnabled()) << "a second tap cannot start a second switch";
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
    // The current type changes with the tap, while the transition on screen is still running.
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::TITLE);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    // A first fade over 1 s stops the music at its ninth step, 0.8 s after the tap.
    advance(0.75);
    // The music is checked at 0.75 s and 0.85 s, on either side of the 0.8 s at which it stops.
    EXPECT_TRUE(audio->isMusicPlaying());
    advance(0.1);
    EXPECT_FALSE(audio->isMusicPlaying()) << "faded out over 1 s";
}

TEST_F(MenuLayerTest, StartAgainAsksWithThePictureMessageAndBlankTitles) {
    MenuLayer* menu = open();
    effects();
    FrameLayer* question = askToStartAgain(menu);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
    EXPECT_EQ(question->getFrameType(), FrameLayer::YES_NO);
    // The buttons and the label carry no text of their own; the wording is in the "restart"
    // picture, which has to be the visible one.
    EXPECT_EQ(question->getYesButton()->getTitleText(), "");
    EXPECT_EQ(question->getNoButton()->getTitleText(), "");
    EXPECT_EQ(question->getTextLabel()->getString(), "") << "the message is drawn as a picture";
    EXPECT_TRUE(question->getFrame()->getChildByName("restart")->isVisible());
}

TEST_F(MenuLayerTest, StartAgainAnsweredNoLeavesTheGameAsItWas) {
    MenuLayer* menu = open();
    // Progress is made first, so that a reset by mistake would have something to wipe and the
    // checks at the end would notice.
    Item::createWithId(1019)->setValue(CsvConstants::Keys::Item::IS_GET, "1");
    complete(ProgressManager::TUTORIAL_SHOWN);
    Orlun::Scene* scene = SceneManager::getInstance()->getCurrentScene();
    FrameLayer* question = askToStartAgain(menu);
    ASSERT_NE(question, nullptr);
    tapNode(question->getNoButton());
    // The question is gone as soon as the tap returns, with no frame in between, and the menu
    // below it is still a child of the same scene.
    EXPECT_TRUE(layersOf<FrameLayer>().empty());
    EXPECT_EQ(menu->getParent(), scene) << "the menu stays open";
    EXPECT_EQ(SceneManager::getInstance()->getCurrentScene(), scene);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_TRUE(bellIsGot());
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN)->isComplate());
}

TEST_F(MenuLayerTest, StartAgainAnsweredYesResetsTheGameAndReturnsToTheTitle) {
    MenuLayer* menu = open(SceneManager::GAME);
    GameScene* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
    ASSERT_NE(game, nullptr);
    // Answering yes switches to the title, which may release the game scene. This reference keeps
    // it alive so that its counters can still be read.
    engine::RefPtr<GameScene> keep(game);
    // Values other than zero, so that the zeros expected after the answer can come from the reset
    // alone.
    game->setPlayTime(500);
    game->setTouchCount(70);
    Item::createWithId(1019)->setValue(CsvConstants::Keys::Item::IS_GET, "1");
    complete(ProgressManager::TUTORIAL_SHOWN);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);

    FrameLayer* question = askToStartAgain(menu);
    ASSERT_NE(question, nullptr);
    tapNode(question->getYesButton());
    EXPECT_EQ(game->getPlayTime(), 0);
    EXPECT_EQ(game->getTouchCount(), 0);
    EXPECT_FALSE(bellIsGot());
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN)->isComplate());
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::TITLE);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    // The fade takes 1 s and starts with the answer, so 1.1 s is past its end.
    advance(1.1);
    EXPECT_FALSE(audio->isMusicPlaying());
}

// An unavailable pad ignores show(), and the menu keeps it unavailable while open. The menu
// therefore has to hand the flag back before it asks for the pad; in the other order no sheet
// would appear.
TEST_F(MenuLayerTest, TheMemoButtonGivesWayToThePad) {
    MenuLayer* menu = open();
    tapNode(button(menu, "memo"));
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuOpen);
    EXPECT_NE(MemoManager::getInstance()->getMemoLayer(), nullptr) << "the pad opened in the menu's place";
    EXPECT_TRUE(hostCalls().empty()) << "no interstitial on the way to the pad";
}

// The menu goes without its close button being used. It must still clear the menu flag, but must
// not put its remembered pad state over the choice made for the new scene.
TEST_F(MenuLayerTest, AMenuThatGoesWithItsSceneDoesNotOpenThePadOnTheNext) {
    open();
    MemoManager::getInstance()->setEnabled(true);
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    MemoManager::getInstance()->setEnabled(false);   // the new scene's own choice
    // The fixture's reference would otherwise keep the menu alive after its scene, and its
    // clean-up would not have run by the time of the checks.
    held = nullptr;
    frames(2);
    EXPECT_FALSE(GameManager::getInstance()->isMenuOpen);
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
}

TEST_F(MenuLayerTest, WithoutItsSceneFileTheMenuStillOpensAndNamesWhatIsMissing) {
    // The resources have to go before the scene and the menu are built. The log is then emptied,
    // so that complaints from opening the scene do not count as the menu's.
    loseResources();
    openScene();
    engine::LogBook::takeNew();
    engine::RefPtr<MenuLayer> menu(MenuLayer::create());
    ASSERT_NE(menu.get(), nullptr);
    const std::vector<std::string> lines = linesAbout(Constants::MenuLayer::NAME);
    for (const char* name : {"close", "back", "hint", "retry", "setting", "memo", "line", "banner"}) {
        // One line may name several nodes or just one; it is enough that each name turns up in
        // some line about the menu.
        const bool named = std::any_of(lines.begin(), lines.end(),
                                       [&](const std::string& line) { return line.find(name) != std::string::npos; });
        EXPECT_TRUE(named) << name;
    }
    // Even with none of its nodes found, the menu must go through being added and closed without
    // failing, and must still give the flag back.
    SceneManager::getInstance()->getCurrentScene()->addChild(menu.get());
    menu->close();
    EXPECT_FALSE(GameManager::getInstance()->isMenuOpen);
}

}  // namespace
