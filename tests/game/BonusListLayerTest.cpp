// The gingerbread counter: the count read from the table, the picture for it, hidden until the first
// clear, no touches, a find recorded and shown, the rule that spends the second magic hand in either
// order, a repeated find, and the ninth find that leads to the clear scene.
#include "game/aids/BonusListLayer.h"

#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/Item.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ItemViewLayer.h"
#include "game/aids/AidsInspector.h"
#include "game/app/GameInspector.h"
#include "tests/game/AidsFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;
namespace Keys = CsvConstants::Keys;

// Ground for the counter's tests: records are written straight into the item table and the
// progress, then counterOn opens a scene on them. Order matters, because a counter is checked
// against what the records held when its scene was opened.
class BonusListLayerTest : public AidsFixture {
protected:
    // The item manager is reset both before and after a test, each time once the base has done its
    // part, so nothing it holds passes from one test to the next.
    void SetUp() override {
        AidsFixture::SetUp();
        ItemManager::resetForTests();
    }
    void TearDown() override {
        AidsFixture::TearDown();
        ItemManager::resetForTests();
    }
    // Looked up on every call instead of being kept, so a test that restarts between its cases
    // writes to the table in use at that moment.
    static CsvData* items() { return CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM); }
    // Writes only the "isGet" cell and goes round addGinger: no sound, no view of the figure, and
    // "isUse" stays as it was. Marking eight figures this way leaves the ninth to the call under
    // test.
    static void markFound(std::initializer_list<int> ids) {
        for (int id : ids) items()->setValue(std::to_string(id), Keys::Item::IS_GET, "1");
    }
    static void clearGame() { ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR); }
    // The play scene's own counter, or a new one on a scene of another type.
    BonusListLayer* counterOn(SceneManager::SceneType type = SceneManager::TITLE) {
        Orlun::Scene* scene = openScene(type);
        // The cast gives null for a scene that is no GameScene, and the branch below then makes a
        // counter and hangs it in that scene.
        auto* game = dynamic_cast<GameScene*>(scene);
        BonusListLayer* counter = game ? game->getBonusList() : nullptr;
        if (!counter) {
            counter = BonusListLayer::create();
            scene->addChild(counter);
        }
        // Drops the sounds made while the scene opened, so a later effects() holds only what the
        // test itself caused and can be compared as an exact list.
        effects();
        return counter;
    }
    static std::string picture(BonusListLayer* counter) { return counter->getCounter()->getPicture(); }
};

TEST_F(BonusListLayerTest, TheCountIsTheFiguresMarkedGotInTheTable) {
    struct Case {
        // Written from left to right, so a later cell for the same id wins: 1101 set to "1" and
        // then "0" counts 0.
        std::vector<std::pair<int, const char*>> cells;     // id, "isGet"
        int count;
    };
    const Case cases[] = {
        {{}, 0},
        {{{1101, "1"}}, 1},
        {{{1101, "1"}, {1105, "1"}, {1109, "1"}}, 3},
        {{{1019, "1"}, {1100, "1"}}, 0},          // an item and the last id below the figures
        {{{1199, "1"}}, 1},                       // figure ids run below 1200
        {{{1200, "1"}}, 0},
        {{{1102, ""}, {1103, "true"}}, 2},        // anything but "0" reads got
        {{{1101, "1"}, {1101, "0"}}, 0},
    };
    for (const Case& c : cases) {
        // Needed before each row: the fourth expects 0 although the third has just marked three
        // figures.
        restart();
        std::string trace;
        for (const auto& [id, cell] : c.cells) {
            const std::string key = std::to_string(id);
            // A negative index means the table has no row for the id. One is added with both flags
            // "0", so the setValue below has a row to write to.
            if (items()->getIndexByID(key) < 0) items()->addValue({key, "0", "0", "ROW_" + key});
            items()->setValue(key, Keys::Item::IS_GET, cell);
            trace += std::to_string(id) + "=" + cell + " ";
        }
        SCOPED_TRACE(trace);
        // The count is static and comes from the table, so no counter layer or scene is opened
        // here.
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.count);
    }
}

TEST_F(BonusListLayerTest, TheCounterShowsOnlyOnceTheGameHasBeenCleared) {
    markFound({1101, 1102});
    BonusListLayer* before = counterOn();
    // Reading the log so far, a line with the layer's name would mean that building the counter
    // missed something in its scene file.
    for (const std::string& line : engine::LogBook::takeNew()) {
        EXPECT_EQ(line.find(Constants::BonusListLayer::NAME), std::string::npos) << "the scene file lacks a node: " << line;
    }
    EXPECT_FALSE(before->isVisible()) << "figures found, but the game not yet cleared";
    EXPECT_EQ(picture(before), "number_2.png");

    clearGame();
    // A second scene and a new counter, made after the clear was recorded. The count is still 2,
    // so only the visibility differs from the first counter.
    BonusListLayer* after = counterOn();
    EXPECT_TRUE(after->isVisible());
    EXPECT_EQ(picture(after), "number_2.png");
    EXPECT_FALSE(after->getTouchListener()->isEnabled()) << "the counter takes no touches";
    EXPECT_GT(after->getContentSize().width, 0) << "as big as its panel";
}

TEST_F(BonusListLayerTest, AFindIsRecordedSavedShownAndCounted) {
    clearGame();
    BonusListLayer* counter = counterOn();
    counter->addGinger(BonusListLayer::LOCATION_WITCH);
    // Read back through a separate Item, so the check rests on the records and not on anything the
    // counter remembers.
    Item* witch = Item::createWithId(1106);
    EXPECT_TRUE(witch->isGet());
    EXPECT_TRUE(witch->isUse()) << "a figure never enters the bar";
    // Searches the written file's text for the row's start: the id, then the got and used cells,
    // both "1". The table in memory alone would not prove a save.
    EXPECT_NE(data.read(CsvConstants::FileName::ITEM).find("1106,1,1"), std::string::npos) << "saved at once";
    EXPECT_EQ(picture(counter), "number_1.png");
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{"itemGet.mp3", 1.0f}}));
    std::vector<ItemViewLayer*> views = layersOf<ItemViewLayer>();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getItemType(), 1106);
}

TEST_F(BonusListLayerTest, ARepeatedFindShowsTheFigureAgainButCountsOnce) {
    clearGame();
    BonusListLayer* counter = counterOn();
    counter->addGinger(BonusListLayer::LOCATION_CAGE);
    // The second call marks a figure that is already marked, so the count taken from the table
    // stays 1. Its view opens all the same, and since neither view is closed, two are found below.
    counter->addGinger(BonusListLayer::LOCATION_CAGE);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(picture(counter), "number_1.png");
    EXPECT_EQ(layersOf<ItemViewLayer>().size(), 2u);
}

// The runner's "ginger ID" reports finds of the nine figures, 1101 to 1109, and no other id.
TEST_F(BonusListLayerTest, TheGingerCommandTakesTheNineFigureIdsOnly) {
    clearGame();
    counterOn(SceneManager::GAME);
    const struct {
        const char* id;
        const char* answer;
        // A running total, because the rows share one scene and its records: 1101 makes 1, 1109
        // makes 2, and the refused 1110 leaves it at 2.
        int count;
    } cases[] = {
        {"1100", "ginger: 1100 is not a figure id (1101 to 1109)", 0},
        {"1101", "", 1},
        {"1109", "", 2},
        {"1110", "ginger: 1110 is not a figure id (1101 to 1109)", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AidsInspector::ginger({c.id}), c.answer) << c.id;
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.count) << c.id;
    }
}

TEST_F(BonusListLayerTest, TheSecondMagicHandIsSpentOnceGiraffeAndIceManAreBothFound) {
    struct Case {
        std::vector<int> finds;
        const char* handUsedBefore;
        bool handUsedAfter;
    };
    // 1101 and 1103 are the pair that matters. Either order spends the hand, while one of them
    // alone, or one with another figure such as 1102, leaves it unspent.
    const Case cases[] = {
        {{1101, 1103}, "0", true},
        {{1103, 1101}, "0", true},
        {{1101}, "0", false},
        {{1103, 1102}, "0", false},
    };
    for (const Case& c : cases) {
        restart();
        ItemManager::resetForTests();
        clearGame();
        // The disk keeps the last case's finds: every case starts from none.
        for (int figure = 1101; figure <= 1109; ++figure) {
            items()->setValue(std::to_string(figure), Keys::Item::IS_GET, "0");
            items()->setValue(std::to_string(figure), Keys::Item::IS_USE, "0");
        }
        // The hand, item 1029, is marked got and not used before the play scene opens, so that it
        // stands in the bar when the finds are made.
        items()->setValue("1029", Keys::Item::IS_GET, "1");
        items()->setValue("1029", Keys::Item::IS_USE, c.handUsedBefore);
        BonusListLayer* counter = counterOn(SceneManager::GAME);   // the hand leaves the play scene's bar
        ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
        ASSERT_NE(bar, nullptr);
        std::string trace;
        for (int find : c.finds) {
            counter->addGinger(find);
            trace += std::to_string(find) + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(Item::createWithId(1029)->isUse(), c.handUsedAfter);
        // findSlot gives 0 for an item in no slot, so the record and the bar must agree: a spent
        // hand has left its slot, an unspent one still has it.
        EXPECT_EQ(bar->findSlot(1029) == 0, c.handUsedAfter);
    }
}

TEST_F(BonusListLayerTest, TheNinthFindBlocksEverythingAndGoesOnToTheClearScene) {
    clearGame();
    // Eight of the nine, all but 1109, so the single find of the cage figure below brings the
    // count to nine.
    markFound({1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108});
    BonusListLayer* counter = counterOn(SceneManager::GAME);
    GameScene* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
    ASSERT_NE(game, nullptr);
    // Holds a reference, so the pointer stays valid even when the clear scene takes over later in
    // the test.
    engine::RefPtr<GameScene> keep(game);
    // Two distinct values that can be recognised again in DataManager once the find has made the
    // play scene save them.
    game->setPlayTime(321);
    game->setTouchCount(45);
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // Forgets the calls made while the scene opened, so the list compared below holds only those
    // the ninth find causes.
    hostCalls();

    counter->addGinger(BonusListLayer::LOCATION_CAGE);
    EXPECT_EQ(picture(counter), "number_9.png");
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Held by reference because its parent is asked for after the layer has been taken out of the
    // scene.
    engine::RefPtr<engine::Node> block(GameManager::getInstance()->getTouchBlockLayer());
    EXPECT_TRUE(GameInspector::blocked());
    EXPECT_EQ(DataManager::getInstance()->getTime(), 321) << "the play scene saved its counters";
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 45);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"hideFooterBanner", "hideHeaderBanner"}));

    // The change comes 2 s after the find: at 1.9 s the play scene is still current, and at 2.1 s
    // the clear scene is, with the transition still running.
    advance(1.9);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    EXPECT_TRUE(audio->isMusicPlaying()) << "fading out over 2.5 s";
    advance(0.2);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::CLEAR);
    EXPECT_TRUE(engine::Director::instance().isInTransition());

    // Input stays blocked for 3 s from the find: still at 2.9 s, over at 3.1 s.
    advance(0.8);
    EXPECT_NE(block->getParent(), nullptr) << "2.9 s after the find";
    advance(0.2);
    EXPECT_EQ(block->getParent(), nullptr) << "3.1 s after the find";
}

TEST_F(BonusListLayerTest, WithoutItsSceneFileTheCounterStillCountsAndNamesWhatIsMissing) {
    loseResources();
    openScene();
    // Empties the log after the scene has opened without its resources, so the three lines counted
    // below come from creating the counter.
    engine::LogBook::takeNew();
    BonusListLayer* counter = BonusListLayer::create();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(linesAbout(Constants::BonusListLayer::NAME).size(), 3u) << "the file, its panel and its picture";
    EXPECT_EQ(picture(counter), "number_0.png");
}

}  // namespace
