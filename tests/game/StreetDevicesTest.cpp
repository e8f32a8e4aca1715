// The street devices: the corn stand (from afar, its lid with the two screws, the oil spot beside it), the
// girl's suitcase, the phone box and its phone; the first game and the gingerbread hunt.
#include "FurnitureFixture.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/furniture/CornView.h"
#include "game/rooms/furniture/StreetPhone.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Sound = SoundManager::fileName;

}  // namespace

// Each test writes item and condition records, opens views by class name in the running play
// scene, taps their parts and moves the clock on. The views show those records when opened, so a
// test that changes a record by hand opens the view again before it looks.
class StreetDevicesTest : public FurnitureFixture {
protected:
    // Puts back the records that the cases of the table test below change, so several cases can
    // share one test. It leaves Corn::currentScrewFlgs alone; the case loop writes both of those
    // flags itself.
    static void forgetCornRecords() {
        for (int item : {Items::DRIVER, Items::KEY, Items::BREAD, Items::OLEO}) {
            setCell("Item.csv", item, "isGet", "0");
            setCell("Item.csv", item, "isUse", "0");
        }
        setCell("Condition.csv", Progress::YELLOW_DRAWER_CENTER_UNLOCK, "isComplate", "0");
    }
};

// Every row is a full state rather than a step from the row above: used items, drawer condition
// and screw flags go in, and the look of the stand comes out.
TEST_F(StreetDevicesTest, TheCornStandShowsTheRecordsAndTheScrewsInPlace) {
    struct Case {
        const char* what;
        std::vector<int> used;
        bool drawerOpen;
        // Input: what Corn::currentScrewFlgs is set to before the stand opens. The screws field at
        // the end is the expected look.
        bool screwsInPlace[2];
        // oilPoured is whether the oil is drawn, oilSpot whether its place takes taps. They differ
        // once the lid is off but no oil has been used: nothing is drawn there yet, though a tap
        // must already work.
        bool lid, crackOpened, girl, boy, suitcase, oilPoured, oilSpot;
        bool screws[2];
    };
    const Case cases[] = {
        {"the first visit", {}, false, {true, true}, true, false, false, false, false, false, false, {true, true}},
        {"one screw out", {}, false, {false, true}, true, false, false, false, false, false, false, {false, true}},
        {"the children are back", {Items::KEY, Items::BREAD}, false, {true, true},
         true, false, true, true, true, false, false, {true, true}},
        {"the lid is off", {Items::KEY, Items::BREAD, Items::DRIVER}, true, {false, false},
         false, true, true, true, false, false, true, {false, false}},
        {"the oil is poured: the children leave", {Items::KEY, Items::BREAD, Items::DRIVER, Items::OLEO}, true,
         {false, false}, false, true, false, false, false, true, true, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, items used in one case would still count as used in the next, and the
        // result would depend on the order of the rows.
        forgetCornRecords();
        for (int item : c.used) markUsed(item);
        if (c.drawerOpen) complete(Progress::YELLOW_DRAWER_CENTER_UNLOCK);
        // The flags are static and outlive the view, so both are written for every case, and
        // before the view opens, since the screws are shown from them.
        for (int k = 0; k < 2; ++k) Corn::currentScrewFlgs[k] = c.screwsInPlace[k];
        ObjectLayer* stand = openView("CornView");
        EXPECT_EQ(part(stand, "obj")->isVisible(), c.lid);
        // The crack and the oil are judged by opacity, not visibility: a part at opacity 0 still
        // takes touches, which lets the player tap something not drawn yet.
        EXPECT_EQ(part(stand, "break")->getOpacity(), c.crackOpened ? 255 : 0);
        EXPECT_EQ(widget(stand, "break")->isTouchEnabled(), !c.crackOpened);
        EXPECT_EQ(part(stand, "girl")->isVisible(), c.girl);
        EXPECT_EQ(part(stand, "boy")->isVisible(), c.boy);
        EXPECT_EQ(part(stand, "suitcase")->isVisible(), c.suitcase);
        EXPECT_EQ(part(stand, "oleo")->getOpacity(), c.oilPoured ? 255 : 0);
        EXPECT_EQ(widget(stand, "oleo")->isTouchEnabled(), c.oilSpot);
        EXPECT_EQ(part(stand, "1")->isVisible(), c.screws[0]);
        EXPECT_EQ(part(stand, "2")->isVisible(), c.screws[1]);
        // Takes the stand off the stack, so the next case opens a new one from its own records.
        game->removeObjectLayer();
    }
}

// Press and release are sent separately because the peek lasts only while the finger is down:
// action_ is opaque after touchBegan and transparent again after touchEnded.
TEST_F(StreetDevicesTest, HoldingTheCrackPeeksInsideUnlessTheMemoPadIsOpen) {
    ObjectLayer* stand = openView("CornView");
    engine::Node* crack = part(stand, "break");
    const engine::Vec2 at = centre(crack);
    touches().touchBegan(at);
    EXPECT_EQ(part(stand, "action_")->getOpacity(), 255);
    touches().touchEnded(at);
    EXPECT_EQ(part(stand, "action_")->getOpacity(), 0);

    // With this flag set, the same press at the same point must show nothing. The flag is static,
    // so the test sets it back to false itself at the end.
    GameManager::isTouch = true;
    touches().touchBegan(at);
    EXPECT_EQ(part(stand, "action_")->getOpacity(), 0);
    touches().touchEnded(at);
    GameManager::isTouch = false;
}

// The same tap on the street has three outcomes, chosen by the used items: nothing at first,
// CornOleo once DRIVER is used, Street2 once OLEO is used too.
TEST_F(StreetDevicesTest, TheStreetOnwardsLeadsToTheOilSpotOnceTheLidIsOffAndOnOnceTheOilIsPoured) {
    ObjectLayer* stand = openView("CornView");
    tapPart(stand, "street");
    testing_support::advance(1);
    EXPECT_EQ(topView(), "CornView") << "the stand blocks the way";
    game->removeObjectLayer();

    markUsed(Items::DRIVER);
    stand = openView("CornView");
    tapPart(stand, "street");
    testing_support::frames(1);
    EXPECT_EQ(topView(), "CornOleo");
    // Two removals, because CornOleo was opened on top of CornView and both have to go before the
    // stand is opened afresh.
    game->removeObjectLayer();
    game->removeObjectLayer();

    markUsed(Items::OLEO);
    stand = openView("CornView");
    // Reading the effects also empties the record, so the count after the tap covers that tap
    // alone.
    effectFiles();
    tapPart(stand, "street");
    EXPECT_EQ(countOf(effectFiles(), Sound::WALK_LEAVES), 1);
    // A 0.5 s curtain: the street comes in the black, 1.5 x 0.5 s in.
    testing_support::advance(0.7);
    // The change is due at 0.75 s, so the checks at 0.7 s and 0.8 s lie on either side of it.
    EXPECT_EQ(topView(), "CornView") << "behind the curtain first";
    testing_support::advance(0.1);
    EXPECT_EQ(topView(), "Street2");
}

// Nothing here sets the screw flags, so the test relies on both screws being in place at the
// start. It then follows the first screw through the close-up, the stand and a reopened close-up
// before it removes the second.
TEST_F(StreetDevicesTest, OneScrewStaysOutAcrossVisitsAndTheSecondSpendsTheDriverAndClosesTheLid) {
    markGot(Items::DRIVER);
    ObjectLayer* lid = openView("CornView");
    tapPart(lid, "obj");
    testing_support::frames(1);
    lid = game->getTopView();
    ASSERT_EQ(topView(), "Corn");
    tapPart(lid, "1");
    EXPECT_TRUE(Corn::currentScrewFlgs[0]) << "a screw needs the driver";

    hold(Items::DRIVER);
    effectFiles();
    tapPart(lid, "1");
    // The flag and the touch setting change at the tap itself, not at the end of the fade, so the
    // screw cannot be taken out twice.
    EXPECT_FALSE(Corn::currentScrewFlgs[0]);
    EXPECT_FALSE(widget(lid, "1")->isTouchEnabled());
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::SCWREW, 0.5f}}));
    // The screw fades out over 0.5 s, input held meanwhile.
    testing_support::advance(0.25);
    EXPECT_NEAR(part(lid, "1")->getOpacity(), 255 * 0.5, 1);
    // The checks stand 0.05 s before and after the 0.5 s mark, which proves the duration without
    // depending on the exact frame where the fade ends.
    testing_support::advance(0.2);      // 0.45 s
    EXPECT_GT(part(lid, "1")->getOpacity(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.1);      // 0.55 s
    EXPECT_EQ(part(lid, "1")->getOpacity(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // One screw is still in, so the driver must stay usable; only the last screw spends it.
    EXPECT_FALSE(used(Items::DRIVER));

    game->removeObjectLayer();
    EXPECT_FALSE(part(game->getTopView(), "1")->isVisible()) << "the stand from afar shows one screw";
    EXPECT_TRUE(part(game->getTopView(), "2")->isVisible());
    // A new close-up has to take the missing screw from the static flags: it starts transparent
    // and untouchable, with no fade.
    lid = openView("Corn");
    EXPECT_EQ(part(lid, "1")->getOpacity(), 0);
    EXPECT_FALSE(widget(lid, "1")->isTouchEnabled());
    EXPECT_EQ(part(lid, "2")->getOpacity(), 255);
    EXPECT_EQ(part(lid, "1")->getTag(), 1);
    EXPECT_EQ(part(lid, "2")->getTag(), 2);

    hold(Items::DRIVER);
    effects();
    tapPart(lid, "2");
    EXPECT_TRUE(used(Items::DRIVER));
    // The fanfare comes 1 s after the last screw, as the close-up leaves; taps are blocked for 1.5 s.
    testing_support::advance(0.95);
    EXPECT_EQ(topView(), "Corn");
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::SCWREW, 0.5f}}));
    testing_support::advance(0.1);
    EXPECT_EQ(topView(), "CornView") << "the lid's close-up leaves by itself 1 s after the last screw";
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::GREATE, 1.0f}}));
    testing_support::advance(0.4);      // 1.45 s
    EXPECT_FALSE(tapGetsThrough());
    testing_support::advance(0.1);
    EXPECT_TRUE(tapGetsThrough());
    // The stand was open underneath all along, so this shows that it is redrawn when the close-up
    // leaves: lid gone, crack drawn.
    EXPECT_FALSE(part(game->getTopView(), "obj")->isVisible());
    EXPECT_EQ(part(game->getTopView(), "break")->getOpacity(), 255);
}

TEST_F(StreetDevicesTest, TheOilPouredOnTheSpotLeavesBehindACurtainAndShowsOnTheStand) {
    markUsed(Items::DRIVER);
    // The stand is opened first so that CornOleo has a view to fall back to; the end of the test
    // checks that this same stand then shows the oil.
    openView("CornView");
    ObjectLayer* spot = openView("CornOleo");
    EXPECT_EQ(part(spot, "oleo")->getOpacity(), 0);
    EXPECT_FALSE(part(spot, "bread")->isVisible());
    tapPart(spot, "open");
    EXPECT_EQ(part(spot, "open")->getOpacity(), 0) << "outside the hunt the lid stays down";

    hold(Items::OLEO);
    effects();
    tapPart(spot, "open");
    // The oil is spent at the tap, before the animation has run, so the record does not wait for
    // the curtain.
    EXPECT_TRUE(used(Items::OLEO));
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::GREATE, 1.0f}}));
    testing_support::advance(0.95);
    EXPECT_LT(part(spot, "oleo")->getOpacity(), 255) << "the oil goes on over 1 s";
    testing_support::advance(0.1);
    EXPECT_EQ(part(spot, "oleo")->getOpacity(), 255);
    testing_support::advance(1.4);      // 2.45 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 2.5 s";
    testing_support::advance(0.1);
    // Input comes back at 2.5 s while the close-up stays until about 3 s, so these are two
    // separate timers.
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.4);      // 2.95 s
    EXPECT_EQ(topView(), "CornOleo") << "the curtain closes first";
    testing_support::advance(0.1);
    EXPECT_EQ(topView(), "CornView");
    EXPECT_EQ(part(game->getTopView(), "oleo")->getOpacity(), 255);
}

// The hunt is on once GAME_CLEAR is complete. The oil is marked used as well, so the test also
// shows that lifting the lid hides oil already poured.
TEST_F(StreetDevicesTest, InTheHuntTheSpotsLidLiftsOntoAGingerbreadFigure) {
    markUsed(Items::OLEO);
    complete(Progress::GAME_CLEAR);
    ObjectLayer* spot = openView("CornOleo");
    EXPECT_EQ(part(spot, "oleo")->getOpacity(), 255);
    EXPECT_FALSE(part(spot, "bread")->isVisible());
    effects();
    tapPart(spot, "open");
    EXPECT_EQ(part(spot, "open")->getOpacity(), 255);
    EXPECT_FALSE(part(spot, "oleo")->isVisible());
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::BTN_CUTE, 0.2f}}));
    ASSERT_TRUE(part(spot, "bread")->isVisible());
    tapPart(spot, "bread");
    // Leaves the pick-up time to finish before the record is read.
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(BonusListLayer::LOCATION_CORN_OLEO));

    game->removeObjectLayer();
    spot = openView("CornOleo");
    // The lid has to be lifted again in the new view, since the figure is hidden under a closed
    // lid in any case and its absence would prove nothing.
    tapPart(spot, "open");
    EXPECT_FALSE(part(spot, "bread")->isVisible()) << "found once, gone for good";
}

// The open state belongs to the view and is not recorded, so a newly opened suitcase starts shut.
TEST_F(StreetDevicesTest, TheSuitcaseOpensOnATapAndIsShutAgainNextTime) {
    ObjectLayer* suitcase = openView("StreetSuitcase");
    effectFiles();
    tapPart(suitcase, "open");
    EXPECT_EQ(part(suitcase, "open")->getOpacity(), 255);
    EXPECT_FALSE(widget(suitcase, "open")->isTouchEnabled());
    EXPECT_EQ(countOf(effectFiles(), Sound::DOOR_OPEN_LIGHT), 1);
    game->removeObjectLayer();
    suitcase = openView("StreetSuitcase");
    EXPECT_EQ(part(suitcase, "open")->getOpacity(), 0);
}

TEST_F(StreetDevicesTest, ThePhoneBoxLeadsToThePhoneWhichZoomsOntoTheCodeEntry) {
    ObjectLayer* box = openView("StreetPhoneView");
    EXPECT_EQ(part(box, "bread")->getOpacity(), 0);
    // Outside the hunt this part is transparent but still takes the tap, and here it serves as the
    // way to the phone.
    tapPart(box, "bread");
    testing_support::frames(1);
    ASSERT_EQ(topView(), "StreetPhone");

    ObjectLayer* phone = game->getTopView();
    engine::Node* face = phone->faces[0].get();
    const float before = face->getScale();
    tapPart(phone, "obj");
    // The zoom to 3 and the block take 1 s; the zoom eases in at rate 2.5.
    testing_support::advance(0.5);
    EXPECT_NEAR(face->getScale(), before + (3 - before) * easeIn(0.5, 2.5), 0.002) << "halfway through the zoom";
    EXPECT_EQ(topView(), "StreetPhone");
    testing_support::advance(0.45);
    EXPECT_LT(face->getScale(), 3);
    EXPECT_EQ(topView(), "StreetPhone");
    EXPECT_FALSE(tapGetsThrough());
    testing_support::advance(0.1);
    EXPECT_EQ(topView(), "StreetPhoneInput");
    // The zoom is undone once the code entry is open, so the phone underneath is back at its
    // normal scale.
    EXPECT_FLOAT_EQ(face->getScale(), 1.1094f);
}

TEST_F(StreetDevicesTest, InTheHuntThePhoneBoxTakesThePhoneForAGingerbreadFigure) {
    complete(Progress::GAME_CLEAR);
    ObjectLayer* box = openView("StreetPhoneView");
    EXPECT_EQ(part(box, "bread")->getOpacity(), 255);
    tapPart(box, "bread");
    // Waits longer than the 2.2 s the whole sequence takes, so a figure wrongly given without the
    // phone would have shown up by now.
    testing_support::advance(2.5);
    EXPECT_EQ(topView(), "StreetPhoneView") << "no phone, no way in";
    EXPECT_FALSE(isGot(BonusListLayer::LOCATION_STREET_PHONE));

    // The figure fades out over 1 s and waits 1 s before it is found; input is held for 2.2 s.
    hold(Items::PHONE);
    tapPart(box, "bread");
    engine::Node* figure = part(box, "bread");
    testing_support::advance(0.5);
    EXPECT_NEAR(figure->getOpacity(), 255 * 0.5, 1) << "halfway through its fade";
    testing_support::advance(0.45);     // 0.95 s
    EXPECT_GT(figure->getOpacity(), 0);
    testing_support::advance(0.1);      // 1.05 s
    EXPECT_EQ(figure->getOpacity(), 0);
    testing_support::advance(0.85);     // 1.9 s
    // The phone is spent together with the find at 2 s, not at the tap, unlike the oil at the corn
    // stand.
    EXPECT_FALSE(used(Items::PHONE));
    testing_support::advance(0.2);      // 2.1 s
    EXPECT_TRUE(used(Items::PHONE));
    EXPECT_TRUE(isGot(BonusListLayer::LOCATION_STREET_PHONE));
    EXPECT_EQ(topView(), "StreetPhoneView");
    testing_support::advance(0.05);     // 2.15 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 2.2 s";
    testing_support::advance(0.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    game->removeObjectLayer();
    box = openView("StreetPhoneView");
    // The hunt is still on, so the figure is missing now because it was found, not because the box
    // is back in its first-game state.
    EXPECT_EQ(part(box, "bread")->getOpacity(), 0);
}
