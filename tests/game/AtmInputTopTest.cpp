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

// With the card selected, the slot takes it: the card picture fades in, slides into the slot, and only
// then does the screen ask for the code.
TEST_F(AtmInputTopTest, TheSlotTakesTheSelectedCardAndThenTheScreenAsksForTheCode) {
    openKeypad();
    testing_support::advance(0.45);
    tapPart("card");
    EXPECT_FALSE(isUsed(ItemManager::CARD)) << "no card selected: the slot ignores the tap";

    holdByTap(ItemManager::CARD);
    tapPart("card");
    EXPECT_TRUE(isUsed(ItemManager::CARD));
    EXPECT_EQ(ItemManager::getInstance()->getItemListLayer()->findSlot(ItemManager::CARD), 0);
    EXPECT_FALSE(game->getFooter()->isVisible());
    engine::Node* card = part("action");
    testing_support::advance(1.0);
    EXPECT_EQ(card->getOpacity(), 255);
    testing_support::advance(1.6);
    EXPECT_EQ(card->getPosition(), (engine::Vec2{35, 467}));
    EXPECT_EQ(screen(), AtmInputTop::INSERT_CARD);
    testing_support::advance(0.15);
    EXPECT_EQ(screen(), AtmInputTop::INPUT_PASSWORD);
    testing_support::advance(0.35);
    EXPECT_FALSE(game->getFooter()->isVisible()) << "the card's way in hides the buttons for 3.2 s";
    EXPECT_FALSE(tapGetsThrough());
    testing_support::advance(0.15);
    EXPECT_TRUE(game->getFooter()->isVisible());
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

// The fifth key clears the screen, "密码错误。" shows for about 0.9 s with the failure sound, then the
// prompt; the next key starts a new entry.
TEST_F(AtmInputTopTest, TheFifthKeyRejectsTheEntryAndTheNextKeyStartsANewOne) {
    markUsedInMemory(ItemManager::COIN);
    openWithCard();
    tapAll({"1", "2", "3", "4", "5"});
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(tapGetsThrough());
    effectFiles();
    testing_support::advance(0.08);     // the message and its sound come 0.1 s after the key
    EXPECT_EQ(screen(), "");
    EXPECT_TRUE(effectFiles().empty());
    testing_support::advance(0.04);
    EXPECT_EQ(screen(), AtmInputTop::INCORRECT_PASSWORD);
    EXPECT_EQ(effects(), (std::vector<Effect>{{SoundManager::fileName::INCORRECT, 1.0f}}));
    testing_support::advance(0.8);      // until 1 s after the key: the message, input blocked
    EXPECT_EQ(screen(), AtmInputTop::INCORRECT_PASSWORD);
    EXPECT_FALSE(tapGetsThrough());
    testing_support::advance(0.1);
    EXPECT_EQ(screen(), AtmInputTop::INPUT_PASSWORD);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_FALSE(isComplete(ProgressManager::ATM_TOP_UNLOCK));

    tapAll({"5", "2", "8", "3"});
    EXPECT_EQ(screen(), "5283");
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::ATM_TOP_UNLOCK));
}
