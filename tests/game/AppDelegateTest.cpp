// The application delegate: a cold start, and what going to the background and coming back do with the
// tables, the play counters and the host's reminder notification.
#include "game/app/AppDelegate.h"

#include <algorithm>
#include <filesystem>

#include "engine/bridge/InProcessBridge.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Hint.h"
#include "game/host/ADFMovieReward.h"
#include "game/host/NativeLauncher.h"
#include "game/scenes/TitleScene.h"
#include "tests/game/ShellFixture.h"

namespace {

using engine::NativeArgs;

// Runs the real delegate against an in-process host that records calls, so each test can compare
// the exact calls a launch, a trip to the background or a return makes. The recording is drained
// by every look at it, so a test must discard the launch's calls before it checks a later step.
class AppDelegateTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The host's side as the desktop host offers it: every method present, every call recorded.
        auto host = std::make_unique<engine::InProcessBridge>();
        // Taken before the move below, which hands the host to the bridge registry; the raw
        // pointer serves until TearDown() installs null.
        bridge = host.get();
        for (const auto& method : NativeLauncher::HOST_METHODS) {
            bridge->registerMethod(NativeLauncher::HOST_CLASS, method.name, method.signature, nullptr);
        }
        engine::NativeBridge::install(std::move(host));
        // The delegate appends the game's folders itself.
        engine::FileSystem::instance().setSearchPaths({});
        // Off beforehand, so that finding it on after a launch proves the launch turned it on.
        engine::Device::setKeepScreenOn(false);
    }
    // The shell's own teardown comes first, while the host is still installed, so a host call made
    // during it still has a receiver. After install(nullptr) the bridge pointer must not be used.
    void TearDown() override {
        ShellFixture::TearDown();
        engine::NativeBridge::install(nullptr);
        engine::NativeExports::clear();
        ADFMovieReward::resetForTests();
    }

    // The host calls since the last look, as [method, arguments].
    std::vector<std::pair<std::string, NativeArgs>> hostCalls() {
        // takeCalls() empties the recording, so calling this and ignoring the result is how a test
        // drops earlier calls.
        std::vector<std::pair<std::string, NativeArgs>> calls;
        for (auto& call : bridge->takeCalls()) calls.emplace_back(call.method, call.args);
        return calls;
    }
    // Launches, switches to the play scene and runs one frame before looking the scene up. The
    // calls made on the way are dropped, so the next hostCalls() starts from a clean slate. The
    // launch is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value; callers check the pointer themselves.
    GameScene* launchIntoPlay() {
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        testing_support::frames(1);
        hostCalls();
        return SceneManager::getInstance()->currentSceneAs<GameScene>();
    }
    // Looks the current hint's text up in the table by its id, so the expected reminder follows
    // the shipped data instead of a copy kept here. It needs a current hint, as the pointer is
    // used unchecked.
    static std::string currentHintText() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        return CsvManager::getInstance()
            ->getCsvData(CsvConstants::FileName::HINT)
            ->getValue(hint->getId(), CsvConstants::Keys::Hint::TEXT);
    }

    // Constructed with the fixture, so before SetUp() has installed the host.
    AppDelegate app;
    engine::InProcessBridge* bridge = nullptr;
};

TEST_F(AppDelegateTest, AColdStartShowsTheTitleAtOnceAfterTheStartUpSteps) {
    engine::ContextAttributes attributes;
    // Zero first, so that the 24 below can only have been written by the delegate.
    attributes.depth = 0;
    app.initContextAttributes(attributes);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
    for (int bits : {attributes.red, attributes.green, attributes.blue, attributes.alpha}) EXPECT_EQ(bits, 8);

    ASSERT_TRUE(app.applicationDidFinishLaunching());
    auto& director = engine::Director::instance();
    // No frame has been run since the launch: the title must already be the running scene, not one
    // waiting for a transition to end.
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(director.getRunningScene(), SceneManager::getInstance()->getEngineScene());
    EXPECT_NE(SceneManager::getInstance()->currentSceneAs<TitleScene>(), nullptr);
    EXPECT_EQ(director.getDesignSize(), engine::Size(640, 1136));
    EXPECT_EQ(director.getFrameSize(), engine::Size(640, 1136)) << "no host view: the design size";
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(engine::Device::isKeepScreenOn());

    // The 38 resource folders, in the order the game looks in them.
    const std::vector<std::string> folders = {
        "res", "res/TitleScene", "res/TitleScene/Images", "res/GameScene", "res/GameScene/SettingLayer",
        "res/ClearScene", "res/ClearScene/Images", "res/GameScene/Images", "res/GameScene/Images/menu_icon/Buttons",
        "res/GameScene/Images/menu_icon/Labels", "res/GameScene/Images/number", "res/ObjectLayers",
        "res/ObjectLayers/Game", "res/ObjectLayers/Game/Images", "res/ObjectLayers/Bonus",
        "res/ObjectLayers/Bonus/Images", "res/ObjectLayers/Images", "res/ObjectLayers/View1",
        "res/ObjectLayers/View1/Images", "res/ObjectLayers/View2", "res/ObjectLayers/View2/Images",
        "res/ObjectLayers/View3", "res/ObjectLayers/View3/Images", "res/ObjectLayers/View4",
        "res/ObjectLayers/View4/Images", "res/ObjectLayers/View5", "res/ObjectLayers/View5/Images",
        "res/ObjectLayers/View6", "res/ObjectLayers/View6/Images", "res/ObjectLayers/Expansions",
        "res/ObjectLayers/Images/fusuma", "res/ObjectLayers/Bonus/Button", "res/Items", "res/Items/Images",
        "res/Images", "res/Sound", "res/Particle", "res/CsvData"};
    ASSERT_EQ(folders.size(), 38u);
    std::vector<std::string> appended;
    // The file system reports its search paths with a closing slash, while the log lines checked
    // below carry the bare names.
    for (const std::string& folder : folders) appended.push_back(folder + "/");
    EXPECT_EQ(engine::FileSystem::instance().getSearchPaths(), appended);
    std::vector<std::string> logged;
    for (const std::string& line : engine::LogBook::recent()) {
        // Keeps only lines that equal a folder name exactly, so other start-up lines do not
        // matter, but a folder missing, logged twice or out of order breaks the comparison.
        if (std::find(folders.begin(), folders.end(), line) != folders.end()) logged.push_back(line);
    }
    EXPECT_EQ(logged, folders) << "each folder logged, in order";

    EXPECT_EQ(audio->musicLog().size(), 3u) << "the sound manager preloaded its tracks";
    EXPECT_GT(TextureManager::getInstance()->getRequestedCount(), 2) << "the preload list was read after the folders";
    // The only host calls of a start are the title's: both banners hidden.
    const std::vector<std::pair<std::string, NativeArgs>> title = {{"hideHeaderBanner", {}}, {"hideFooterBanner", {}}};
    EXPECT_EQ(hostCalls(), title);
}

// The cold start compares folder names only; this looks for each listed folder on the disk.
TEST_F(AppDelegateTest, EveryFolderOfTheSearchPathShips) {
    for (const char* folder : Constants::SearchPath::LIST) {
        EXPECT_TRUE(std::filesystem::is_directory(resourceRoot + folder)) << folder;
    }
}

TEST_F(AppDelegateTest, AHostWindowKeepsItsOwnFrameSize) {
    // A size set before the launch stands for a host that already has its window. The launch must
    // not replace it with the design size of 640 by 1136.
    engine::Director::instance().setFrameSize(1080, 1920);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(engine::Director::instance().getFrameSize(), engine::Size(1080, 1920));
}

// Two rounds show that leaving and returning can be repeated: the second must overwrite the stored
// counters and again schedule a single reminder.
TEST_F(AppDelegateTest, BackgroundDuringPlayStoresTheCountersSavesAndSchedulesOneReminder) {
    GameScene* game = launchIntoPlay();
    ASSERT_NE(game, nullptr);
    const std::string hint = currentHintText();
    // With an empty text, the reminder comparison below could match without any hint having been
    // found.
    ASSERT_FALSE(hint.empty());
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The time is stored as whole seconds, cut and not rounded: 12.7 gives 12 in the first
        // round, 25.4 gives 25 in the second. The touches are 5, then 10.
        game->setPlayTime(12.7f * round);
        game->setTouchCount(5 * round);
        app.applicationDidEnterBackground();
        EXPECT_FALSE(engine::Director::instance().isAnimating());
        EXPECT_EQ(engine::Settings::instance().getInt(DataManager::TIME), static_cast<int>(12.7f * round));
        EXPECT_EQ(engine::Settings::instance().getInt(DataManager::TOUCH_COUNT), 5 * round);
        EXPECT_TRUE(engine::FileSystem::instance().exists(data.file(CsvConstants::FileName::CONDITION)));
        // The comparison is ordered: the old reminder is removed before the new one is pushed. The
        // other way round, the removal could take the new one with it.
        const std::vector<std::pair<std::string, NativeArgs>> away = {
            {"deletePush", {1}}, {"push", {hint, 8, 1}}};
        EXPECT_EQ(hostCalls(), away);

        app.applicationWillEnterForeground();
        EXPECT_TRUE(engine::Director::instance().isAnimating());
        EXPECT_TRUE(engine::LogBook::contains("App delegate"));
        // Coming back removes the reminder and schedules no other.
        const std::vector<std::pair<std::string, NativeArgs>> back = {{"deletePush", {1}}};
        EXPECT_EQ(hostCalls(), back);
    }
}

TEST_F(AppDelegateTest, AfterTheClearGoingToTheBackgroundSchedulesNothing) {
    launchIntoPlay();
    // The one difference from the play test's set-up that bears on the reminder. The removal is
    // still expected, so a reminder left from before the clear goes too.
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    app.applicationDidEnterBackground();
    const std::vector<std::pair<std::string, NativeArgs>> away = {{"deletePush", {1}}};
    EXPECT_EQ(hostCalls(), away);
}

TEST_F(AppDelegateTest, BackgroundOnTheTitleSavesTheTablesButLeavesThePlayCountersAlone) {
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    hostCalls();    // the title's banner calls
    // Values other than zero, so that a delegate storing counters without a play scene would show
    // up as a change.
    DataManager::getInstance()->saveTime(7);
    DataManager::getInstance()->saveTouchCount(3);
    CsvManager::getInstance()->setValue(CsvConstants::FileName::HINT, "3000", "isOpen", "1");     // not yet saved
    app.applicationDidEnterBackground();
    EXPECT_EQ(engine::Settings::instance().getInt(DataManager::TIME), 7);
    EXPECT_EQ(engine::Settings::instance().getInt(DataManager::TOUCH_COUNT), 3);
    // Only the number is checked here: as many calls as leaving during play makes, a removal and a
    // push.
    EXPECT_EQ(hostCalls().size(), 2u);
    // Drops the tables held in memory, so the next read has to load them again. Without this the
    // check would find the value set above and pass even if nothing had been saved.
    CsvManager::resetForTests();    // what the disk holds now
    EXPECT_EQ(CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT)->getValue("3000", "isOpen"), "1");
}

}  // namespace
