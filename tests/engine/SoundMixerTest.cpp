// The sound mixer: effects on their voices with volume and pan, voices that free themselves, loop,
// pause and stop; music with its volume, pause, end and seamless loop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/sdl/SoundMixer.h"

using engine::MusicSource;
using engine::SoundMixer;

namespace {

// Frames 1, 2, 3 ... of `length`, the same on both sides, as thousandths.
class CountingTrack : public MusicSource {
public:
    explicit CountingTrack(int length) : length_(length) {}
    // Hands out at most the frames that are left, and 0 once the track has run out. Frame values
    // start at 0.001, not 0, so the first frame cannot be confused with silence. With a length of
    // 5, a request for 7 frames gives 5.
    int read(float* stereo, int frames) override {
        int given = 0;
        for (; given < frames && at_ < length_; ++given, ++at_) stereo[given * 2] = stereo[given * 2 + 1] = (at_ + 1) / 1000.0f;
        return given;
    }
    bool rewind() override {
        at_ = 0;
        ++rewinds;
        return true;
    }
    int rewinds = 0;

private:
    int length_;
    int at_ = 0;
};

// A sound of `frames` frames: left 16384 (half scale), right -8192.
std::shared_ptr<const SoundMixer::Sound> sound(int frames) {
    SoundMixer::Sound pcm;
    // Samples are interleaved, left then right. Divided by 32768 they come out of the mixer as 0.5
    // and -0.25, the base of the sums below, and the unequal sides show up a swap.
    for (int i = 0; i < frames; ++i) pcm.insert(pcm.end(), {16384, -8192});
    return std::make_shared<const SoundMixer::Sound>(pcm);
}

std::vector<float> mixed(SoundMixer& mixer, int frames) {
    // The buffer starts at 99, a value the mixes here do not produce, so a sample that mix() left
    // untouched would show. There are two floats to a frame.
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(SoundMixerTest, EffectsTakeTheirVolumeAndPan) {
    struct Case {
        const char* what;
        float volume, left, right;
        float expectedLeft, expectedRight;
    };
    const Case cases[] = {
        {"full, centred", 1, 1, 1, 0.5f, -0.25f},
        {"half volume", 0.5f, 1, 1, 0.25f, -0.125f},
        {"hard left", 1, 1, 0, 0.5f, 0},
        {"a quarter right", 1, 0.75f, 1, 0.375f, -0.25f},
        {"silent", 0, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMixer mixer;
        ASSERT_EQ(mixer.play(sound(8), false, c.volume, c.left, c.right), 0);
        const auto out = mixed(mixer, 4);
        EXPECT_FLOAT_EQ(out[0], c.expectedLeft);
        EXPECT_FLOAT_EQ(out[1], c.expectedRight);
        // Index 6 is the left side of the fourth frame, which shows that the gain holds through
        // the buffer.
        EXPECT_FLOAT_EQ(out[6], c.expectedLeft);
    }
    SoundMixer both;
    both.play(sound(4), false, 1, 1, 1);
    both.play(sound(4), false, 1, 1, 1);
    EXPECT_FLOAT_EQ(mixed(both, 1)[0], 1.0f) << "voices add up";
}

TEST(SoundMixerTest, TheEffectsVolumeScalesEachVoiceGainAndKeepsIt) {
    SoundMixer mixer;
    mixer.play(sound(100), false, 0.5f, 1, 1);
    // This voice has no right side, so the right channel carries the first voice alone and the
    // left carries the sum of both.
    mixer.play(sound(100), false, 1, 1, 0);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[1], -0.125f) << "the quiet voice alone on the right: half of -0.25";
    mixer.setEffectsVolume(0.5f);
    auto out = mixed(mixer, 1);
    // The left sides are 0.5 x 0.5 x 0.5 = 0.125 and 0.5 x 1 x 0.5 = 0.25. The effects volume must
    // be kept apart from a voice's own gain, or going back to 1 could not restore it.
    EXPECT_FLOAT_EQ(out[0], 0.125f + 0.25f) << "each voice at its gain times the new volume";
    EXPECT_FLOAT_EQ(out[1], -0.0625f);
    mixer.setEffectsVolume(1);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[1], -0.125f) << "the volume back at 1 gives the gain back";
    mixer.setEffectsVolume(0.5f);
    mixer.play(sound(100), false, 1, 1, 0);
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 0.125f + 0.25f + 0.25f) << "a voice started later is under the volume too";
}

TEST(SoundMixerTest, DecodedEffectsKeepFullScaleWithinSixteenBits) {
    struct Samples : MusicSource {
        std::vector<float> left = {1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
        size_t at = 0;
        int read(float* stereo, int frames) override {
            int given = 0;
            for (; given < frames && at < left.size(); ++given, ++at) stereo[given * 2] = stereo[given * 2 + 1] = left[at];
            return given;
        }
        bool rewind() override { return false; }
    } source;
    const SoundMixer::Sound pcm = SoundMixer::readAll(source);
    // Each sample appears twice, once for each side. Scaling is by 32767, so 0.5 becomes 16383.5
    // and rounds to 16384, while 2 and -3 are held at the limits.
    const std::vector<int16_t> expected = {32767, 32767, -32767, -32767, 16384, 16384, 32767, 32767, -32767, -32767};
    EXPECT_EQ(pcm, expected) << "full scale is 32767 (not a wrap to -32768), past it is clipped";
}

TEST(SoundMixerTest, VoicesEndLoopPauseAndRunOut) {
    SoundMixer mixer;
    // A missing sound is refused and takes up no voice: the next play() still gets voice 0.
    EXPECT_EQ(mixer.play(nullptr, false, 1, 1, 1), -1);
    EXPECT_EQ(mixer.play(sound(3), false, 1, 1, 1), 0);
    EXPECT_EQ(mixer.play(sound(2), true, 1, 1, 1), 1);
    // Over five frames the short sound gives its frames 1 2 3 and then nothing, while the loop
    // gives 1 2 1 2 1. Both are heard up to frame 3.
    auto out = mixed(mixer, 5);
    const float both = 1.0f, oneLeft = 0.5f;
    EXPECT_FLOAT_EQ(out[2 * 2], both) << "frame 3: the short one's last and the loop's first again";
    EXPECT_FLOAT_EQ(out[3 * 2], oneLeft) << "frame 4: only the loop";
    EXPECT_EQ(mixer.playingEffects(), 1) << "the one that ended freed its voice";

    mixer.pauseEffects(true);
    EXPECT_FLOAT_EQ(mixed(mixer, 3)[0], 0.0f) << "paused";
    // Voice 0 became free when the three-frame sound ended, so it is handed out again, while the
    // paused loop still occupies voice 1.
    EXPECT_EQ(mixer.play(sound(2), false, 1, 1, 1), 0) << "a new effect plays while the others hold";
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], oneLeft);
    mixer.pauseEffects(false);
    // The new effect had two frames and one was mixed above, so its last frame sounds together
    // with the resumed loop.
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], both);

    mixer.stopEffects();
    EXPECT_EQ(mixer.playingEffects(), 0);
    for (int i = 0; i < SoundMixer::kVoices; ++i) ASSERT_EQ(mixer.play(sound(100), false, 1, 1, 1), i);
    EXPECT_EQ(mixer.play(sound(100), false, 1, 1, 1), -1) << "every voice busy: dropped";
    mixer.setEffectsVolume(0.5f);
    // Each voice gives 0.5 x 0.5 = 0.25 and the sum is 4, far above full scale, so mix() does not
    // clip what it adds up.
    EXPECT_FLOAT_EQ(mixed(mixer, 1)[0], 16 * 0.25f) << "a new volume reaches the voices playing";
}

TEST(SoundMixerTest, MusicPausesEndsAndLoopsWithoutAGap) {
    SoundMixer mixer;
    CountingTrack track(5);
    mixer.setMusicVolume(0.5f);
    mixer.playMusic(&track, false);
    EXPECT_TRUE(mixer.isMusicPlaying());
    auto out = mixed(mixer, 2);
    // At half volume frame 1 is 0.001 x 0.5. Index 3 is the right side of frame 2, 0.002 x 0.5.
    EXPECT_FLOAT_EQ(out[0], 0.0005f);
    EXPECT_FLOAT_EQ(out[3], 0.001f);
    mixer.pauseMusic(true);
    EXPECT_FALSE(mixer.isMusicPlaying());
    EXPECT_TRUE(mixer.isMusicPaused());
    // Mixing during a pause must not read from the track, or the frames passed over here would be
    // missing after the resume.
    EXPECT_FLOAT_EQ(mixed(mixer, 2)[0], 0.0f);
    mixer.pauseMusic(false);
    // Two of the five frames were used before the pause, so these four are frames 3, 4 and 5 and
    // then one of silence.
    out = mixed(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.0015f) << "goes on where it was held";
    EXPECT_FLOAT_EQ(out[2 * 2], 0.0025f);
    EXPECT_FLOAT_EQ(out[3 * 2], 0.0f) << "past the end: silence";
    EXPECT_FALSE(mixer.isMusicPlaying()) << "a track played once ends";

    mixer.setMusicVolume(1);
    // The same track object is still standing at its end from the first run, so it has to be
    // rewound before it can give frames again.
    mixer.playMusic(&track, true);
    out = mixed(mixer, 5);     // ends exactly at the buffer's end
    // Seven frames from a track of five: 1 2 3 4 5 1 2, so the wrap falls inside the buffer.
    out = mixed(mixer, 7);
    EXPECT_FLOAT_EQ(out[0], 0.001f) << "the next buffer starts it again";
    EXPECT_FLOAT_EQ(out[4 * 2], 0.005f);
    EXPECT_FLOAT_EQ(out[5 * 2], 0.001f) << "and again within a buffer, no frame lost";
    EXPECT_TRUE(mixer.isMusicPlaying());

    // rewind() reports success here and read() still gives nothing, so a mixer that kept rewinding
    // until frames came would not return.
    CountingTrack empty(0);
    mixer.playMusic(&empty, true);
    mixed(mixer, 4);
    EXPECT_FALSE(mixer.isMusicPlaying()) << "an empty track that loops stops instead of spinning";
    mixer.playMusic(nullptr, false);
    EXPECT_FALSE(mixer.isMusicPlaying());
}

}  // namespace
