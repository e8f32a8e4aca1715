// The sound manager: music at the player's volume and its loop rule, the ten-step fade with its shared
// counter, and effects (off at setting 0, delayed on the current scene).
#include "game/framework/SoundManager.h"

#include "tests/game/ShellFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;
using File = SoundManager::fileName;

class SoundManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        run(SceneManager::TITLE);
    }
    SoundManager* sound() { return SoundManager::getInstance(); }
};

TEST_F(SoundManagerTest, PreloadsTheThreeTracksWhenCreated) {
    sound();
    const std::vector<std::string> expected = {"preload stageclear.mp3", "preload bgm_game.mp3",
                                               "preload title_btn.mp3"};
    EXPECT_EQ(audio->musicLog(), expected);
}

TEST_F(SoundManagerTest, MusicPlaysAtFactorTimesTheSettingAndLoopsOnlyThePlayAndTitleTracks) {
    struct Case {
        const char* file;
        int setting;
        float factor;
        float volume;
        bool loops;
    };
    const Case cases[] = {
        {File::BGM_GAME, 50, SoundManager::BGM_GAME_VOLUME, 0.25f, true},             // the play music
        {File::BGM_STAGE_CLEAR, 100, SoundManager::BGM_CLEAR_VOLUME, 0.7f, false},    // the clear scene
        {File::BGM_TITLE, 0, 1.0f, 0.0f, true},
        {"other.mp3", 80, 0.5f, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DataManager::getInstance()->saveBgmVolume(c.setting);
        sound()->play(c.file, c.factor);
        EXPECT_TRUE(audio->isMusicPlaying());
        EXPECT_EQ(audio->getMusicFile(), c.file);
        EXPECT_FLOAT_EQ(audio->getMusicVolume(), c.volume);
        EXPECT_EQ(audio->isMusicLooping(), c.loops);
        EXPECT_FLOAT_EQ(sound()->getMusicFactor(), c.factor);
        audio->stopMusic(true);
    }
}

TEST_F(SoundManagerTest, PlayWhileMusicPlaysOnlyRemembersTheFactor) {
    sound()->play(File::BGM_GAME, 0.5f);
    sound()->play(File::BGM_STAGE_CLEAR, 0.7f);
    EXPECT_EQ(audio->getMusicFile(), File::BGM_GAME);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound()->getMusicFactor(), 0.7f);
}

// Each fade advances the one shared counter and stops the music when it reaches 9: the first fade of a
// run at its ninth step, each later one a step earlier, until a fade starting at 8 stops at its first
// step and again at its tenth, and the cycle starts over.
TEST_F(SoundManagerTest, EachFadeStopsTheMusicOneStepEarlierThanTheOneBefore) {
    struct Fade {
        int counterBefore;
        std::vector<int> stopSteps;     // 1-based steps at which the music is stopped
        int counterAfter;
    };
    const Fade fades[] = {
        {0, {9}, 1}, {1, {8}, 2}, {2, {7}, 3}, {3, {6}, 4}, {4, {5}, 5},
        {5, {4}, 6}, {6, {3}, 7}, {7, {2}, 8}, {8, {1, 10}, 0}, {0, {9}, 1},
    };
    for (size_t n = 0; n < std::size(fades); ++n) {
        const Fade& fade = fades[n];
        SCOPED_TRACE(testing::Message() << "fade " << n + 1);
        ASSERT_EQ(sound()->getFadeStepCounter(), fade.counterBefore);
        audio->stopMusic(true);
        sound()->play(File::BGM_GAME, 1.0f);
        auto stopsBefore = std::count(audio->musicLog().begin(), audio->musicLog().end(), "stop");
        sound()->stopMusic(1.0f);
        std::vector<int> stopped;
        for (int step = 1; step <= 10; ++step) {
            frames(step == 1 ? 1 : 6);      // step i runs 0.1 × (i − 1) s after the call, the first at once
            auto stops = std::count(audio->musicLog().begin(), audio->musicLog().end(), "stop");
            if (stops > stopsBefore) stopped.push_back(step);
            stopsBefore = stops;
            if (step == fade.stopSteps.front()) {
                EXPECT_FALSE(audio->isMusicPlaying());
            }
        }
        EXPECT_EQ(stopped, fade.stopSteps);
        EXPECT_EQ(sound()->getFadeStepCounter(), fade.counterAfter);
    }
}

TEST_F(SoundManagerTest, TheFadeLowersTheVolumeByATenthOfItsStartEachStepAndLogsIt) {
    sound()->play(File::BGM_GAME, 0.8f);
    sound()->stopMusic(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.72f);
    EXPECT_TRUE(engine::LogBook::contains("0.720000"));
    frames(3);      // 0.05 s: the second step
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.64f);
    EXPECT_TRUE(audio->isMusicPlaying());
    advance(0.4);   // 0.4 s: the ninth step stops it
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SoundManagerTest, ReplacingTheSceneCancelsTheStepsStillToCome) {
    sound()->play(File::BGM_GAME, 1.0f);
    sound()->stopMusic(1.0f);
    advance(0.25);      // steps 1 to 3
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
    advance(1);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(sound()->getFadeStepCounter(), 3);
}

TEST_F(SoundManagerTest, EffectsAreOffAtSettingZeroWhateverTheVolume) {
    DataManager::getInstance()->saveSeVolume(0);
    sound()->soundEffect(File::SE_ON, 1.0f);
    sound()->soundEffect(File::SE_OFF, 0.5f, 0.2f);
    advance(0.5);
    EXPECT_TRUE(audio->takeEffects().empty());

    DataManager::getInstance()->saveSeVolume(30);
    sound()->soundEffect(File::SE_ON, 0.5f);
    auto effects = audio->takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, File::SE_ON);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.5f) << "the volume passed, not the setting";
}

TEST_F(SoundManagerTest, ADelayedEffectPlaysOnTheCurrentSceneAndStopsWithIt) {
    sound()->soundEffect(File::CORRECT, 0.4f, 0.5f);
    frames(29);
    EXPECT_TRUE(audio->takeEffects().empty());
    frames(1);
    auto effects = audio->takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, File::CORRECT);
    EXPECT_NEAR(effects[0].time, 0.5, 1e-4);

    sound()->soundEffect(File::CORRECT, 0.4f, 0.5f);
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
    advance(1);
    EXPECT_TRUE(audio->takeEffects().empty());
}

TEST_F(SoundManagerTest, ResumptionResumesPausedMusic) {
    sound()->play(File::BGM_GAME, 0.5f);
    audio->pauseMusic();
    sound()->resumptionMusci();
    EXPECT_TRUE(audio->isMusicPlaying());
}

}  // namespace
