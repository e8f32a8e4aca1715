// The shell's dump fields: the scene, the overlays over the play area, whether input is blocked, and the
// stored settings.
#include "game/app/GameInspector.h"

#include "engine/input/TouchListener.h"
#include "game/constants/MessageConstants.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/ObjectLayer.h"
#include "tests/game/ShellFixture.h"

namespace {

using testing_support::frames;

// An overlay of a test's own, in a namespace, to show the demangled name.
namespace probe {
// Adds nothing to BaseLayer, so the tests see the base's own size and touch handling. Its name and
// namespaces are spelled out in the string the overlays test expects, so a rename or a move must
// change that string too.
class CoverLayer : public BaseLayer {};
// A view that covers the whole screen, as the opening does.
class FullView : public ObjectLayer {
public:
    ~FullView() override = default;
};
}

class GameInspectorTest : public ShellFixture {
protected:
    // Needs a running scene, since the layer goes straight onto the current one. The layer is
    // handed back so that a caller can resize it or chain a child onto it.
    static BaseLayer* addLayer(BaseLayer* layer, int z) {
        SceneManager::getInstance()->getCurrentScene()->addChild(layer, z);
        return layer;
    }
    static probe::CoverLayer* cover() {
        return engine::createAndInit<probe::CoverLayer>(engine::Color4B::TRANSPARENT_BLACK);
    }
};

TEST_F(GameInspectorTest, InstallRegistersTheShellsFields) {
    GameInspector::install();
    const engine::Value fields = engine::Inspector::collectFields();
    for (const char* key : {"scene", "overlays", "blocked", "settings"}) {
        EXPECT_NE(fields.find(key), nullptr) << key;
    }
}

// Relies on the fixture running no scene by itself: the first check must come before the first
// run().
TEST_F(GameInspectorTest, TheSceneIsNamedByItsTypeAndNullBeforeTheFirst) {
    EXPECT_TRUE(GameInspector::scene().isNull());
    for (auto type : {SceneManager::TITLE, SceneManager::GAME, SceneManager::CLEAR}) {
        run(type);
        EXPECT_EQ(GameInspector::scene(), engine::Value(SceneManager::typeName(type)));
    }
}

TEST_F(GameInspectorTest, OverlaysListTheFullScreenLayersOfTheGamesOwnKindsBottomToTop) {
    runGameAfterOpening();
    EXPECT_TRUE(GameInspector::overlays().empty());
    FrameLayer::createWithText(FrameLayer::OK_ONLY, MessageConstants::FrameLayer::EN_ITEM_MAX,
                               FrameLayer::fileName::WARNING);
    addLayer(cover(), 50)->addChild(cover());        // a layer inside another is that one's
    // Placed above the cover at 50, so it is its size of 640 by 200, not its depth, that keeps it
    // off the list.
    BaseLayer* small = addLayer(cover(), 200);
    small->setContentSize({640, 200});
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // Fills the whole 640 by 1136 screen at the highest z given here, so only its being an
    // ObjectLayer can leave it out.
    addLayer(engine::createAndInit<probe::FullView>(engine::Rect(0, 0, 640, 1136)), 300);
    const std::vector<std::string> expected = {"(anonymous namespace)::probe::CoverLayer", "FrameLayer"};
    EXPECT_EQ(GameInspector::overlays(), expected) << "blockers, partial layers and views are no overlays";
}

TEST_F(GameInspectorTest, BlockedIsTrueExactlyWhileASwallowingFullScreenLayerIsOnTop) {
    run(SceneManager::TITLE);
    // The title's own content goes first, so that what blocks below is what the test adds.
    clearContent();
    EXPECT_FALSE(GameInspector::blocked());

    GameManager::getInstance()->beginIgnoringInteractionEvents();
    EXPECT_TRUE(GameInspector::blocked());
    GameManager::getInstance()->endIgnoringInteractionEvents();
    EXPECT_FALSE(GameInspector::blocked());

    SceneManager::getInstance()->fade([] {}, 0.5f);
    EXPECT_TRUE(GameInspector::blocked());
    // The fade was given 0.5, and by 1.6 s its block must have been lifted again.
    testing_support::advance(1.6);
    EXPECT_FALSE(GameInspector::blocked());

    FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::EN_NEW_GAME, FrameLayer::fileName::WARNING);
    frames(1);
    EXPECT_TRUE(GameInspector::blocked()) << "an open frame";
    clearContent();

    BaseLayer* passing = addLayer(cover(), 0);
    passing->setSwallowTouches(false);
    EXPECT_FALSE(GameInspector::blocked()) << "a layer that lets touches through";
    BaseLayer* partial = addLayer(cover(), 1);
    // 700 is more than half of 1136, so a layer can reach over the screen's middle and still not
    // count: the size is judged as well.
    partial->setContentSize({640, 700});
    EXPECT_FALSE(GameInspector::blocked()) << "a layer that covers only part of the screen";
    clearContent();

    BaseLayer* off = addLayer(cover(), 0);
    // The layer still swallows and still covers the screen; only the disabled listeners make the
    // difference.
    for (engine::TouchListener* listener : off->getTouchListeners()) listener->setEnabled(false);
    EXPECT_FALSE(GameInspector::blocked()) << "a swallowing layer whose listener is off";
    clearContent();

    addLayer(cover(), 0);
    EXPECT_TRUE(GameInspector::blocked());
    BaseLayer* centre = addLayer(cover(), 1);
    centre->setContentSize({20, 20});
    // With its corner at (310, 558) and a side of 20 it spans x 310 to 330 and y 558 to 578,
    // around the centre (320, 568). The full cover below it stays in place, yet no longer gets the
    // touch there.
    centre->setPosition(310, 558);
    EXPECT_FALSE(GameInspector::blocked()) << "the screen's centre is what counts, and something else takes it";
}

TEST_F(GameInspectorTest, SettingsShowTheEightKeysAsStored) {
    EXPECT_TRUE(GameInspector::settings()["bgm"].isNull()) << "nothing stored before the first start";
    // The only step between the two reads, and it brings in the defaults along with the time: the
    // volumes go from null to 100.
    DataManager::getInstance()->saveTime(42);
    const engine::Value settings = GameInspector::settings();
    // Keys with nothing stored stay in the result as nulls, so the count is eight even though
    // three of them are empty below.
    EXPECT_EQ(settings.size(), 8u);
    EXPECT_EQ(settings["initialSetting"], engine::Value(true));
    EXPECT_EQ(settings["isVib"], engine::Value(true));
    EXPECT_EQ(settings["se"], engine::Value(100));
    EXPECT_EQ(settings["bgm"], engine::Value(100));
    EXPECT_EQ(settings["time"], engine::Value(42));
    EXPECT_TRUE(settings["touch"].isNull());
    EXPECT_TRUE(settings["hint"].isNull());
    EXPECT_TRUE(settings["isReview"].isNull());
}

}  // namespace
