// The vending machine: the lamp show playing the ice machine's code on both faces that carry the lamps,
// its stop behind a close-up and its fresh start on the way back; the coin slot with its sounds, blocks
// and the reels stopping left to right on the cash machine's code, once; the bottle and the displays.
#include <cmath>
#include <set>

#include "DevicesFixture.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/devices/VendingMachine.h"
#include "game/rooms/devices/VendingMachineInsert.h"

namespace {

using Items = ItemManager;
using Sound = SoundManager::fileName;

// The show's times are checked to within 2.5 of these frames, about 0.04 s, since a lamp can only
// be seen to change on a frame.
constexpr double kFrame = 1.0 / 60;
// The lamps in lighting order. Steps begin 1.2 s apart from 0.5 s on, so the sixth begins at 6.5 s
// and goes dark at 7.5 s. The next run's first step comes at 10.5 s, and the lengths of the
// watches below are chosen around these times.
const std::vector<int> kShow = {3, 1, 2, 1, 3, 2};

// One lamp alight from `start` (seconds since the view opened) to `end`.
struct Flash {
    int lamp;
    double start;
    // The last frame on which the lamp was still seen alight, not the first dark one.
    double end;
};

}  // namespace

// The helpers judge the show by what is on screen: litLamp reads the segments' opacity on one
// frame, watch calls it frame after frame to build a list of flashes, and lampsOf and expectOneRun
// check that list for order and for timing. Times count from the start of the watch, not from the
// opening of the view, so a test that watches later has to allow for the time already run.
class RoomsVendingMachineTest : public DevicesFixture {
protected:
    // The lamp alight on the view's face (0 for none), read from the scene's own segment nodes.
    static int litLamp(ObjectLayer* view) {
        int lit = 0;
        for (int lamp = 1; lamp <= 3; ++lamp) {
            // Lamps and segments share the names 1 to 3, so a segment has to be looked up under
            // its own lamp's holder and not from the face.
            engine::Node* holder = view->find<engine::Node>(std::to_string(lamp), view->faces[0].get());
            for (int segment = 1; segment <= 3; ++segment) {
                // A segment that is still fading counts as lit, so a lamp stays alight from its
                // first segment's rise to its third segment's end.
                if (view->find<engine::Node>(std::to_string(segment), holder)->getOpacity() == 0) continue;
                EXPECT_TRUE(lit == 0 || lit == lamp) << "two lamps alight at once";
                lit = lamp;
            }
        }
        return lit;
    }
    static uint8_t segmentOpacity(ObjectLayer* view, int lamp, int segment) {
        engine::Node* holder = view->find<engine::Node>(std::to_string(lamp), view->faces[0].get());
        return view->find<engine::Node>(std::to_string(segment), holder)->getOpacity();
    }
    // Steps `seconds` of frames and lists the lamps as they light, with when (from now).
    static std::vector<Flash> watch(ObjectLayer* view, double seconds) {
        std::vector<Flash> flashes;
        int previous = 0;
        // Rounded, not cut off: a product such as 7.6 * 60 may land just under the whole number
        // and would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            testing_support::frames(1);
            const int lit = litLamp(view);
            // A flash begins when the lit lamp differs from the frame before. A lamp already
            // alight when the watch starts is therefore listed too, with its start at the first
            // frame.
            if (lit != previous && lit != 0) flashes.push_back({lit, i * kFrame, i * kFrame});
            // There is always an entry to extend: previous starts at 0, so the first lit frame has
            // just added one.
            if (lit != 0) flashes.back().end = i * kFrame;
            previous = lit;
        }
        return flashes;
    }
    static std::vector<int> lampsOf(const std::vector<Flash>& flashes) {
        std::vector<int> lamps;
        for (const Flash& flash : flashes) lamps.push_back(flash.lamp);
        return lamps;
    }
    // The timing of one run of the show, begun `offset` seconds after the watch began.
    static void expectOneRun(const std::vector<Flash>& flashes, size_t first, double offset) {
        // Stops this helper before it reads past the end of a list that is too short; the calling
        // test itself goes on.
        ASSERT_GE(flashes.size(), first + kShow.size());
        for (size_t step = 0; step < kShow.size(); ++step) {
            const Flash& flash = flashes[first + step];
            SCOPED_TRACE("step " + std::to_string(step));
            EXPECT_EQ(flash.lamp, kShow[step]);
            // For example, step 2 of a run with offset 10 is due at 10 + 0.5 + 2.4 = 12.9 s.
            EXPECT_NEAR(flash.start, offset + 0.5 + 1.2 * step, 2.5 * kFrame);
            EXPECT_NEAR(flash.end - flash.start, 1.0, 2.5 * kFrame) << "three segments, 0.2 s apart, 0.6 s each";
        }
    }
};

// --- The lamp show -------------------------------------------------------------------------------------

TEST_F(RoomsVendingMachineTest, BothFacesPlayTheIceMachineCodeEveryTenSeconds) {
    for (const char* cls : {"VendingMachine", "VendingMachineEx"}) {
        SCOPED_TRACE(cls);
        restartGame();
        ObjectLayer* view = open(game, cls);
        EXPECT_EQ(litLamp(view), 0) << "dark when it opens";
        // Long enough for two runs, the second ending at 17.5 s, and short of the third, whose
        // first lamp is due at 20.5 s.
        const std::vector<Flash> flashes = watch(view, 20.2);
        EXPECT_EQ(lampsOf(flashes), (std::vector<int>{3, 1, 2, 1, 3, 2, 3, 1, 2, 1, 3, 2}));
        expectOneRun(flashes, 0, 0);
        expectOneRun(flashes, 6, 10);
    }
}

// A lamp fills from its first segment to its third, each lit 0.2 s after the one before.
TEST_F(RoomsVendingMachineTest, ALampsSegmentsLightOneAfterAnother) {
    ObjectLayer* view = open(game, "VendingMachine");
    // Lamp 3 opens the show at 0.5 s. Each look falls 0.15 s after a segment is due: 0.65 s for
    // the first, 0.85 s for the second and 1.05 s for the third, when the first is 0.55 s into its
    // 0.6 s.
    testing_support::advance(0.5 + 0.15);
    EXPECT_GT(segmentOpacity(view, 3, 1), 0);
    EXPECT_EQ(segmentOpacity(view, 3, 2), 0);
    testing_support::advance(0.2);
    EXPECT_EQ(segmentOpacity(view, 3, 1), 255) << "held";
    EXPECT_GT(segmentOpacity(view, 3, 2), 0);
    EXPECT_EQ(segmentOpacity(view, 3, 3), 0);
    testing_support::advance(0.2);
    EXPECT_GT(segmentOpacity(view, 3, 3), 0);
    EXPECT_LT(segmentOpacity(view, 3, 1), 255) << "fading out";
}

TEST_F(RoomsVendingMachineTest, ACloseUpStopsTheShowAndComingBackStartsItFromItsFirstStep) {
    for (const char* spot : {"insert", "ex", "pocket"}) {
        SCOPED_TRACE(spot);
        restartGame();
        auto* machine = push<VendingMachine>("VendingMachine");
        // The third step runs from 2.9 s to 3.9 s, so the close-up opens while a lamp is alight
        // and has to put it out.
        testing_support::advance(3.0);
        ASSERT_EQ(litLamp(machine), 2) << "the third step is under way";

        tapOn(machine, spot);
        EXPECT_NE(topView(), "VendingMachine");
        EXPECT_EQ(litLamp(machine), 0) << "every lamp dark at once";
        // Asked separately because the lamps are also dark between two steps of a running show.
        EXPECT_FALSE(machine->getLampShow().isRunning());
        // The wait ends where a show still running would be seen: about 15 s after opening is 5 s
        // into the second run, inside its fourth step (4.1 s to 5.1 s).
        testing_support::advance(12);
        EXPECT_EQ(litLamp(machine), 0) << "nothing plays behind the close-up";

        game->removeObjectLayer();
        // Covers one whole run, dark again at 7.5 s. Offset 0 in the timing check means that the
        // 0.5 s lead-in is counted afresh from the close-up's removal.
        const std::vector<Flash> flashes = watch(machine, 7.6);
        EXPECT_EQ(lampsOf(flashes), kShow);
        expectOneRun(flashes, 0, 0);
    }
}

// The refresh runs whenever a view above goes (and on other occasions): a show under way goes on as it is.
TEST_F(RoomsVendingMachineTest, ARefreshDuringTheShowLeavesItAlone) {
    auto* machine = push<VendingMachine>("VendingMachine");
    // The second step ends at 2.7 s and the third begins at 2.9 s.
    testing_support::advance(2.8);
    ASSERT_EQ(litLamp(machine), 0) << "between the second step and the third";
    machine->loadLayer();
    machine->loadLayer();
    // The watch spans 2.8 s to 12.8 s: the steps at 2.9, 4.1, 5.3 and 6.5 s, then the next run's
    // at 10.5 and 11.7 s. A show restarted by the refresh would begin with lamp 3 instead.
    const std::vector<Flash> flashes = watch(machine, 10);
    EXPECT_EQ(lampsOf(flashes), (std::vector<int>{2, 1, 3, 2, 3, 1})) << "the rest of the run, then the next";
}

TEST_F(RoomsVendingMachineTest, TheFrontPanelsShowGoesOnBehindTheCoinSlot) {
    ObjectLayer* panel = push("VendingMachineEx");
    testing_support::advance(3.0);
    tapOn(panel, "coin");
    EXPECT_EQ(topView(), "VendingMachineInsert");
    // Unlike the machine's own view, this panel keeps its show while covered. About 4.3 s have
    // passed, inside the fourth step, which began at 4.1 s.
    testing_support::advance(1.3);
    EXPECT_EQ(litLamp(panel), 1) << "the fourth step, on time";
    back();
    // Lamp 1 is still alight here and so heads the list; the steps at 5.3 s and 6.5 s follow.
    const std::vector<Flash> flashes = watch(panel, 3);
    EXPECT_EQ(lampsOf(flashes), (std::vector<int>{1, 3, 2})) << "not started over";
}

// --- The coin slot and its reels -----------------------------------------------------------------------

TEST_F(RoomsVendingMachineTest, TheCoinGoesInWithItsSoundsAndBlocks) {
    auto* slot = push<VendingMachineInsert>("VendingMachineInsert");
    holdForgettingSounds(Items::COIN);
    tapOn(slot, "obj");
    EXPECT_TRUE(isUsed(Items::COIN)) << "spent at once";
    EXPECT_EQ(game->getItemList()->getSelectedItem(), 0);
    EXPECT_TRUE(inputIgnored());
    EXPECT_FALSE(buttonsShown());

    // The looks bracket each event: 1.15 s and 1.25 s around the coin's sound, 2.45 s and 2.55 s
    // around the hum. Each reading of the effects covers only what has sounded since the last one.
    testing_support::advance(1.15);
    EXPECT_TRUE(effects().empty());
    testing_support::advance(0.1);
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::INSERT_COIN, 1.0f}}));
    testing_support::advance(1.2);
    EXPECT_TRUE(inputIgnored());
    EXPECT_TRUE(effects().empty()) << "the machine hums from 2.5 s";
    testing_support::advance(0.1);
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::VENDING_MACHINE, 1.0f}}));
    EXPECT_FALSE(inputIgnored()) << "the shared block ends at 2.5 s";
    EXPECT_TRUE(GameInspector::blocked()) << "the reels' own block lies from 1.5 s for 7 s";

    // From 2.55 s this leads to 8.35 s, and the next step to 8.55 s, on either side of the block's
    // end at 1.5 + 7 = 8.5 s.
    testing_support::advance(8.4 - 2.6);
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(GameInspector::blocked());
    testing_support::advance(0.2);
    EXPECT_TRUE(buttonsShown()) << "back at 8.5 s";
    EXPECT_FALSE(GameInspector::blocked());
}

// The coin's picture goes in over 1.5 s; 2.5 s later each reel spins, beeping ten times in its own
// second, and stops on its character, one after another, left to right.
TEST_F(RoomsVendingMachineTest, TheReelsStopLeftToRightOnTheCashMachineCode) {
    auto* slot = push<VendingMachineInsert>("VendingMachineInsert");
    engine::Node* coin = node(slot, "action_");
    holdForgettingSounds(Items::COIN);
    tapOn(slot, "obj");
    testing_support::advance(0.5);
    EXPECT_EQ(coin->getOpacity(), 255);
    testing_support::advance(1.05);
    EXPECT_EQ(coin->getOpacity(), 0);
    effects();

    // Every step of a reel turns its visibility over, so the last change of (text, visible) is its last step.
    std::set<std::string> texts[4];
    double lastChange[4] = {};
    // Empty at first, which no recorded state can equal because each carries a shown or hidden
    // suffix. The first frame therefore always counts as a change and puts the reel's starting
    // text into its set.
    std::string previous[4];
    std::vector<float> beeps;
    // The two waits above make 30 + 63 = 93 frames, and one more has run.
    const double start = 94 * kFrame;   // the frames run since the tap
    // Seven seconds from about 1.57 s reach 8.57 s, past the last reel's stop at 7.95 s.
    for (int frame = 1; frame <= 7 * 60; ++frame) {
        testing_support::frames(1);
        const double t = start + frame * kFrame;
        for (int i = 0; i < 4; ++i) {
            engine::Text* reel = slot->getReel(i);
            const std::string state = reel->getString() + (reel->isVisible() ? "|shown" : "|hidden");
            if (state != previous[i]) {
                texts[i].insert(reel->getString());
                lastChange[i] = t;
                previous[i] = state;
            }
        }
        // Taken on every frame, so that each beep gets the time of the frame it sounded on.
        for (const auto& effect : audio->takeEffects()) {
            if (effect.file == Sound::PI) beeps.push_back(static_cast<float>(t));
        }
    }
    const char* code = "5283";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("reel " + std::to_string(i + 1));
        EXPECT_EQ(slot->getReel(i)->getString(), std::string(1, code[i]));
        EXPECT_TRUE(slot->getReel(i)->isVisible());
        // Steps are 0.05 s apart, 20 for each reel's second, counted from 0 at 4.0 s. The first
        // reel ends on step 19, at 4.95 s, and the fourth on step 79, at 7.95 s.
        EXPECT_NEAR(lastChange[i], 1.5 + 2.5 + 0.05 * (20 * (i + 1) - 1), 2.5 * kFrame);
        // The starting text and the final digit account for at most two entries, so at least two
        // other texts must have appeared.
        EXPECT_GT(texts[i].size(), 3u) << "it spun through other digits";
    }
    // Must hold before the indexing below, which reads up to beeps[39].
    ASSERT_EQ(beeps.size(), 40u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(beeps[10 * i], 4.0 + i, 2.5 * kFrame);
        EXPECT_NEAR(beeps[10 * i + 9], 4.0 + i + 0.9, 2.5 * kFrame);
    }
}

TEST_F(RoomsVendingMachineTest, TheReelsShowTheCodeFromThenOnAndSpinOnlyOnce) {
    auto* slot = push<VendingMachineInsert>("VendingMachineInsert");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slot->getReel(i)->getString(), "") << "blank before the coin";
    holdForgettingSounds(Items::CARD);
    tapOn(slot, "obj");
    EXPECT_FALSE(inputIgnored()) << "only the coin goes in";
    EXPECT_TRUE(effects().empty());

    back();
    // The record alone is set, with no spin played, so the reels of the new view must take the
    // code from it.
    markUsed(Items::COIN);
    slot = push<VendingMachineInsert>("VendingMachineInsert");
    effects();
    tapOn(slot, "obj");
    // Longer than a whole spin, which would be over at 8.5 s, so any sound of one would have been
    // caught.
    testing_support::advance(9);
    EXPECT_TRUE(effects().empty()) << "no coin, no spin";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(slot->getReel(i)->getString(), std::string(1, "5283"[i]));
        EXPECT_TRUE(slot->getReel(i)->isVisible());
    }
}

// --- The bottle and the displays -----------------------------------------------------------------------

TEST_F(RoomsVendingMachineTest, TheBottleAndTheDisplaysFollowTheCoin) {
    // The label depends on the coin alone; the bottle shows only while the coin is used and the
    // water not yet taken.
    struct Case {
        const char* name;
        bool coin, water;
        bool item, label;
    };
    const Case cases[] = {
        {"before the coin", false, false, false, false},
        {"paid", true, false, true, true},
        {"bottle taken", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartGame();
        if (c.coin) markUsed(Items::COIN);
        if (c.water) markGot(Items::WATER);
        for (const char* cls : {"VendingMachine", "VendingMachinePocket"}) {
            ObjectLayer* view = push(cls);
            EXPECT_EQ(node(view, "item")->isVisible(), c.item) << cls;
            EXPECT_EQ(node(view, "label")->isVisible(), c.label) << cls;
            back();
        }
        ObjectLayer* panel = push("VendingMachineEx");
        EXPECT_EQ(node(panel, "label")->isVisible(), c.label);
    }
}

TEST_F(RoomsVendingMachineTest, TheBottleIsTakenFromThePocket) {
    // Without the coin the bottle is hidden and there would be nothing to take.
    markUsed(Items::COIN);
    auto* machine = push<VendingMachine>("VendingMachine");
    tapOn(machine, "pocket");
    ObjectLayer* pocket = game->getTopView();
    ASSERT_EQ(topView(), "VendingMachinePocket");
    tapOn(pocket, "item");
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::WATER));
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);
    back();
    // This view was built while the bottle was still there, so the check covers its refresh on the
    // way back and not a fresh build.
    EXPECT_FALSE(node(machine, "item")->isVisible()) << "gone from the machine's pocket too";
    EXPECT_TRUE(node(machine, "label")->isVisible());
}
