// The soft-lock explorer: no state a player can reach by playing around is a dead end. From states on
// the walkthrough it tries seeded random legal actions (taps on the visible, touchable hot spots of the
// top view or of the open close-up or notice, with or without a selected item; bar slots; back; turns),
// then checks that the rest of the game can still be played to the clear scene: the walkthrough's steps,
// each keyed by the hint that is current before it, are run from the reached state one by one, the hint
// naming the next, until the clear scene is on. A step that can no longer be played, or a hint that
// stays current after its step, is a dead end, reported with the random actions that led there. The
// menu and the memo pad are left alone: they record no progress (the menu's buttons only leave for the
// title or start a new game).
//
// The walkthrough and the hunt are the scenario scripts tests/scenarios/rooms/walkthrough.scn and
// hunt.scn, played step by step as WalkthroughFixture plays them.
//
// Code locks keep their input for the program run, and every input can always be changed, so a lock
// can never hold the game: the explorer backs out of a lock without touching it, and the steps enter
// codes from the input the walkthrough left. Between the exploring and the check the game is restarted
// on the tables it saved, as a player may close and reopen it at any moment.
#include <filesystem>
#include <random>

#include "WalkthroughFixture.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

class SoftLockExplorerTest : public WalkthroughFixture {
protected:
    void SetUp() override {
        WalkthroughFixture::SetUp();
        std::string dir = data.path();
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
        snapshot = dir + "-snapshot";
    }
    void TearDown() override {
        WalkthroughFixture::TearDown();
        fs::remove_all(snapshot);
    }

    // The tables on disk, kept aside and put back (a put-back restores the run-kept lock inputs too,
    // through the data reset that a new game runs, before the tables come back).
    void keepTables() {
        fs::remove_all(snapshot);
        fs::copy(data.path(), snapshot, fs::copy_options::recursive);
    }
    GameScene* putTablesBack() {
        ProgressManager::getInstance()->resetAllData();
        endRun();
        for (const auto& entry : fs::directory_iterator(snapshot)) {
            fs::copy(entry.path(), fs::path(data.path()) / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
        return comeBack();
    }

    // Plays step after step until the clear scene is on; "" when it is.
    std::string playToTheEnd(const Steps& steps) {
        for (int guard = 0; guard < 200 && !clearSceneIsOn(); ++guard) {
            if (std::string failure = playStep(steps); !failure.empty()) return failure;
        }
        return clearSceneIsOn() ? "" : "the clear scene never came";
    }

    // From the state of play now: explore, come back on the saved tables, play to the end. The tables
    // of the starting state are put back afterwards, so the caller goes on from there.
    void exploreFromHere(const Steps& steps, unsigned seed, int actions) {
        keepTables();
        std::mt19937 random(seed);
        std::vector<std::string> done;
        for (int i = 0; i < actions && SceneManager::getInstance()->currentSceneAs<GameScene>(); ++i) {
            done.push_back(randomAction(random));
        }
        if (!clearSceneIsOn()) {
            comeBack();
            const std::string failure = playToTheEnd(steps);
            std::string trail;
            for (const std::string& what : done) trail += "\n  " + what;
            EXPECT_EQ(failure, "") << "a dead end after these random actions (seed " << seed << "):" << trail;
        }
        putTablesBack();
    }

    // Plays `steps` from the hub and explores from the state before each hint of `startHints`.
    void exploreAlong(const Steps& steps, const std::vector<int>& startHints, int actions) {
        std::vector<int> explored;
        for (int guard = 0; guard < 200 && !clearSceneIsOn(); ++guard) {
            const int hint = currentHint();
            if (std::find(startHints.begin(), startHints.end(), hint) != startHints.end()) {
                SCOPED_TRACE("exploring from hint " + std::to_string(hint));
                exploreFromHere(steps, static_cast<unsigned>(hint), actions);
                explored.push_back(hint);
            }
            const std::string failure = playStep(steps);
            ASSERT_EQ(failure, "") << "the script itself does not play";
        }
        EXPECT_TRUE(clearSceneIsOn());
        EXPECT_EQ(explored, startHints) << "every start lies on the script's way, in its order";
    }

    fs::path snapshot;
};

TEST_F(SoftLockExplorerTest, NoDeadEndOnTheWayToTheEnding) {
    const Steps steps = readSteps("walkthrough.scn");
    ASSERT_FALSE(steps.order.empty());
    comeBack();
    // Starts spread over the game, each a few steps after the last; 3044 holds the fullest bar.
    exploreAlong(steps, {3000, 3006, 3012, 3018, 3024, 3033, 3041, 3044, 3047, 3054, 3060}, 120);
}

TEST_F(SoftLockExplorerTest, NoDeadEndInTheHunt) {
    const Steps steps = readSteps("hunt.scn");
    ASSERT_FALSE(steps.order.empty());
    // The hunt's script begins by writing the tables of a cleared game.
    GameInspector::install();
    ASSERT_EQ(runScript(steps.tables), "");
    comeBack();
    exploreAlong(steps, {3064, 3066, 3069, 3071}, 120);
}
