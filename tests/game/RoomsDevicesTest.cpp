// The forklift and its close-ups (the lever pulled with the broken candy cane, the cage's look-up where
// the magic hand fetches the match box), the pedal bin held open by a finger or by the dumbbell, the
// cardboard box cut open, the corner's mirror pictures and the sign painted with the red roller.
#include "DevicesFixture.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/devices/Cardboard.h"
#include "game/rooms/devices/Sign.h"
#include "game/rooms/devices/Trash.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Sound = SoundManager::fileName;
using Phase = engine::Widget::TouchEventType;
// Length of one frame at 60 frames a second. It is taken off the first wait after tapOn where a
// test needs exact positions or half-way opacities, because tapOn has already run one frame of the
// animation.
constexpr double kFrame = 1 / 60.0;

}  // namespace

// Views hide things in two ways, so there are two list helpers: one reads the visible flag, the
// other the opacity. A node can be visible at opacity 0, so a test must pick the helper that
// matches how the view hides that node.
class RoomsDevicesTest : public DevicesFixture {
protected:
    // The names among `names` whose nodes show on the view's face.
    static std::vector<std::string> shown(ObjectLayer* view, const std::vector<std::string>& names) {
        // The result keeps the order of the names passed in, and the tests compare whole vectors,
        // so an expected list must follow that same order.
        std::vector<std::string> visible;
        for (const std::string& name : names) {
            if (node(view, name.c_str())->isVisible()) visible.push_back(name);
        }
        return visible;
    }
    // Lists the names whose nodes are at full opacity. Only exactly 255 counts: a node half-way
    // through a fade, or one resting at 200 like the lowered cage in the lever's view, is left
    // out.
    static std::vector<std::string> opaque(ObjectLayer* view, const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const std::string& name : names) {
            if (node(view, name.c_str())->getOpacity() == 255) found.push_back(name);
        }
        return found;
    }
    // Press and release are separate so that a test can let time pass with the finger still down.
    // Each works out the node's centre at the moment of the call.
    static void press(engine::Node* target) { touches().touchBegan(centre(target)); }
    static void release(engine::Node* target) { touches().touchEnded(centre(target)); }
};

// --- The forklift --------------------------------------------------------------------------------------

TEST_F(RoomsDevicesTest, TheForkliftShowsTheRecords) {
    const std::vector<std::string> names = {"down", "up", "lever", "match", "broom", "peel", "open", "bread", "witch"};
    struct Case {
        const char* name;
        // The braces in the cases below fill this in order: items got, items used, progress flags,
        // and last whether the hunt is on, which is off when left out.
        Records records;
        std::vector<std::string> shown;
    };
    // Each picture hangs on a few records. In "the fork lowered" the used cane swaps "up" for
    // "down" and "lever", the match box got hides "match", and the lit candles hide "witch". Using
    // the key adds "open", and "bread" with it until the bread is got. In the hunt "bread" comes
    // back although BREAD is got, and goes once LOCATION_CAGE is among the items got.
    const Case cases[] = {
        {"fresh", {}, {"up", "match", "witch"}},
        {"the suitcase open: the witch's peel", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}, {"up", "match", "peel", "witch"}},
        {"the broom traded", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}, {"up", "match", "broom", "witch"}},
        {"match box fetched, candles lit",
         {{Items::MATCH_BOX}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}},
         {"up"}},
        {"the fork lowered", {{Items::MATCH_BOX}, {Items::BROOM, Items::CANDY_BROKEN}, {Progress::CANDLES_LIT}},
         {"down", "lever"}},
        {"the cage unlocked", {{Items::MATCH_BOX}, {Items::CANDY_BROKEN, Items::KEY}, {Progress::CANDLES_LIT}},
         {"down", "lever", "open", "bread"}},
        {"the bread taken",
         {{Items::MATCH_BOX, Items::BREAD}, {Items::CANDY_BROKEN, Items::KEY}, {Progress::CANDLES_LIT}},
         {"down", "lever", "open"}},
        {"the hunt: a gingerbread in the cage",
         {{Items::MATCH_BOX, Items::BREAD}, {Items::CANDY_BROKEN, Items::KEY}, {Progress::CANDLES_LIT}, true},
         {"down", "lever", "open", "bread"}},
        {"the hunt, the gingerbread found",
         {{Items::MATCH_BOX, Items::BREAD, BonusListLayer::LOCATION_CAGE}, {Items::CANDY_BROKEN, Items::KEY},
          {Progress::CANDLES_LIT}, true},
         {"down", "lever", "open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new game, so records from the case before cannot leak in. The
        // records are then written before the push, because the view takes its pictures from them.
        restartGame();
        write(c.records);
        ObjectLayer* forklift = push("Forklift");
        EXPECT_EQ(shown(forklift, names), c.shown);
        // The refresh runs a second time on the same view with unchanged records, which would show
        // up a picture that is toggled instead of being set from the records.
        forklift->loadLayer();
        EXPECT_EQ(shown(forklift, names), c.shown) << "a second refresh changes nothing";
    }
}

TEST_F(RoomsDevicesTest, TheForkliftsHotSpotsOpenTheirViews) {
    // With no records written the fork is still raised, so the cage leads to the look-up. Once the
    // cane has been used the same spot opens "Cage", which the lever test covers.
    const std::pair<const char*, const char*> links[] = {
        {"fork", "ForkliftLever"}, {"witch", "ForkliftWitch"}, {"cage", "ForkliftLookup"}};
    for (const auto& [spot, view] : links) {
        ObjectLayer* forklift = push("Forklift");
        tapOn(forklift, spot);
        EXPECT_EQ(topView(), view) << spot;
        // Two steps back: the first closes the view just opened, the second the forklift, so the
        // next turn pushes a new one.
        back();
        back();
    }
}

// The lever: a 1 s fade into the pulled lever, the cane's picture from 1.5 s, the raised lever gone
// from 4.5 s, the lowered cage from 5 s; the view goes 8 s after the tap, and the cage is now reached
// from the forklift in place of the look-up.
TEST_F(RoomsDevicesTest, TheCandyCanePullsTheLeverAndTheCageLeadsToTheCageAfterwards) {
    ObjectLayer* forklift = push("Forklift");
    tapOn(forklift, "cage");
    EXPECT_EQ(topView(), "ForkliftLookup") << "the fork is raised";
    back();
    tapOn(forklift, "fork");
    ObjectLayer* lever = game->getTopView();
    ASSERT_EQ(topView(), "ForkliftLever");
    engine::Node* up = node(lever, "up");
    engine::Node* pulled = node(lever, "lever");
    engine::Node* cane = node(lever, "action");
    engine::Node* face = node(lever, "face");
    // Before the pull only the raised lever is drawn. The pulled lever, the cane and the cage's
    // face are checked by opacity because the sequence fades them.
    EXPECT_EQ(opaque(lever, {"up", "lever", "action", "face"}), std::vector<std::string>{"up"});

    holdForgettingSounds(Items::KEY);
    tapOn(lever, "touch");
    EXPECT_FALSE(inputIgnored()) << "only the cane moves it";
    EXPECT_EQ(pulled->getOpacity(), 0);

    holdForgettingSounds(Items::CANDY_BROKEN);
    tapOn(lever, "touch");
    EXPECT_TRUE(isUsed(Items::CANDY_BROKEN));
    EXPECT_TRUE(inputIgnored());
    EXPECT_FALSE(buttonsShown());
    // The waits below add up from the tap, and most checks come in pairs just before and just
    // after a change: 1.45 s and 2.0 s around the cane's start at 1.5 s, 3.45 s and 3.55 s around
    // its end at 3.5 s.
    testing_support::advance(1.0);
    EXPECT_EQ(pulled->getOpacity(), 255);
    EXPECT_EQ(cane->getOpacity(), 0);
    testing_support::advance(0.45);
    EXPECT_EQ(cane->getOpacity(), 0) << "from 1.5 s";
    testing_support::advance(0.55);     // 2.0 s
    EXPECT_GT(cane->getOpacity(), 0) << "from 1.5 s";
    testing_support::advance(1.45);     // 3.45 s
    EXPECT_GT(cane->getOpacity(), 0) << "until 3.5 s";
    testing_support::advance(0.1);
    EXPECT_EQ(cane->getOpacity(), 0) << "gone again at 3.5 s";
    testing_support::advance(0.9);      // 4.45 s
    EXPECT_EQ(up->getOpacity(), 255) << "until 4.5 s";
    EXPECT_EQ(face->getOpacity(), 0);
    // This lands at 5.6 s, past both the raised lever's end at 4.5 s and the start of the cage's
    // fade at 5 s.
    testing_support::advance(1.15);
    EXPECT_EQ(up->getOpacity(), 0);
    EXPECT_GT(face->getOpacity(), 0) << "from 5 s";
    // The sum is now 7.85 s, and the 0.2 s further down takes it to 8.05 s, so the closing of the
    // view is caught between the two.
    testing_support::advance(2.25);
    EXPECT_EQ(topView(), "ForkliftLever") << "the view is still there at 7.9 s";
    EXPECT_TRUE(inputIgnored());
    testing_support::advance(0.2);
    EXPECT_EQ(topView(), "Forklift") << "gone at 8 s";
    EXPECT_FALSE(inputIgnored());
    EXPECT_TRUE(buttonsShown());

    // This is the same forklift object that was pushed at the start. It stayed under the lever's
    // view and must show the new state when it comes back on top, without being built again.
    EXPECT_TRUE(node(forklift, "down")->isVisible());
    EXPECT_FALSE(node(forklift, "up")->isVisible());
    tapOn(forklift, "cage");
    EXPECT_EQ(topView(), "Cage");
    back();
    tapOn(forklift, "fork");
    // The first lever view has closed, so the pointer is fetched again, and the nodes taken from
    // the old view must not be used from here on. The new view shows the end state at once, with
    // no animation to wait for.
    lever = game->getTopView();
    EXPECT_EQ(node(lever, "up")->getOpacity(), 0);
    EXPECT_EQ(node(lever, "lever")->getOpacity(), 255);
    EXPECT_EQ(node(lever, "face")->getOpacity(), 200) << "the cage as it is let down";
}

// The hand fades in, is held until 2 s, then fades out together with the box. The item is given
// only after that fade, so the checks at 1.95 s, 2.17 s and 2.25 s pin down the order of fade,
// gift and end of the input block.
TEST_F(RoomsDevicesTest, TheMagicHandFetchesTheMatchBox) {
    ObjectLayer* lookup = push("ForkliftLookup");
    engine::Node* box = node(lookup, "obj");
    engine::Node* hand = node(lookup, "action");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(hand->getOpacity(), 0);

    holdForgettingSounds(Items::HAND);
    tapOn(lookup, "obj");
    EXPECT_FALSE(inputIgnored()) << "a plain hand does not reach";

    holdForgettingSounds(Items::MAGIC_HAND);
    tapOn(lookup, "obj");
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::GREATE, 1.0f}}));
    EXPECT_TRUE(inputIgnored());
    testing_support::advance(1.0);
    EXPECT_EQ(hand->getOpacity(), 255);
    testing_support::advance(0.95);
    EXPECT_EQ(box->getOpacity(), 255) << "held until 2 s";
    EXPECT_FALSE(isGot(Items::MATCH_BOX));
    testing_support::advance(0.22);     // 2.17 s: both fade away over 0.2 s
    // At 2.17 s about 0.03 s of the 0.2 s fade is left, so the hand is faint but not yet at 0. A
    // gift made at the start of the fade would fail the next check.
    EXPECT_GT(hand->getOpacity(), 0);
    EXPECT_FALSE(isGot(Items::MATCH_BOX));
    EXPECT_TRUE(inputIgnored()) << "blocked for 2.2 s";
    testing_support::advance(0.08);
    EXPECT_FALSE(inputIgnored());
    EXPECT_TRUE(isGot(Items::MATCH_BOX)) << "given once both have faded, at 2.2 s";
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_EQ(box->getOpacity(), 0);
    // The item view is closed and given half a second before going back. The look-up is then built
    // anew, so the missing box comes from the record and not from the fade that has just run.
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);
    back();
    lookup = push("ForkliftLookup");
    EXPECT_FALSE(node(lookup, "obj")->isVisible());
}

// A view built before the match box was got elsewhere still shows it; the hand no longer works there.
TEST_F(RoomsDevicesTest, TheLookUpIgnoresTheMagicHandOnceTheMatchBoxIsGot) {
    ObjectLayer* lookup = push("ForkliftLookup");
    holdForgettingSounds(Items::MAGIC_HAND);
    // The record is written after the push on purpose: the box is then still on the view's face,
    // and the tap must be turned down by the record and not by a hidden node.
    markGot(Items::MATCH_BOX);
    tapOn(lookup, "obj");
    // Waiting 2.5 s goes past the 2.2 s a real fetch takes, so a sequence started by mistake would
    // have had time to show itself.
    testing_support::advance(2.5);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(node(lookup, "action")->getOpacity(), 0);
    EXPECT_EQ(game->getItemList()->getSelectedItem(), Items::MAGIC_HAND) << "still held";
}

// --- The pedal bin -------------------------------------------------------------------------------------

TEST_F(RoomsDevicesTest, TheLidIsOpenOnlyWhileThePedalIsHeld) {
    struct Case {
        const char* name;
        bool hunt;
        // Opacity expected of the cutter while the lid is up: 255 in a first playthrough, 0 in the
        // hunt, where the open bin shows no cutter.
        uint8_t cutterWhileOpen;
    };
    const Case cases[] = {{"first playthrough", false, 255}, {"the hunt", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartGame();
        if (c.hunt) startHunt();
        auto* bin = push<Trash>("Trash");
        engine::Node* lid = node(bin, "open");
        engine::Widget* cutter = widget(bin, "cutter");
        EXPECT_FALSE(bin->isLidOpen());
        EXPECT_FALSE(cutter->isTouchEnabled());

        press(lid);
        EXPECT_TRUE(bin->isLidOpen());
        // The dumbbell is asked about too, so that a lid opened by the finger is told apart from
        // one held by the weight.
        EXPECT_EQ(opaque(bin, {"open", "pedal", "dumbbell"}), (std::vector<std::string>{"open", "pedal"}));
        EXPECT_EQ(cutter->getOpacity(), c.cutterWhileOpen);
        EXPECT_FALSE(cutter->isTouchEnabled()) << "out of reach while the finger is on the pedal";
        EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_LIGHT, 0.5f}}));
        // Two seconds without a release show that the lid is tied to the touch and does not shut
        // on a timer.
        testing_support::advance(2);
        EXPECT_TRUE(bin->isLidOpen()) << "held";

        release(lid);
        EXPECT_FALSE(bin->isLidOpen());
        EXPECT_TRUE(opaque(bin, {"open", "pedal", "cutter"}).empty());
        // Only the closing sound is expected although the opening one played earlier: each reading
        // of effects() covers the sounds since the one before. Further down nothing is read
        // between press and release, so both sounds appear in one list.
        EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_CLOSE_LIGHT, 0.5f}}));

        // A finger that slides off the pedal lets it go too.
        press(lid);
        // The touch ends at a point away from the lid's centre. The lid must shut wherever the
        // finger lifts, and also when the touch is cancelled; otherwise it would stay open with
        // nobody holding it.
        touches().touchEnded({20, 220});
        EXPECT_FALSE(bin->isLidOpen());
        EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_LIGHT, 0.5f}, {Sound::DOOR_CLOSE_LIGHT, 0.5f}}));
        touches().touchBegan(centre(lid));
        touches().touchCancelled();
        EXPECT_FALSE(bin->isLidOpen());
    }
}

TEST_F(RoomsDevicesTest, TheDumbbellKeepsThePedalDownAndTheCutterCanBeTaken) {
    auto* bin = push<Trash>("Trash");
    engine::Node* lid = node(bin, "open");
    engine::Widget* cutter = widget(bin, "cutter");
    holdForgettingSounds(Items::DUMBBELL);
    press(lid);
    EXPECT_TRUE(isUsed(Items::DUMBBELL)) << "spent on the touch's first phase";
    EXPECT_TRUE(inputIgnored());
    // Once the weight is down the lid stops taking touches and the cutter starts to. The two
    // switch at the press itself, before the dumbbell has faded in.
    EXPECT_FALSE(widget(bin, "open")->isTouchEnabled());
    EXPECT_TRUE(cutter->isTouchEnabled());
    // The finger that placed the dumbbell is still down, so its release has to be ignored. The
    // empty list also shows that the press played no opening sound.
    release(lid);
    EXPECT_TRUE(effects().empty()) << "the release of that touch shuts nothing";

    testing_support::advance(0.5);
    // Over a 1 s fade the opacity moves about 4 each frame (255 / 60), so a tolerance of 8 allows
    // for nearly two frames.
    EXPECT_NEAR(node(bin, "dumbbell")->getOpacity(), 255 / 2, 8) << "half faded in at 0.5 s";
    testing_support::advance(0.45);
    EXPECT_LT(node(bin, "dumbbell")->getOpacity(), 255) << "still fading in just before 1 s";
    EXPECT_TRUE(inputIgnored()) << "blocked for 1 s";
    testing_support::advance(0.1);
    EXPECT_EQ(opaque(bin, {"dumbbell", "pedal", "open", "cutter"}),
              (std::vector<std::string>{"dumbbell", "pedal", "open", "cutter"}));
    EXPECT_FALSE(inputIgnored());
    EXPECT_TRUE(bin->isLidOpen());

    tapNode(cutter);
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::CUTTER));
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);

    back();
    // The rebuilt bin keeps the dumbbell, pedal and open lid from the used record, while the
    // cutter is gone because it has been got.
    bin = push<Trash>("Trash");
    EXPECT_EQ(opaque(bin, {"dumbbell", "pedal", "open", "cutter"}),
              (std::vector<std::string>{"dumbbell", "pedal", "open"}));
    EXPECT_FALSE(widget(bin, "cutter")->isVisible());
}

// A later visit with the dumbbell placed: the lid is open without a finger and the cutter is reachable.
TEST_F(RoomsDevicesTest, ABinRebuiltWithTheDumbbellPlacedStaysOpen) {
    markUsed(Items::DUMBBELL);
    auto* bin = push<Trash>("Trash");
    engine::Widget* cutter = widget(bin, "cutter");
    EXPECT_TRUE(bin->isLidOpen());
    EXPECT_EQ(cutter->getOpacity(), 255);
    EXPECT_TRUE(cutter->isTouchEnabled());
    // A whole press and release on a weighted lid must do nothing: it neither shuts the lid nor
    // plays a sound.
    press(node(bin, "open"));
    release(node(bin, "open"));
    EXPECT_TRUE(bin->isLidOpen());
    EXPECT_TRUE(effects().empty());
}

TEST_F(RoomsDevicesTest, TheBinAndItsCornerMirrorTheRecords) {
    struct Case {
        const char* name;
        Records records;
        // The bin is compared by full opacity and the corner by the visible flag, since the two
        // views hide their parts differently.
        std::vector<std::string> trashOpaque;   // of "dumbbell", "cutter", "open", "box_open"
        bool trashCandy;
        std::vector<std::string> cornerShown;
    };
    const std::vector<std::string> corner = {"open_box", "open", "money", "cutter", "candy", "bread", "pizzaCutter"};
    // Both views are checked against the same records so that they cannot drift apart. The cutter
    // needs the dumbbell used and goes when CUTTER is got or used: "the box cut" lists it as used
    // only and it is still hidden. The candy shows from the cut until it is got. Paying the
    // elephant swaps "pizzaCutter" for "money"; in the hunt "bread" stands there instead until
    // MONEY_2 is used too.
    const Case cases[] = {
        {"fresh", {}, {}, false, {"pizzaCutter"}},
        {"the dumbbell placed", {{}, {Items::DUMBBELL}, {}}, {"dumbbell", "cutter", "open"}, false,
         {"open", "cutter", "pizzaCutter"}},
        {"the cutter taken", {{Items::CUTTER}, {Items::DUMBBELL}, {}}, {"dumbbell", "open"}, false,
         {"open", "pizzaCutter"}},
        {"the box cut", {{}, {Items::DUMBBELL, Items::CUTTER}, {}}, {"dumbbell", "open", "box_open"}, true,
         {"open_box", "open", "candy", "pizzaCutter"}},
        {"the candy taken, the elephant paid", {{Items::CANDY}, {Items::DUMBBELL, Items::CUTTER, Items::MONEY}, {}},
         {"dumbbell", "open", "box_open"}, false, {"open_box", "open", "money"}},
        {"the hunt: the elephant holds a gingerbread",
         {{Items::CANDY}, {Items::DUMBBELL, Items::CUTTER, Items::MONEY}, {}, true},
         {"dumbbell", "open", "box_open"}, false, {"open_box", "open", "bread"}},
        {"the hunt, paid again", {{Items::CANDY}, {Items::DUMBBELL, Items::CUTTER, Items::MONEY, Items::MONEY_2}, {}, true},
         {"dumbbell", "open", "box_open"}, false, {"open_box", "open", "money"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartGame();
        write(c.records);
        ObjectLayer* bin = push("Trash");
        EXPECT_EQ(opaque(bin, {"dumbbell", "cutter", "open", "box_open"}), c.trashOpaque);
        EXPECT_EQ(node(bin, "candy")->isVisible(), c.trashCandy);
        // The bin is closed before the corner is pushed, so each view is built on its own from the
        // records.
        back();
        ObjectLayer* view = push("TrashView");
        EXPECT_EQ(shown(view, corner), c.cornerShown);
    }
}

TEST_F(RoomsDevicesTest, TheBinsAndTheCornersHotSpotsOpenTheirViews) {
    const std::pair<const char*, const char*> binLinks[] = {
        {"box_open", "Cardboard"}, {"image", "TrashImage"}, {"pizza", "PizzaCase"}};
    const std::pair<const char*, const char*> cornerLinks[] = {
        {"elephant", "Elephant"}, {"trash", "Trash"}, {"pizza", "PizzaCase"}, {"box", "Cardboard"}};
    // No records are written here, so "box_open" is not yet drawn at full opacity, and it must
    // still take the tap and open the box's view.
    for (const auto& [spot, view] : binLinks) {
        ObjectLayer* bin = push("Trash");
        tapOn(bin, spot);
        EXPECT_EQ(topView(), view) << spot;
        back();
        back();
    }
    for (const auto& [spot, view] : cornerLinks) {
        ObjectLayer* area = push("TrashView");
        tapOn(area, spot);
        EXPECT_EQ(topView(), view) << spot;
        back();
        back();
    }
}

// --- The cardboard box ---------------------------------------------------------------------------------

// The cutter fades in, runs along the tape from 1.5 s to 2.5 s (easing in at rate 2), fades out and
// goes back; at 4.5 s it is spent, the flaps come up over 0.5 s and the candy fades in over 0.3 s from
// 0.5 s after them.
TEST_F(RoomsDevicesTest, TheCutterCutsTheBoxOpenAndTheCandyAppears) {
    auto* box = push<Cardboard>("Cardboard");
    engine::Node* flaps = node(box, "open");
    engine::Node* candy = node(box, "item");
    engine::Node* cutter = node(box, "action");
    // The cut moves the cutter by (-138, 167) from start to end. It must also return to start
    // afterwards, which is checked once the item is spent.
    const engine::Vec2 start{370, 490}, end{232, 657};
    EXPECT_EQ(flaps->getOpacity(), 0);
    EXPECT_FALSE(candy->isVisible());
    EXPECT_EQ(cutter->getPosition(), start);

    holdForgettingSounds(Items::HAMMER);
    tapOn(box, "open");
    EXPECT_FALSE(inputIgnored()) << "only the cutter cuts";

    holdForgettingSounds(Items::CUTTER);
    tapOn(box, "open");
    EXPECT_TRUE(inputIgnored());
    EXPECT_TRUE(box->find<engine::Node>("obj", cutter)->isVisible());
    testing_support::advance(1.45 - kFrame);   // 1.45 s after the tap: tapOn ran the first frame
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(cutter->getPosition(), start);
    testing_support::advance(0.1);
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::CUTTER, 1.0f}}));
    testing_support::advance(0.45);     // half the cut: easing in at rate 2, a quarter of the way
    // Easing in at rate 2 squares the elapsed share: half the time gives 0.5 * 0.5 = 0.25 of the
    // way, so the cutter should be near (335.5, 531.75). A straight run would be at the middle and
    // fail.
    const engine::Vec2 quarter = start + (end - start) * 0.25f;
    EXPECT_NEAR(cutter->getPositionX(), quarter.x, 1.0);
    EXPECT_NEAR(cutter->getPositionY(), quarter.y, 1.0);
    testing_support::advance(0.55);
    EXPECT_NEAR(cutter->getPositionX(), end.x, 0.5);
    EXPECT_NEAR(cutter->getPositionY(), end.y, 0.5);
    // The sum is now 4.45 s, just short of the moment when the cutter is spent; the next 0.1 s
    // crosses it.
    testing_support::advance(1.9);
    EXPECT_FALSE(isUsed(Items::CUTTER)) << "spent at the end of the cut, 4.5 s";
    EXPECT_EQ(flaps->getOpacity(), 0);
    testing_support::advance(0.1);
    EXPECT_TRUE(isUsed(Items::CUTTER));
    EXPECT_EQ(cutter->getPosition(), start);
    // The candy is switched to visible at 4.5 s but stays at opacity 0 until its fade starts at 5
    // s, so the flag and the opacity are checked apart.
    EXPECT_TRUE(candy->isVisible());
    EXPECT_EQ(candy->getOpacity(), 0);
    testing_support::advance(0.2);      // 4.75 s
    EXPECT_NEAR(flaps->getOpacity(), 255 / 2, 8) << "the flaps half-way up";
    testing_support::advance(0.2);
    EXPECT_LT(flaps->getOpacity(), 255) << "still coming up just before 5 s";
    EXPECT_EQ(candy->getOpacity(), 0) << "until 5 s";
    testing_support::advance(0.1);
    EXPECT_EQ(flaps->getOpacity(), 255);
    testing_support::advance(0.1);      // 5.15 s
    // At 5.15 s half of the 0.3 s fade has run. The opacity moves about 14 each frame here, so the
    // tolerance of 8 is less than one frame, and the frame taken off the first wait matters.
    EXPECT_NEAR(candy->getOpacity(), 255 / 2, 8) << "the candy half faded in";
    testing_support::advance(0.1);
    EXPECT_LT(candy->getOpacity(), 255) << "still fading in just before 5.3 s";
    testing_support::advance(0.1);
    EXPECT_EQ(candy->getOpacity(), 255);
    EXPECT_TRUE(inputIgnored());
    testing_support::advance(0.2);
    EXPECT_FALSE(inputIgnored()) << "the block ends at 5.5 s";

    tapNode(candy);
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::CANDY));
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);
    back();
    // A box built after the candy is got shows the flaps up at once and no candy, so the open
    // state comes from the records and not from the animation.
    box = push<Cardboard>("Cardboard");
    EXPECT_EQ(node(box, "open")->getOpacity(), 255);
    EXPECT_FALSE(node(box, "item")->isVisible());
}

// --- The sign ------------------------------------------------------------------------------------------

TEST_F(RoomsDevicesTest, TheRedRollerPaintsTheMark) {
    // The roller fades in during the first second, makes two strokes that end at 2.5 s and 3.5 s,
    // and then the mark fades in until 5 s. Input stays blocked and the buttons hidden for the
    // whole of it.
    auto* sign = push<Sign>("Sign");
    engine::Node* mark = node(sign, "mark");
    engine::Node* roller = node(sign, "action_");
    EXPECT_EQ(mark->getOpacity(), 0);
    EXPECT_EQ(roller->getOpacity(), 0);

    holdForgettingSounds(Items::ROLLER_WHITE);
    tapOn(sign, "mark");
    EXPECT_FALSE(inputIgnored()) << "white paint does nothing";

    holdForgettingSounds(Items::ROLLER_RED);
    tapOn(sign, "mark");
    EXPECT_TRUE(isUsed(Items::ROLLER_RED));
    EXPECT_TRUE(inputIgnored());
    EXPECT_FALSE(buttonsShown());
    testing_support::advance(1.0 - kFrame);    // 1 s after the tap: tapOn ran the first frame
    EXPECT_EQ(roller->getOpacity(), 255);
    testing_support::advance(1.5);
    EXPECT_NEAR(roller->getPositionX(), 301, 0.5);
    EXPECT_NEAR(roller->getPositionY(), 635, 0.5);
    // The first stroke leaves no paint: the mark stays clear until the second one has ended.
    EXPECT_EQ(mark->getOpacity(), 0);
    testing_support::advance(0.25);     // a quarter of the second stroke: ease in-out at rate 3, a sixteenth
    // Ease in-out at rate 3 gives half the cube of twice the elapsed share in its first half: 0.5
    // * 0.5^3 = 1/16. The stroke runs by (-83, -101), so the roller should be near (295.8, 628.7).
    EXPECT_NEAR(roller->getPositionX(), 301 - 83 / 16.0, 0.5);
    EXPECT_NEAR(roller->getPositionY(), 635 - 101 / 16.0, 0.5);
    testing_support::advance(0.75);
    EXPECT_NEAR(roller->getPositionX(), 218, 0.5);
    EXPECT_NEAR(roller->getPositionY(), 534, 0.5);
    // This check falls right where the fade starts. Over 1.5 s the opacity grows by about 3 each
    // frame, so a limit of 10 allows for a few frames of rounding.
    EXPECT_LT(mark->getOpacity(), 10) << "fading in from 3.5 s";
    testing_support::advance(1.45);     // 4.95 s: the mark fades in over 1.5 s, the block lasts 5 s
    EXPECT_GT(mark->getOpacity(), 0);
    EXPECT_LT(mark->getOpacity(), 255);
    EXPECT_GT(roller->getOpacity(), 0);
    EXPECT_TRUE(inputIgnored());
    EXPECT_FALSE(buttonsShown());
    // This crosses 5 s, where the mark is full, the roller gone, and input and buttons are back
    // together.
    testing_support::advance(0.1);
    EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_EQ(roller->getOpacity(), 0);
    EXPECT_FALSE(inputIgnored());
    EXPECT_TRUE(buttonsShown());

    back();
    // The rebuilt sign has its mark at full opacity with no stroke played, so the paint lasts
    // beyond the view that made it.
    sign = push<Sign>("Sign");
    EXPECT_EQ(node(sign, "mark")->getOpacity(), 255);
}
