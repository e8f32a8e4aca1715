// The cash machine's keypad: the screen's words at opening, the card going into the slot, keys that wait
// for the card, a wrong entry of four that stays, the fifth key's rejection and the prompt after it.
#include "LockFixture.h"
#include "game/rooms/locks/AtmInputTop.h"

class AtmInputTopTest : public LockFixture {
protected:
    AtmInputTop* openKeypad() {
        auto* keypad = dynamic_cast<AtmInputTop*>(openLock("AtmInputTop"));
        EXPECT_NE(keypad, nullptr);
        return keypad;
    }
    // The keypad with the card in, its opening and the card's way in over.
    AtmInputTop* openWithCard() {
        markUsedInMemory(ItemManager::CARD);
        AtmInputTop* keypad = openKeypad();
        testing_support::advance(0.45);
        return keypad;
    }
    std::string screen() const { return partAs<engine::Text>("label")->getString(); }
    // Runs frames for about `seconds` (as advance does) and counts the screen's blinks begun meanwhile:
    // each time it goes dim after being lit.
    int blinksOver(double seconds) {
        int blinks = 0;
        for (int frame = static_cast<int>(seconds * 60 + 0.5); frame > 0; --frame) {
            const bool wasLit = partAs<engine::Text>("label")->getOpacity() >= 60;
            testing_support::frames(1);
            if (wasLit && partAs<engine::Text>("label")->getOpacity() < 60) ++blinks;
        }
        return blinks;
    }
};

TEST_F(AtmInputTopTest, TheScreenAsksForTheCardUntilItIsInAndBlinksTwiceAsTheKeypadOpens) {
    const struct {
        bool cardUsed;
        const char* words;
    } cases[] = {{false, AtmInputTop::INSERT_CARD}, {true, AtmInputTop::INPUT_PASSWORD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        startGame();
        if (c.cardUsed) markUsedInMemory(ItemManager::CARD);
        openKeypad();
        EXPECT_EQ(screen(), c.words);
        EXPECT_EQ(AtmInputTop::currentPasswords, "");
        testing_support::advance(0.1);
        EXPECT_LT(partAs<engine::Text>("label")->getOpacity(), 60) << "blinking";
        EXPECT_FALSE(tapGetsThrough()) << "input waits for the blinks";
        testing_support::advance(0.27);
        EXPECT_FALSE(tapGetsThrough()) << "the two blinks take 0.4 s";
        testing_support::advance(0.06);
        EXPECT_EQ(partAs<engine::Text>("label")->getOpacity(), 255);
        EXPECT_TRUE(tapGetsThrough());
    }
}

TEST_F(AtmInputTopTest, KeysDoNothingBeforeTheCardIsIn) {
    openKeypad();
    testing_support::advance(0.45);
    tapAll({"5", "2"});
    EXPECT_EQ(screen(), AtmInputTop::INSERT_CARD);
    EXPECT_EQ(AtmInputTop::currentPasswords, "");
    EXPECT_TRUE(effectFiles().empty());
}

// With the card selected, the slot takes it: the card picture fades in over 1 s, waits 0.5 s, slides
// into the slot in 1 s (ease in-out at rate 2), waits 0.2 s, and only then does the screen ask for the
// code, blinking three times.
TEST_F(AtmInputTopTest, TheSlotTakesTheSelectedCardAndThenTheScreenAsksForTheCode) {
    openKeypad();
    testing_support::advance(0.45);
    tapPart("card");
    EXPECT_FALSE(isUsed(ItemManager::CARD)) << "no card selected: the slot ignores the tap";

    holdByTap(ItemManager::CARD);
    engine::Node* card = part("action");
    const engine::Vec2 from = card->getPosition();
    const engine::Vec2 slot{35, 467};
    ASSERT_GT(from.distance(slot), 100) << "the card starts well away from the slot";
    tapPart("card");
    EXPECT_TRUE(isUsed(ItemManager::CARD));
    EXPECT_EQ(ItemManager::getInstance()->getItemListLayer()->findSlot(ItemManager::CARD), 0);
    EXPECT_FALSE(game->getFooter()->isVisible());
    testing_support::advance(1.0);
    EXPECT_EQ(card->getOpacity(), 255);
    EXPECT_EQ(card->getPosition(), from) << "still until 1.5 s";
    testing_support::advance(0.75);     // a quarter of the slide: ease in-out at rate 2 has gone an eighth
    const engine::Vec2 eighth = from + (slot - from) * 0.125f;
    EXPECT_NEAR(card->getPositionX(), eighth.x, 1.0);
    EXPECT_NEAR(card->getPositionY(), eighth.y, 1.0);
    testing_support::advance(0.85);
    EXPECT_EQ(card->getPosition(), slot) << "in the slot from 2.5 s";
    testing_support::frames(4);         // 2.67 s: the card rests in the slot until 2.7 s
    EXPECT_EQ(screen(), AtmInputTop::INSERT_CARD);
    int blinks = blinksOver(0.07);
    EXPECT_EQ(screen(), AtmInputTop::INPUT_PASSWORD);
    blinks += blinksOver(0.4);          // 3.13 s
    EXPECT_FALSE(game->getFooter()->isVisible()) << "the card's way in hides the buttons for 3.2 s";
    EXPECT_FALSE(tapGetsThrough());
    blinks += blinksOver(0.12);
    EXPECT_TRUE(game->getFooter()->isVisible());
    blinks += blinksOver(0.4);
    EXPECT_EQ(blinks, 3) << "the prompt blinks three times";
    EXPECT_EQ(partAs<engine::Text>("label")->getOpacity(), 255);
    tapPart("5");
    EXPECT_EQ(screen(), "5");
}

TEST_F(AtmInputTopTest, AWrongEntryOfFourStaysOnTheScreenWithoutAMessage) {
    openWithCard();
    tapAll({"1", "2", "3", "4"});
    EXPECT_EQ(screen(), "1234");
    EXPECT_EQ(AtmInputTop::currentPasswords, "1234");
    testing_support::advance(2.0);
    EXPECT_EQ(screen(), "1234");
    const std::vector<std::string> played = effectFiles();
    EXPECT_EQ(countOf(played, SoundManager::fileName::VANITY_BTN), 4);
    EXPECT_EQ(countOf(played, SoundManager::fileName::INCORRECT), 0);
}

// The fifth key clears the screen and blinks it three times; "密码错误。" shows for about 0.9 s with the
// failure sound, then the prompt; the next key starts a new entry.
TEST_F(AtmInputTopTest, TheFifthKeyRejectsTheEntryAndTheNextKeyStartsANewOne) {
    markUsedInMemory(ItemManager::COIN);
    openWithCard();
    tapAll({"1", "2", "3", "4", "5"});
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(tapGetsThrough());
    effectFiles();
    int blinks = blinksOver(0.08);      // the message and its sound come 0.1 s after the key
    EXPECT_EQ(screen(), "");
    EXPECT_TRUE(effectFiles().empty());
    blinks += blinksOver(0.04);
    EXPECT_EQ(screen(), AtmInputTop::INCORRECT_PASSWORD);
    EXPECT_EQ(effects(), (std::vector<Effect>{{SoundManager::fileName::INCORRECT, 1.0f}}));
    blinks += blinksOver(0.8);          // until 1 s after the key: the message, input blocked
    EXPECT_EQ(screen(), AtmInputTop::INCORRECT_PASSWORD);
    EXPECT_FALSE(tapGetsThrough());
    blinks += blinksOver(0.1);
    EXPECT_EQ(blinks, 3) << "the screen blinks three times";
    EXPECT_EQ(partAs<engine::Text>("label")->getOpacity(), 255);
    EXPECT_EQ(screen(), AtmInputTop::INPUT_PASSWORD);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_FALSE(isComplete(ProgressManager::ATM_TOP_UNLOCK));

    tapAll({"5", "2", "8", "3"});
    EXPECT_EQ(screen(), "5283");
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::ATM_TOP_UNLOCK));
}
