// The shipped sounds as the game plays them: every SoundManager::fileName file is found by bare name
// through the search path, opens in the SDL2_mixer backend the way the game uses it (as music or as an
// effect), and has a shape fit for a phone: the music tracks no longer than their part of the game,
// the play music looping without a seam, no sound silent, none clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sdl/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "support/TestSupport.h"
#include "game/constants/Constants.h"
#include "game/framework/SoundManager.h"

namespace {

enum class Use { Music, Effect };

struct Sound {
    const char* constant;
    const char* file;
    Use use;
};

#define CF_SOUND(name, use) Sound{#name, SoundManager::fileName::name, Use::use}

// Every constant, with the way the game plays it. BGM_TITLE is only preloaded as music, and the same
// file is the title's tap effect TITLE_BTN: both ways must work.
const Sound kSounds[] = {
    CF_SOUND(BBA, Effect), CF_SOUND(BGM_GAME, Music), CF_SOUND(BGM_STAGE_CLEAR, Music), CF_SOUND(BGM_TITLE, Music),
    CF_SOUND(BREAK_GLASS, Effect), CF_SOUND(BTN_CUTE, Effect), CF_SOUND(CAMERA_1, Effect),
    CF_SOUND(CAMERA_2, Effect), CF_SOUND(CAT, Effect), CF_SOUND(CORK, Effect), CF_SOUND(CORRECT, Effect),
    CF_SOUND(CRY_GIRL_SHORT, Effect), CF_SOUND(CUTTER, Effect), CF_SOUND(DIAL, Effect),
    CF_SOUND(DOOR_CLOSE_LIGHT, Effect), CF_SOUND(DOOR_OPEN, Effect), CF_SOUND(DOOR_OPEN_LIGHT, Effect),
    CF_SOUND(DOOR_OPEN_OLD, Effect), CF_SOUND(DRAWER_OPEN, Effect), CF_SOUND(EAT, Effect), CF_SOUND(FUSE, Effect),
    CF_SOUND(GATE, Effect), CF_SOUND(GREATE, Effect), CF_SOUND(HUNGRY, Effect), CF_SOUND(INCORRECT, Effect),
    CF_SOUND(INK, Effect), CF_SOUND(INSERT_COIN, Effect), CF_SOUND(ITEM_GET, Effect), CF_SOUND(LOCKER, Effect),
    CF_SOUND(MIXER, Effect), CF_SOUND(NIGHT, Effect), CF_SOUND(NO_BTN, Effect), CF_SOUND(OPEN_RANGE, Effect),
    CF_SOUND(PAPER, Effect), CF_SOUND(PI, Effect), CF_SOUND(SCWREW, Effect), CF_SOUND(SE_OFF, Effect),
    CF_SOUND(SE_ON, Effect), CF_SOUND(SWITCHNG, Effect), CF_SOUND(TIIIN, Effect), CF_SOUND(TITLE_BTN, Effect),
    CF_SOUND(TRASH, Effect), CF_SOUND(VANITY_BTN, Effect), CF_SOUND(VENDING_MACHINE, Effect),
    CF_SOUND(WALK_LEAVES, Effect), CF_SOUND(YES_BTN, Effect),
};

#undef CF_SOUND

std::string describe(const Sound& sound) { return std::string(sound.constant) + " (\"" + sound.file + "\")"; }

// The samples of a PCM WAV file, scaled to -1..1, and its rate; nullopt when the bytes are no such file.
struct Wave {
    int rate = 0;
    std::vector<double> samples;
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

uint32_t littleEndian(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Wave> readWave(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wave wave;
    int channels = 0;
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = littleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (littleEndian(bytes, body, 2) != 1) return std::nullopt;    // PCM only
            channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (id == "data" && channels == 1 && (bits == 16 || bits == 8)) {
            const size_t width = bits / 8;
            for (size_t i = body; i + width <= body + size; i += width) {
                wave.samples.push_back(width == 2 ? static_cast<int16_t>(littleEndian(bytes, i, 2)) / 32768.0
                                                  : (static_cast<unsigned char>(bytes[i]) - 128) / 128.0);
            }
            return wave;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

double peakOf(const std::vector<double>& samples) {
    double top = 0;
    for (double x : samples) top = std::max(top, std::abs(x));
    return top;
}

class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(data.path(), std::string(CF_SOURCE_DIR) + "/");
        const auto& folders = Constants::SearchPath::LIST;
        engine::FileSystem::instance().setSearchPaths({folders.begin(), folders.end()});
        engine::LogBook::takeNew();
    }
    void TearDown() override { testing_support::resetEngine(data.path()); }

    // The shipped file behind a sound as WAV samples; a failure names the sound when it is missing or
    // holds something else.
    std::optional<Wave> waveOf(const Sound& sound) {
        const std::string path = engine::FileSystem::instance().fullPathFor(sound.file);
        std::optional<Wave> wave = readWave(engine::FileSystem::instance().readFile(path).value_or(""));
        if (!wave) ADD_FAILURE() << describe(sound) << " is not mono PCM WAV data at " << path;
        return wave;
    }

    testing_support::ScratchDir data;
};

TEST_F(ShippedSoundsTest, EverySoundIsFoundThroughTheSearchPath) {
    for (const Sound& sound : kSounds) {
        EXPECT_NE(engine::FileSystem::instance().fullPathFor(sound.file), "") << describe(sound) << " is not shipped";
    }
}

TEST_F(ShippedSoundsTest, EverySoundOpensInTheMixerAsTheGamePlaysIt) {
    std::unique_ptr<engine::SdlMixerAudio> audio = engine::SdlMixerAudio::open();
    if (!audio) GTEST_SKIP() << "no audio device opens here";
    audio->setMusicVolume(0);
    audio->setEffectsVolume(0);
    for (const Sound& sound : kSounds) {
        if (sound.use == Use::Music) {
            audio->preloadMusic(sound.file);
            audio->playMusic(sound.file, true);
            EXPECT_TRUE(audio->isMusicPlaying()) << describe(sound) << " does not play as music";
            audio->stopMusic(true);
        } else {
            EXPECT_GE(audio->playEffect(sound.file, false, 1, 0, 1), 0)
                << describe(sound) << " does not play as an effect";
            audio->stopAllEffects();
        }
    }
    for (const std::string& line : engine::LogBook::takeNew()) {
        EXPECT_EQ(line.find("audio:"), std::string::npos) << line;
    }
}

TEST_F(ShippedSoundsTest, MusicIsShortAndThePlayMusicLoopsWithoutASeam) {
    // The play music repeats for as long as the player plays; the fanfare plays once over the clear scene.
    const Sound play{"BGM_GAME", SoundManager::fileName::BGM_GAME, Use::Music};
    const Sound fanfare{"BGM_STAGE_CLEAR", SoundManager::fileName::BGM_STAGE_CLEAR, Use::Music};
    struct Track {
        Sound sound;
        double shortest, longest;
    };
    for (const Track& track : {Track{play, 15, 25}, Track{fanfare, 4, 8}}) {
        std::optional<Wave> wave = waveOf(track.sound);
        if (!wave) continue;
        EXPECT_GE(wave->seconds(), track.shortest) << describe(track.sound);
        EXPECT_LE(wave->seconds(), track.longest) << describe(track.sound);
        EXPECT_LE(decibels(peakOf(wave->samples)), -6.0) << describe(track.sound) << " is louder than the effects";
    }
    // From the last sample back to the first is one more step of the waveform: no larger than the
    // largest step inside the track, so the loop cannot click.
    std::optional<Wave> loop = waveOf(play);
    ASSERT_TRUE(loop && loop->samples.size() > 1);
    double largestStep = 0;
    for (size_t i = 1; i < loop->samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(loop->samples[i] - loop->samples[i - 1]));
    }
    EXPECT_LE(std::abs(loop->samples.front() - loop->samples.back()), largestStep);
    EXPECT_LT(std::abs(loop->samples.front()), 0.01) << "the first play starts from silence";
}

TEST_F(ShippedSoundsTest, EffectsAreShortHeardAndNeverClip) {
    for (const Sound& sound : kSounds) {
        if (sound.use != Use::Effect) continue;
        std::optional<Wave> wave = waveOf(sound);
        if (!wave) continue;
        const double peak = decibels(peakOf(wave->samples));
        EXPECT_GT(wave->seconds(), 0.02) << describe(sound);
        EXPECT_LE(wave->seconds(), 4.0) << describe(sound) << " is long for an effect";
        EXPECT_GE(peak, -20.0) << describe(sound) << " is too quiet to hear over the music";
        EXPECT_LE(peak, -3.0) << describe(sound) << " is loud enough to clip once mixed";
        EXPECT_LT(std::abs(wave->samples.front()) + std::abs(wave->samples.back()), 0.01)
            << describe(sound) << " starts or stops with a click";
    }
}

}  // namespace
