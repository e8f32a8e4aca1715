// The built sounds as the game plays them: every SoundManager::fileName file is found by bare name
// through the search path of the build's resources, opens in the SDL backend the way the game
// uses it (as music or as an effect), is mono OGG Vorbis, and lasts what its part of the game allows,
// the play music a whole number of bars to the sample. Their loudness, their loss on a phone speaker
// and the music's seam are heard by tests/tools/SoundLevelsTest.py.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sdl/SdlAudio.h"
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

// What the first and last pages of an OGG Vorbis file say: its rate, its channels and its length in
// samples (the last page's granule position: the decoder stops there, so it is the exact length).
struct Vorbis {
    int rate = 0;
    int channels = 0;
    uint64_t samples = 0;
    double seconds() const { return rate ? static_cast<double>(samples) / rate : 0; }
};

uint64_t littleEndian(const std::string& bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Vorbis> readVorbis(const std::string& bytes) {
    // The first page holds the identification header: "\x01vorbis", version, channels, rate.
    const size_t first = 27 + (bytes.size() > 26 ? static_cast<unsigned char>(bytes[26]) : 0);
    if (bytes.compare(0, 4, "OggS") != 0 || bytes.size() < first + 16 || bytes.compare(first, 7, "\x01vorbis") != 0) {
        return std::nullopt;
    }
    Vorbis vorbis;
    vorbis.channels = static_cast<unsigned char>(bytes[first + 11]);
    vorbis.rate = static_cast<int>(littleEndian(bytes, first + 12, 4));
    const size_t last = bytes.rfind("OggS");
    if (last + 14 > bytes.size() || !(bytes[last + 5] & 4)) return std::nullopt;    // the end-of-stream page
    vorbis.samples = littleEndian(bytes, last + 6, 8);
    return vorbis;
}

class ShippedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(data.path(), std::string(CF_RES_PARENT) + "/");
        const auto& folders = Constants::SearchPath::LIST;
        engine::FileSystem::instance().setSearchPaths({folders.begin(), folders.end()});
        engine::LogBook::takeNew();
    }
    void TearDown() override { testing_support::resetEngine(data.path()); }

    // What the built file behind a sound holds; a failure names the sound when it is missing or is no
    // mono OGG Vorbis stream at 22 050 Hz.
    std::optional<Vorbis> vorbisOf(const Sound& sound) {
        const std::string path = engine::FileSystem::instance().fullPathFor(sound.file);
        std::optional<Vorbis> vorbis = readVorbis(engine::FileSystem::instance().readFile(path).value_or(""));
        if (!vorbis || vorbis->channels != 1 || vorbis->rate != 22050) {
            ADD_FAILURE() << describe(sound) << " is not mono OGG Vorbis at 22 050 Hz at " << path;
            return std::nullopt;
        }
        return vorbis;
    }

    testing_support::ScratchDir data;
};

TEST_F(ShippedSoundsTest, EverySoundIsFoundThroughTheSearchPath) {
    for (const Sound& sound : kSounds) {
        EXPECT_NE(engine::FileSystem::instance().fullPathFor(sound.file), "") << describe(sound) << " is not shipped";
    }
}

TEST_F(ShippedSoundsTest, EverySoundOpensInTheMixerAsTheGamePlaysIt) {
    std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::open();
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

TEST_F(ShippedSoundsTest, MusicLastsItsPartAndThePlayLoopIsWholeBars) {
    // The play music repeats for as long as the player plays; the fanfare plays once over the clear scene.
    const Sound play{"BGM_GAME", SoundManager::fileName::BGM_GAME, Use::Music};
    const Sound fanfare{"BGM_STAGE_CLEAR", SoundManager::fileName::BGM_STAGE_CLEAR, Use::Music};
    struct Track {
        Sound sound;
        double shortest, longest;
    };
    for (const Track& track : {Track{play, 15, 60}, Track{fanfare, 4, 8}}) {
        std::optional<Vorbis> vorbis = vorbisOf(track.sound);
        if (!vorbis) continue;
        EXPECT_GE(vorbis->seconds(), track.shortest) << describe(track.sound);
        EXPECT_LE(vorbis->seconds(), track.longest) << describe(track.sound);
    }
    // A bar at 100 beats a minute is 2.4 s, 52 920 samples: the loop ends exactly on a bar line, so
    // the encoder kept its length to the sample (tests/tools/SoundLevelsTest.py hears the seam).
    std::optional<Vorbis> loop = vorbisOf(play);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->samples % 52920, 0u) << loop->samples << " samples";
}

TEST_F(ShippedSoundsTest, EffectsAreShort) {
    for (const Sound& sound : kSounds) {
        if (sound.use != Use::Effect) continue;
        std::optional<Vorbis> vorbis = vorbisOf(sound);
        if (!vorbis) continue;
        EXPECT_GT(vorbis->seconds(), 0.02) << describe(sound);
        EXPECT_LE(vorbis->seconds(), 4.0) << describe(sound) << " is long for an effect";
    }
}

}  // namespace
