// The play framework's dump fields and script commands: what they read, what they write, and the reasons
// they give when they cannot run.
#include "PlayFixture.h"
#include "engine/platform/Settings.h"
#include "game/constants/CsvConstants.h"
#include "game/framework/ItemListLayer.h"
#include "game/scenes/PlayInspector.h"

namespace {

using Args = std::vector<std::string>;
namespace Keys = CsvConstants::Keys;

// The parse result is dereferenced unchecked, so each literal passed in has to be valid JSON.
engine::Value parsed(const char* json) { return *engine::Value::parse(json); }

}  // namespace

class PlayInspectorTest : public PlayFixture {};

TEST_F(PlayInspectorTest, PlaySceneFieldsAreNullOutsideThePlayScene) {
    run(SceneManager::TITLE);
    EXPECT_TRUE(PlayInspector::views().isNull());
    EXPECT_TRUE(PlayInspector::face().isNull());
    EXPECT_TRUE(PlayInspector::buttons().isNull());
    EXPECT_TRUE(PlayInspector::inventory().isNull());
    // Unlike the four fields above, the play time has a value outside play: it falls back to what
    // DataManager holds, so the 42 saved here comes back.
    DataManager::getInstance()->saveTime(42);
    EXPECT_EQ(PlayInspector::playTime(), engine::Value(42)) << "the stored time outside play";
}

TEST_F(PlayInspectorTest, FieldsFollowThePlayScene) {
    PlayInspector::install();
    GameScene* game = runReturningGame();
    open(game, "PlayTestView");
    game->getItemList()->addItem(ItemManager::COIN, false);
    game->getItemList()->addItem(ItemManager::KEY, false);
    // The key is marked used in the record while it stays in its slot. That separates two fields
    // below: inventory reads the bar and still lists 1014, whereas items reads the records and
    // lists 1014 under both got and used.
    setCell(CsvConstants::FileName::ITEM, ItemManager::KEY, Keys::Item::IS_USE, "1");
    game->setPlayTime(3.14159f);

    EXPECT_EQ(PlayInspector::views(), parsed(R"(["HomeLayer", "PlayTestView"])"));
    EXPECT_EQ(PlayInspector::face(), engine::Value(0));
    EXPECT_EQ(PlayInspector::buttons(),
              parsed(R"({"back": true, "left": false, "right": false, "header": true, "footer": true})"));
    // The list has a fixed length of six, with 0 for an empty slot. Items fill it in the order
    // they were added, coin (1007) and then key (1014).
    EXPECT_EQ(PlayInspector::inventory(), parsed(R"({"slots": [1007, 1014, 0, 0, 0, 0], "selected": 0})"));
    EXPECT_EQ(PlayInspector::items(), parsed(R"({"got": [1007, 1014], "used": [1014]})"));
    // Nothing in this test completes a condition, so 2001 is already complete once the returning
    // player's scene is running.
    EXPECT_EQ(PlayInspector::conditions(), parsed("[2001]"));
    // The dump rounds to three decimals: 3.14159 becomes 3.142, where cutting off would give
    // 3.141.
    EXPECT_EQ(PlayInspector::playTime(), engine::Value(3.142));
    EXPECT_TRUE(PlayInspector::hint().isNumber());
    EXPECT_EQ(engine::Inspector::nodesRoot(), game->getTopView()) << "the dump's nodes are the top view's";
}

TEST_F(PlayInspectorTest, CommandsChangeWhatTheyName) {
    GameScene* game = runReturningGame();
    // A command returns an empty string when it worked and the reason when it did not. The order
    // matters here, because tapItem needs the item to be in a slot already.
    EXPECT_EQ(PlayInspector::giveItem({"1011"}), "");
    EXPECT_EQ(game->getItemList()->findSlot(ItemManager::FORK), 1);
    EXPECT_EQ(PlayInspector::tapItem({"1011"}), "");
    EXPECT_EQ(game->getItemList()->getSelectedItem(), ItemManager::FORK);
    EXPECT_EQ(PlayInspector::openView({"PlayTestView"}), "");
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "PlayTestView"}));

    EXPECT_EQ(PlayInspector::setCell({"condition", "2030", "isComplate", "1"}), "");
    // The kind of value is taken from the text: "40" is read back below as an integer and "false"
    // as a boolean.
    EXPECT_EQ(PlayInspector::setSetting({"se", "40"}), "");
    EXPECT_EQ(PlayInspector::setSetting({"isVib", "false"}), "");
    restartPlay();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::POST_UNLOCK)->isComplate())
        << "set saves the tables";
    EXPECT_EQ(engine::Settings::instance().getInt("se"), 40);
    EXPECT_FALSE(engine::Settings::instance().getBool("isVib"));
}

TEST_F(PlayInspectorTest, CommandsSayWhyTheyCannotRun) {
    // The setCell rows follow its checks inward: number of arguments, table name, row, column. For
    // tapItem an ID that is not a number counts as wrong usage. "4x" shows that a setting has to
    // be an integer to its last character, since a leading 4 is not enough.
    const struct {
        std::string (*command)(const Args&);
        Args args;
        const char* reason;
    } cases[] = {
        {PlayInspector::tapItem, {"x"}, "usage: item ID"},
        {PlayInspector::tapItem, {"1011"}, "no inventory slot holds item 1011"},
        {PlayInspector::giveItem, {}, "usage: give ID"},
        {PlayInspector::openView, {"NoSuchView"}, "no view class 'NoSuchView' in the view catalogue"},
        {PlayInspector::setCell, {"item", "1001", "isGet"}, "usage: set item|condition|hint ID COLUMN VALUE"},
        {PlayInspector::setCell, {"items", "1001", "isGet", "1"},
         "set: the table is item, condition or hint, not 'items'"},
        {PlayInspector::setCell, {"item", "9999", "isGet", "1"}, "set: Item.csv has no row 9999"},
        {PlayInspector::setCell, {"hint", "3000", "isOpened", "1"}, "set: Hint_1.0.0.csv has no column isOpened"},
        {PlayInspector::setSetting, {"volume", "3"}, "setting: no settings key 'volume'"},
        {PlayInspector::setSetting, {"se", "loud"}, "setting: the value is true, false or an integer, not 'loud'"},
        {PlayInspector::setSetting, {"se", "4x"}, "setting: the value is true, false or an integer, not '4x'"},
    };
    runReturningGame();
    for (const auto& c : cases) EXPECT_EQ(c.command(c.args), c.reason);

    // These arguments are well formed and the first succeeds in the play scene, so the refusal
    // comes from the current scene alone.
    run(SceneManager::TITLE);
    EXPECT_EQ(PlayInspector::openView({"PlayTestView"}), "the play scene is not the current scene");
    EXPECT_EQ(PlayInspector::giveItem({"1011"}), "the play scene is not the current scene");
}
