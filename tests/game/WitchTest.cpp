// The witch in the sweet room: the fork defeats her in the first playthrough (her broom falls, the screen
// is black for about 5 s, she is gone from the room and the round table opens by itself), and the sounds
// of her defeat come on time.
#include "CharacterFixture.h"
#include "game/app/SceneManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/characters/Witch.h"

namespace {

using Sound = SoundManager::fileName;

constexpr double kFrame = 1.0 / 60;

}  // namespace

class WitchTest : public CharacterFixture {
protected:
    // The witch is in the sweet room once the candles are lit; the fork is in the bar.
    ObjectLayer* meetTheWitch() {
        restartWith({{Items::HAMMER}, {Items::MATCH}, {Progress::CANDLES_LIT}});
        push("SweetRoom");
        ObjectLayer* witch = push("Witch");
        holdForgettingSounds(Items::FORK);
        return witch;
    }
    static engine::Node* blackout() {
        return SceneManager::getInstance()->getCurrentScene()->getChildByName(Witch::BLACKOUT);
    }
    // Advances to `seconds` after `start`.
    static void until(double start, double seconds) { testing_support::advance(start + seconds - now()); }
};

TEST_F(WitchTest, TheForkBlacksTheScreenOutForFiveSecondsAndTheWitchIsGone) {
    ObjectLayer* witch = meetTheWitch();
    const double start = now();
    tapTarget(witch, "touch");
    EXPECT_TRUE(isUsed(Items::FORK)) << "spent at the tap";
    EXPECT_EQ(opacity(witch, "fork"), 255);
    testing_support::frames(1);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());

    until(start, 1.05);
    EXPECT_EQ(opacity(witch, "broom"), 0) << "her broom falls in the first second";
    EXPECT_EQ(blackout(), nullptr);

    until(start, 2.25);
    ASSERT_NE(blackout(), nullptr) << "the black-out starts 2 s in";
    // Ease-in-out at rate 2: a quarter through its 1 s, an eighth of the way (linear would be a quarter).
    EXPECT_NEAR(blackout()->getOpacity(), 255 * testing_support::easeInOut(0.25, 2), 2);
    EXPECT_FLOAT_EQ(blackout()->getGlobalZOrder(), 1000);
    EXPECT_FLOAT_EQ(blackout()->getPositionX(), -500);
    EXPECT_FLOAT_EQ(blackout()->getContentSize().width, 2000);
    EXPECT_FLOAT_EQ(blackout()->getContentSize().height, 2000);

    until(start, 3.95);
    EXPECT_EQ(blackout()->getOpacity(), 255);
    EXPECT_EQ(topView(), "Witch");
    until(start, 4.05);
    const std::vector<std::string> views = viewNames(game);
    EXPECT_EQ(std::count(views.begin(), views.end(), "Witch"), 0) << "she leaves while the screen is black";
    ASSERT_GE(views.size(), 2u);
    EXPECT_EQ(views[1], "SweetRoom");

    until(start, 6.0);
    ASSERT_NE(blackout(), nullptr);
    EXPECT_EQ(blackout()->getOpacity(), 255);
    EXPECT_TRUE(blocked());
    until(start, 6.25);     // clearing as it darkened
    EXPECT_NEAR(blackout()->getOpacity(), 255 * (1 - testing_support::easeInOut(0.25, 2)), 2);
    until(start, 7.1);
    EXPECT_EQ(blackout(), nullptr) << "gone after 5 s";
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());

    // The room without her: the table opens by itself, and the sweet room below no longer shows her.
    ASSERT_GE(viewNames(game).size(), 3u);
    EXPECT_EQ(viewNames(game)[2], "CircleTableView");
    ObjectLayer* room = game->getStack()[1].get();
    EXPECT_FALSE(room->find<engine::Node>("witch", room->faces[0].get())->isVisible());
}

TEST_F(WitchTest, HerDefeatSoundsOnTime) {
    ObjectLayer* witch = meetTheWitch();
    const double start = now();
    tapTarget(witch, "touch");
    until(start, 7.2);
    std::vector<std::pair<std::string, double>> sounds;
    for (const Played& effect : timedEffects(start)) {
        if (effect.file == Sound::BBA || effect.file == Sound::EAT || effect.file == Sound::TIIIN) {
            EXPECT_FLOAT_EQ(effect.volume, 1.0f) << effect.file;
            sounds.emplace_back(effect.file, effect.at);
        }
    }
    const std::pair<std::string, double> expected[] = {
        {Sound::BBA, 0}, {Sound::EAT, 3.5}, {Sound::EAT, 3.8}, {Sound::EAT, 4.5}, {Sound::EAT, 4.8}, {Sound::TIIIN, 7}};
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].first, expected[i].first) << i;
        EXPECT_NEAR(sounds[i].second, expected[i].second, kFrame + 1e-6) << expected[i].first;
    }
}
