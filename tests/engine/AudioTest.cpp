// Audio: the facade's default backend, the recording backend's music and effect records, and the
// SDL backend on whatever device opens (skipped when none does).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "support/TestSupport.h"

using engine::RecordingAudio;

namespace {

// A short 16-bit mono sine tone as a WAV file.
std::string toneWav(double seconds) {
    // The double product is cut to a whole number of samples: toneWav(0.05) gives 22050 * 0.05 =
    // 1102.5, so 1102 samples, 2204 bytes of sound and a file of 2248 bytes with its 44-byte
    // header.
    const int rate = 22050;
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::string wav;
    // Appends the low bytes of a value, lowest first, as WAV wants its numbers whatever the byte
    // order of the host: put(22050, 4), which is 0x5622, writes 22 56 00 00.
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own eight leading bytes: 44 bytes of header less 8 is 36, plus
    // two bytes a sample.
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. The three must agree
    // with the rate and the mono format above, so a change to one means a change to the others.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        auto value = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        // The cast to uint16_t keeps the bit pattern of a negative sample, so -1 goes out as FF
        // FF.
        put(static_cast<uint16_t>(value), 2);
    }
    return wav;
}

class AudioTest : public ::testing::Test {
protected:
    // The scratch directory is a member, so it exists before this runs and its paths can be handed
    // to the engine as the places to work in.
    void SetUp() override { testing_support::resetEngine(scratch.file("data/"), scratch.path()); }
    testing_support::ScratchDir scratch;
};

// Installing null never leaves the facade empty: get() then answers with a recording backend. A
// backend passed in is owned by the facade and is the very object get() returns.
TEST_F(AudioTest, TheFacadeRecordsUntilABackendIsInstalled) {
    engine::Audio::install(nullptr);
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&engine::Audio::get()), nullptr);
    auto own = std::make_unique<RecordingAudio>();
    // The address is taken before the move, because own is empty afterwards and the comparison
    // below needs it.
    RecordingAudio* installed = own.get();
    engine::Audio::install(std::move(own));
    EXPECT_EQ(&engine::Audio::get(), installed);
    engine::Audio::get().playMusic("title_btn.mp3", false);
    engine::Audio::install(nullptr);
    EXPECT_EQ(engine::Audio::get().getMusicFile(), "") << "a fresh recording backend";
}

// Walks one backend through the states of a track. Stopping without release forgets that it was
// playing but keeps the file name; stopping with release clears the name as well.
TEST_F(AudioTest, RecordedMusicFollowsPlayPauseResumeAndStop) {
    RecordingAudio audio;
    EXPECT_EQ(audio.getMusicFile(), "");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.preloadMusic("bgm_game.mp3");
    audio.playMusic("bgm_game.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isMusicLooping());
    EXPECT_EQ(audio.getMusicFile(), "bgm_game.mp3");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying()) << "paused is not playing";
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(false);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getMusicFile(), "bgm_game.mp3") << "a stopped track stays loaded";
    // This resume changes no state, yet it still shows up in the log below: the log lists the
    // calls made, not the changes they caused.
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying()) << "resuming a stopped track plays nothing";
    audio.playMusic("stageclear.mp3", false);
    EXPECT_FALSE(audio.isMusicLooping());
    audio.stopMusic(true);
    EXPECT_EQ(audio.getMusicFile(), "");
    EXPECT_EQ(audio.musicLog(), (std::vector<std::string>{"preload bgm_game.mp3", "play bgm_game.mp3 loop", "pause",
                                                           "resume", "stop", "resume", "play stageclear.mp3 once",
                                                           "stop release"}));
}

// Two pauses are kept apart, the game's own and the one for going to the background. Lifting the
// second must not lift the first, or music the player had paused would start on return.
TEST_F(AudioTest, TheBackgroundResumesOnlyWhatItPaused) {
    struct Case {
        const char* why;
        bool pausedByGame;
        bool playingAfter;
    };
    const Case cases[] = {{"playing music comes back", false, true}, {"music the game paused stays paused", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RecordingAudio audio;
        audio.playMusic("bgm_game.mp3", true);
        if (c.pausedByGame) audio.pauseMusic();
        // In the second case the music is already paused here, and pauseAll must not take that
        // pause for its own.
        audio.pauseAll();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeAll();
        EXPECT_EQ(audio.isMusicPlaying(), c.playingAfter);
    }
}

TEST_F(AudioTest, EffectsAreStampedWithTheTimeAndTheVolumeOfTheirMoment) {
    RecordingAudio audio;
    audio.setEffectsVolume(0.5f);
    audio.playEffect("correct.mp3", false, 1, 0, 1);
    // 30 frames of 1/60 s put the later effects at 0.5 s, while the first was stamped at 0.
    testing_support::frames(30);
    audio.setEffectsVolume(0.2f);
    int second = audio.playEffect("itemGet.mp3", false, 1, 0, 1);
    int third = audio.playEffect("itemGet.mp3", false, 1, 0, 1);
    EXPECT_NE(second, third);
    auto effects = audio.takeEffects();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].file, "correct.mp3");
    EXPECT_FLOAT_EQ(effects[0].volume, 0.5f);
    EXPECT_DOUBLE_EQ(effects[0].time, 0);
    EXPECT_EQ(effects[1].file, "itemGet.mp3");
    EXPECT_FLOAT_EQ(effects[1].volume, 0.2f);
    EXPECT_NEAR(effects[1].time, 0.5, 1e-6);
    EXPECT_TRUE(audio.takeEffects().empty()) << "taken once";
}

// NaN needs its own rule, as it compares false with both bounds and could slip through an ordinary
// clamp. Here it becomes 0, while infinity becomes 1 like other values that are too large.
TEST_F(AudioTest, VolumesAreClampedToZeroToOne) {
    struct Case {
        float given;
        float kept;
    };
    const Case cases[] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        RecordingAudio audio;
        audio.setMusicVolume(c.given);
        audio.setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio.getMusicVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), c.kept);
        // The record must carry the clamped volume too, not the number the caller gave: 2 is
        // recorded as 1.
        audio.playEffect("x.mp3", false, 1, 0, 1);
        EXPECT_FLOAT_EQ(audio.takeEffects().at(0).volume, c.kept);
    }
}

class SdlAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        audio = engine::SdlAudio::open();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies may
        // use audio without a null check.
        if (!audio) GTEST_SKIP() << "no audio device opens here";
        scratch.write("tone.wav", toneWav(0.05));
        scratch.write("tone_ogg_named.m4a", toneWav(0.05));     // decoded by content, whatever the name
        // Throws away the lines logged so far, so that the tests count just what their own calls
        // report.
        engine::LogBook::takeNew();
    }
    // Destroyed before the scratch directory, which belongs to the base class, so the backend goes
    // while its sound files are still in place.
    std::unique_ptr<engine::SdlAudio> audio;
};

// A play that works returns an id of 0 or more, and one that fails returns -1. The missing file
// fails on both tries but is logged on the first alone, so a sound asked for again and again
// cannot flood the log.
TEST_F(SdlAudioTest, EffectsPlayAndUnplayableOnesAreReportedOnce) {
    audio->preloadEffect("tone.wav");
    EXPECT_GE(audio->playEffect("tone.wav", false, 1, -0.5f, 1), 0);
    EXPECT_GE(audio->playEffect("tone.wav", false, 1.5f, 1, 0.5f), 0);
    audio->setEffectsVolume(3);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1);
    EXPECT_EQ(audio->playEffect("missing.wav", false, 1, 0, 1), -1);
    EXPECT_EQ(audio->playEffect("missing.wav", false, 1, 0, 1), -1);
    // This file can be found but not decoded, a different way to fail with the same result: -1 and
    // one line.
    scratch.write("noise.wav", "definitely not sound");
    EXPECT_EQ(audio->playEffect("noise.wav", false, 1, 0, 1), -1);
    auto lines = engine::LogBook::takeNew();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("missing.wav") != l.npos; }), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("noise.wav") != l.npos; }), 1);
    audio->pauseAll();
    audio->resumeAll();
    audio->stopAllEffects();
}

// A failed preload must not be remembered as a failure: the same name has to load once the file
// exists. A play that finds nothing does report it, as the last lines check.
TEST_F(SdlAudioTest, APreloadOfAFileNotFoundYetIsSilentAndThePlayFindsIt) {
    // The game preloads its music before its resource folders are on the search path.
    audio->preloadMusic("later.wav");
    audio->preloadEffect("later.wav");
    EXPECT_TRUE(engine::LogBook::takeNew().empty());
    scratch.write("later.wav", toneWav(0.05));
    audio->playMusic("later.wav", false);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_GE(audio->playEffect("later.wav", false, 1, 0, 1), 0);
    audio->stopMusic(true);
    audio->playMusic("still-missing.mp3", false);
    auto lines = engine::LogBook::takeNew();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("still-missing") != l.npos; }), 1);
}

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
    audio->preloadMusic("tone_ogg_named.m4a");
    audio->setMusicVolume(-2);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0);
    audio->setMusicVolume(0.5f);
    // Looped, because the tone lasts just 0.05 s and might run out between the checks if it were
    // played once.
    audio->playMusic("tone_ogg_named.m4a", true);
    EXPECT_EQ(audio->getMusicFile(), "tone_ogg_named.m4a");
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseAll();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeAll();
    EXPECT_TRUE(audio->isMusicPlaying());
    // No pauseAll comes before this resumeAll, which therefore has nothing of its own to lift.
    audio->pauseMusic();
    audio->resumeAll();
    EXPECT_FALSE(audio->isMusicPlaying()) << "the game's own pause stays";
    audio->resumeMusic();
    audio->stopMusic(false);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicFile(), "tone_ogg_named.m4a");
    audio->playMusic("tone.wav", false);
    audio->stopMusic(true);
    EXPECT_EQ(audio->getMusicFile(), "");
    audio->playMusic("tone.wav", false);
    EXPECT_TRUE(audio->isMusicPlaying()) << "opened again after its release";
    // Asked for while another track is on, a file that cannot be opened leaves silence rather than
    // the old track.
    audio->playMusic("missing.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SdlAudioTest, TheDeviceOpensAgainAfterClosing) {
    audio->playEffect("tone.wav", false, 1, 0, 1);
    // The first device is closed before the second is opened. Assigning straight over it would
    // call open() while the old one was still held.
    audio.reset();
    audio = engine::SdlAudio::open();
    ASSERT_TRUE(audio);
    EXPECT_GE(audio->playEffect("tone.wav", false, 1, 0, 1), 0);
}

}  // namespace
