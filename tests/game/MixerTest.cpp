// The mixer and the white roller: the lid first, then the strawberry blended in, then the roller painted.
#include "InventoryFixture.h"
#include "game/framework/Mixer.h"

using testing_support::advance;
using testing_support::frames;

class MixerTest : public InventoryFixture {
protected:
    // The mixer's close-up with the lid opened by a first tap and the strawberry selected.
    Mixer* mixerReadyToBlend() {
        // The order given is the order in the bar: the mixer takes slot 1, the strawberry slot 2
        // and the roller slot 3.
        give({Items::MIXER, Items::STRAWBERRY, Items::ROLLER_WHITE});
        auto* mixer = openCloseUp<Mixer>(Items::MIXER);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(mixer, nullptr);
        // The first tap does no more than open the lid, and the read after it throws that sound
        // away, so a test starts from a silent, open mixer.
        tapNode(mixer);
        effects();
        select(Items::STRAWBERRY);
        return mixer;
    }
};

TEST_F(MixerTest, TheLidOpensBeforeTheStrawberryGoesIn) {
    startGame();
    give({Items::MIXER, Items::STRAWBERRY});
    auto* mixer = openCloseUp<Mixer>(Items::MIXER);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->getPicture(), "Mixer_close.png");
    EXPECT_FALSE(part(mixer, "open")->isVisible());
    EXPECT_FALSE(part(mixer, "complate")->isVisible());
    // Selected before the first tap on purpose: even with the right item in hand, that tap opens
    // the lid and leaves the strawberry in the bar.
    select(Items::STRAWBERRY);

    tapNode(mixer);
    EXPECT_TRUE(part(mixer, "open")->isVisible());
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f}}));
    EXPECT_FALSE(items()->isUse(Items::STRAWBERRY));
    // slots() counts from 0 while getSlotImage() and getSlotButton() count from 1, so index 1 is
    // the second slot.
    EXPECT_EQ(slots()[1], Items::STRAWBERRY);
}

TEST_F(MixerTest, AnOpenMixerWithoutTheStrawberryDoesNothing) {
    startGame();
    give({Items::MIXER, Items::KEY});
    auto* mixer = openCloseUp<Mixer>(Items::MIXER);
    tapNode(mixer);
    effects();
    // Two rounds on a lid that is already open, first with nothing selected and then with the
    // wrong item. The casts give both values one type for the list.
    for (int selected : {int(Items::NONE), int(Items::KEY)}) {
        if (selected) select(selected);
        tapNode(mixer);
        EXPECT_TRUE(effects().empty());
        EXPECT_TRUE(part(mixer, "open")->isVisible());
        EXPECT_FALSE(part(mixer, "complate")->isVisible());
    }
}

// The blend, timed from the tap: the strawberry drops in over 1 s; at 2 s the lid shuts with its sound;
// the shadow fades in from 3 s, stays 3 s, fades out; at 4 s the motor runs and the drink shows; input
// and buttons come back at 8 s.
TEST_F(MixerTest, TheStrawberryIsBlendedOnTheMixersTimeline) {
    GameScene* game = startGame();
    Mixer* mixer = mixerReadyToBlend();
    engine::Node* strawberry = part(mixer, "strawberry");
    engine::Node* open = part(mixer, "open");
    engine::Node* black = part(mixer, "black");

    tapNode(mixer);
    EXPECT_TRUE(items()->isUse(Items::STRAWBERRY));
    EXPECT_EQ(bar()->findSlot(Items::STRAWBERRY), 0);
    EXPECT_EQ(bar()->getSlotImage(1)->getPicture(), "Mixer_complate.png.png");
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(tapGetsThrough());

    advance(0.95);
    EXPECT_LT(strawberry->getOpacity(), 255) << "it drops in over 1 s";
    advance(0.1);       // 1.05 s
    EXPECT_EQ(strawberry->getOpacity(), 255);
    advance(0.9);       // 1.95 s
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(effects().empty());
    advance(0.1);       // 2.05 s
    EXPECT_FALSE(open->isVisible());
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f}}));
    advance(0.9);       // 2.95 s
    EXPECT_EQ(black->getOpacity(), 0);
    advance(0.3);       // 3.25 s: a quarter into the shadow's fade, eased in and out at rate 2
    const double eased = testing_support::easeInOut(0.25, 2);
    EXPECT_NEAR(black->getOpacity(), 255 * eased, 2);
    advance(0.7);       // 3.95 s
    EXPECT_FALSE(part(mixer, "complate")->isVisible());
    EXPECT_TRUE(effects().empty());
    advance(0.1);       // 4.05 s
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_TRUE(part(mixer, "complate")->isVisible());
    EXPECT_EQ(open->getOpacity(), 255);
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::MIXER, 0.8f}}));
    advance(2.9);       // 6.95 s: the shadow stays 3 s
    EXPECT_EQ(black->getOpacity(), 255);
    advance(0.3);       // 7.25 s: a quarter into the fade out, eased the same
    EXPECT_NEAR(black->getOpacity(), 255 * (1 - eased), 2);
    advance(0.6);       // 7.85 s
    EXPECT_GT(black->getOpacity(), 0);
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(game->getHeader()->isVisible());
    advance(0.2);       // 8.05 s
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_TRUE(game->getHeader()->isVisible());
}

TEST_F(MixerTest, ABlendedMixerReopensWithItsDrinkAndLid) {
    startGame();
    give({Items::MIXER, Items::ROLLER_WHITE});
    markUsedInMemory(Items::STRAWBERRY);
    auto* mixer = openCloseUp<Mixer>(Items::MIXER);
    EXPECT_EQ(mixer->getPicture(), "Mixer.png");
    EXPECT_TRUE(part(mixer, "complate")->isVisible());
    EXPECT_TRUE(part(mixer, "open")->isVisible());
    closeCloseUp();

    auto* roller = openCloseUp<Mixer>(Items::ROLLER_WHITE);
    EXPECT_EQ(roller->getPicture(), "RollerWhite.png");
    EXPECT_FALSE(part(roller, "complate")->isVisible());
    EXPECT_FALSE(part(roller, "open")->isVisible());
    closeCloseUp();

    // Once the roller is painted the drink is spent: the mixer shows its bar picture, lid and drink away.
    markUsedInMemory(Items::ROLLER_WHITE);
    mixer = openCloseUp<Mixer>(Items::MIXER);
    EXPECT_EQ(mixer->getPicture(), "Mixer_complate.png");
    EXPECT_FALSE(part(mixer, "complate")->isVisible());
    EXPECT_FALSE(part(mixer, "open")->isVisible());
}

TEST_F(MixerTest, TheBlendedMixerPaintsTheRollerRedEitherWayRound) {
    for (const auto& [shown, selected] : {std::pair{Items::ROLLER_WHITE, Items::MIXER},
                                          std::pair{Items::MIXER, Items::ROLLER_WHITE}}) {
        SCOPED_TRACE(shown);
        restartFresh();
        GameScene* game = startGame();
        give({Items::KEY, Items::MIXER, Items::ROLLER_WHITE});
        markUsedInMemory(Items::STRAWBERRY);
        auto* widget = openCloseUp<Mixer>(shown);
        ASSERT_NE(widget, nullptr);
        select(selected);
        EXPECT_TRUE(widget->canPaint());

        tapNode(widget);
        EXPECT_EQ(slots(), (std::array<int, 6>{Items::KEY, Items::ROLLER_RED, 0, 0, 0, 0}));
        EXPECT_TRUE(items()->isUse(Items::MIXER));
        EXPECT_TRUE(items()->isUse(Items::ROLLER_WHITE));
        EXPECT_EQ(widget->getItemType(), Items::ROLLER_RED);
        EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::INK, 1.0f}}));
        EXPECT_FALSE(game->getHeader()->isVisible());
        advance(0.95);      // the paint goes on over 1 s, input and buttons away meanwhile
        EXPECT_LT(part(widget, "red")->getOpacity(), 255);
        EXPECT_FALSE(game->getHeader()->isVisible());
        EXPECT_FALSE(tapGetsThrough());
        advance(0.1);
        EXPECT_EQ(part(widget, "red")->getOpacity(), 255);
        EXPECT_TRUE(game->getHeader()->isVisible());
        EXPECT_TRUE(tapGetsThrough());

        engine::RefPtr<engine::Node> panel(openView()->getPanel());
        closeCloseUp();
        EXPECT_FLOAT_EQ(panel->getPositionX(), bar()->getSlotButton(2)->getPositionX());
    }
}

TEST_F(MixerTest, TheRollerWaitsForTheStrawberry) {
    startGame();
    give({Items::MIXER, Items::ROLLER_WHITE});
    auto* roller = openCloseUp<Mixer>(Items::ROLLER_WHITE);
    select(Items::MIXER);
    // The right item is selected on the right close-up; the strawberry not being used yet is the
    // one condition that fails.
    EXPECT_FALSE(roller->canPaint());
    tapNode(roller);
    EXPECT_EQ(roller->getItemType(), Items::ROLLER_WHITE);
    EXPECT_FALSE(items()->isUse(Items::MIXER));
    EXPECT_TRUE(effects().empty());
}
