// The hint view and the road to it: provideIncentive shows the current hint on the current scene at z
// 120, every view counts, the stored comma mark, the number, the overflow log line, the music resumed,
// the last row once every hint is obsolete, and closing (not while the memo pad is shown).
#include "game/aids/HintViewLayer.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/Hint.h"
#include "game/app/GameInspector.h"
#include "tests/game/AidsFixture.h"

namespace {

namespace Keys = CsvConstants::Keys;

// Each test starts with a scene open and an empty log, because a hint view is added to the current
// scene and several tests count or search the log lines it causes.
class HintViewLayerTest : public AidsFixture {
protected:
    void SetUp() override {
        AidsFixture::SetUp();
        openScene();
        // Drops whatever opening the scene logged, so a later look at the log finds the hint
        // view's own lines.
        engine::LogBook::takeNew();
    }
    // This is the live table, not a copy for the test: a value set through it shows in the next
    // hint asked for.
    static CsvData* hints() { return CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT); }
    // Asks for a hint as the menu's hint button does; the view it added, or null.
    static HintViewLayer* askForHint() {
        // The request hands no view back, so the view is looked up among the scene's layers. Tests
        // that ask repeatedly close each view first, which leaves one to find.
        ProgressManager::getInstance()->provideIncentive();
        std::vector<HintViewLayer*> views = layersOf<HintViewLayer>();
        return views.empty() ? nullptr : views.back();
    }
    // Asking empties the log: lines that do not match are taken too, so a second question about
    // the same steps would find nothing.
    static bool logged(const std::string& line) {
        for (const std::string& entry : engine::LogBook::takeNew()) {
            if (entry == line) return true;
        }
        return false;
    }
};

TEST_F(HintViewLayerTest, TheCurrentHintIsShownOverTheSceneWithItsNumber) {
    HintViewLayer* view = askForHint();
    ASSERT_NE(view, nullptr);
    // A log line naming the scene file means that the view looked for a node and did not find it,
    // hence none may turn up.
    for (const std::string& line : engine::LogBook::takeNew()) {
        EXPECT_EQ(line.find(Constants::HintViewLayer::NAME), std::string::npos) << "the scene file lacks a node: " << line;
    }
    EXPECT_EQ(view->getLocalZOrder(), 120);
    EXPECT_EQ(view->getNumberLabel()->getString(), "3000");
    EXPECT_EQ(view->getTextLabel()->getString(), Hint::createWithId(3000)->getHintText());
    EXPECT_FLOAT_EQ(view->getTextLabel()->getScale(), 0.95f);
    EXPECT_EQ(view->getOpacity(), 255) << "the view's own fill hides the game behind the panel";
    EXPECT_TRUE(Hint::createWithId(3000)->isOpen());
    EXPECT_EQ(GameInspector::overlays(), std::vector<std::string>{"HintViewLayer"});
}

TEST_F(HintViewLayerTest, EveryViewCountsAlsoWhenTheSameHintComesAgain) {
    DataManager* data = DataManager::getInstance();
    // Counts are compared with this starting value, so the test does not depend on what the
    // fixture's data holds.
    const int before = data->getHintCount();
    for (int shown = 1; shown <= 3; ++shown) {
        HintViewLayer* view = askForHint();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getNumberLabel()->getString(), "3000") << "the same hint each time";
        EXPECT_EQ(data->getHintCount(), before + shown);
        view->close();
    }
}

TEST_F(HintViewLayerTest, OnlyTheFirstStoredAsteriskBecomesAComma) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // The second asterisk of the first case has to survive, and in the last case "**" becomes
    // ",*": one character is replaced, not the whole run.
    const Case cases[] = {
        {"门开了*里面有东西*别急。", "门开了,里面有东西*别急。"},
        {"*开头", ",开头"},
        {"没有逗号。", "没有逗号。"},
        {"两个**连在一起", "两个,*连在一起"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The text has to be in the table before the view is asked for, since the label is filled
        // as the hint is shown. Hint 3000 stays the current one through all four cases.
        hints()->setValue("3000", Keys::Hint::TEXT, c.stored);
        HintViewLayer* view = askForHint();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getTextLabel()->getString(), c.shown);
        view->close();
    }
}

// A label 610 points wide or wider spills off the panel: logged by its hint number, shown all the same.
TEST_F(HintViewLayerTest, ALabel610PointsWideOrWiderIsLoggedByItsHintNumber) {
    // The view's own scene file with its text at size 2, found ahead of the shipped one: under fixed-width
    // metrics a Latin letter is then 1 point wide, so a label is exactly as wide as its letters are many.
    engine::FileSystem& files = engine::FileSystem::instance();
    // Read while the search paths are still the shipped ones, so the altered copy differs from the
    // real scene in the text's size alone.
    std::string scene = files.readResource(Constants::HintViewLayer::NAME);
    const std::string shippedSize = "\"fontSize\": 21";
    const size_t at = scene.find(shippedSize);
    // Without this stop, replace would be called at npos and throw, which would say less about the
    // cause.
    ASSERT_NE(at, std::string::npos) << "the text's size in " << Constants::HintViewLayer::NAME;
    scene.replace(at, shippedSize.size(), "\"fontSize\": 2");
    const std::string folder = testing::TempDir() + "hint_overflow/";
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the view loads it.
    std::ofstream(folder + Constants::HintViewLayer::NAME) << scene;
    const std::vector<std::string> shipped = files.getSearchPaths();
    // The first folder that has the file wins. The temporary one holds just this scene, so other
    // resources are still found in the shipped folders behind it.
    std::vector<std::string> paths{folder};
    paths.insert(paths.end(), shipped.begin(), shipped.end());
    files.setSearchPaths(paths);

    struct Case {
        int width;
        bool logged;
    };
    // The three widths straddle the limit: 609 letters make 609 points and stay silent, while 610
    // is already logged, so the limit itself counts as too wide.
    for (const Case& c : {Case{609, false}, Case{610, true}, Case{611, true}}) {
        SCOPED_TRACE(c.width);
        const std::string text(c.width, 'a');
        hints()->setValue("3000", Keys::Hint::TEXT, text);
        engine::LogBook::takeNew();
        HintViewLayer* view = askForHint();
        ASSERT_NE(view, nullptr);
        // Checked first, because the expected log line means something only if one letter really
        // measures one point.
        ASSERT_FLOAT_EQ(view->getTextLabel()->getContentSize().width, c.width) << "the fixture's metrics";
        EXPECT_EQ(view->getTextLabel()->getString(), text) << "shown all the same";
        EXPECT_EQ(logged("はみだし3000"), c.logged);
        view->close();
    }
    // The file system is a shared instance, so the altered scene must not stay ahead of the
    // shipped one.
    files.setSearchPaths(shipped);
}

TEST_F(HintViewLayerTest, APausedTrackPlaysOnWhenAHintIsShown) {
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    audio->pauseMusic();
    // Proves that the pause took hold; otherwise the last check would pass without the hint
    // resuming anything.
    ASSERT_FALSE(audio->isMusicPlaying());
    ASSERT_NE(askForHint(), nullptr);
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(HintViewLayerTest, WithEveryHintObsoleteTheLastRowIsShownEachTime) {
    // Every hint made obsolete by one fact: the game cleared.
    for (const std::string& id : hints()->getValues(Keys::ID)) {
        hints()->setValue(id, Keys::Hint::CONDITION_ID, "2002");
        hints()->setValue(id, Keys::Hint::CONDITION_KEY, Keys::Condition::IS_COMPLATE);
    }
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    // Taken from the table's own order, so the test holds however many hints there are.
    const std::string last = hints()->getValues(Keys::ID).back();
    const int before = DataManager::getInstance()->getHintCount();
    // Asked twice to show that the fallback row is not used up by being shown, and that each
    // showing still counts.
    for (int shown = 1; shown <= 2; ++shown) {
        HintViewLayer* view = askForHint();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getNumberLabel()->getString(), last);
        EXPECT_EQ(DataManager::getInstance()->getHintCount(), before + shown);
        view->close();
    }
}

TEST_F(HintViewLayerTest, CloseWaitsWhileTheMemoPadIsShown) {
    HintViewLayer* view = askForHint();
    ASSERT_NE(view, nullptr);
    // Closing takes the view off the scene, which may drop the last reference; this one keeps it
    // alive for the getParent check afterwards.
    engine::RefPtr<HintViewLayer> held(view);
    effects();
    // The flag alone stands in for the open memo pad; the first tap must then neither close the
    // view nor make a sound.
    GameManager::isTouch = true;
    tapNode(view->getCloseButton());
    EXPECT_EQ(view->getParent(), SceneManager::getInstance()->getCurrentScene()) << "the pad is open";
    EXPECT_TRUE(effects().empty());

    // The same tap with the flag down closes the view, so the flag was the only thing holding it.
    GameManager::isTouch = false;
    tapNode(view->getCloseButton());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{"se_off.mp3", 0.5f}}));
    EXPECT_TRUE(layersOf<HintViewLayer>().empty());
}

TEST_F(HintViewLayerTest, WithoutAPresenterAHintIsOpenedUnseen) {
    // Opening the hint and showing it are separate steps: with no presenter the first still
    // happens, while the count, which belongs to the view, stays put.
    ProgressManager::setHintPresenter(nullptr);
    const int before = DataManager::getInstance()->getHintCount();
    EXPECT_EQ(askForHint(), nullptr);
    EXPECT_TRUE(Hint::createWithId(3000)->isOpen());
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), before) << "only a view counts";
}

TEST_F(HintViewLayerTest, WithoutItsSceneFileTheHintIsStillCountedAndTheGapsNamed) {
    loseResources();
    // The scene is opened again after the resources are gone, so the rest of the test runs without
    // them. The count is then set to 4, which makes 5 the proof of exactly one view.
    openScene();
    DataManager::getInstance()->saveHintCount(4);
    engine::LogBook::takeNew();
    HintViewLayer* view = askForHint();
    ASSERT_NE(view, nullptr) << "an empty hint table still gives a view";
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 5);
    // At least four, one for each node the view needs; further lines about the same file do no
    // harm.
    EXPECT_GE(linesAbout(Constants::HintViewLayer::NAME).size(), 4u) << "panel, number, text and close";
}

}  // namespace
