// SoundMixer: adds up one music track and up to kVoices sound effects into float stereo frames at kRate,
// each with its own volume (and the effects with their pan); what goes past full scale is clipped later,
// where the frames become the device's. It holds no lock: its owner keeps the audio thread out while it
// changes anything (SdlAudio locks the device).
// Needs: nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Where music comes from: float stereo frames at SoundMixer::kRate, read in order.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    virtual int read(float* stereo, int frames) = 0;    // fewer frames only at its end
    virtual bool rewind() = 0;                          // back to the start; false when it cannot
};

class SoundMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kVoices = 16;
    using Sound = std::vector<int16_t>;     // 16-bit stereo frames at kRate
    static Sound readAll(MusicSource& source);  // the rest of it (sound effects are kept decoded)

    // Music: from its start; null stops it. The source must outlive its playing (setMusic(null) first).
    void playMusic(MusicSource* source, bool loop);
    void pauseMusic(bool paused);           // holds or goes on where it was
    bool isMusicPlaying() const { return music_ && !musicPaused_; }
    bool isMusicPaused() const { return music_ && musicPaused_; }
    const MusicSource* music() const { return music_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }

    // Effects: the voice it plays on, or -1 when every voice is busy (paused ones count as busy).
    // gain: the effect's own loudness, under the effects volume; left and right: the share of the sound
    // each side gets, 0 to 1.
    int play(std::shared_ptr<const Sound> sound, bool loop, float gain, float left, float right);
    void stopEffects();
    void pauseEffects(bool paused);         // every voice playing now
    void setEffectsVolume(float volume);    // over every voice's gain, the ones playing now too
    int playingEffects() const;

    void mix(float* stereo, int frames);    // overwrites `frames` frames

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;     // null: free
        size_t at = 0;                          // the next frame
        bool loop = false, paused = false;
        float gain = 1, left = 1, right = 1;
    };
    void mixMusic(float* stereo, int frames);
    MusicSource* music_ = nullptr;
    bool musicLoop_ = false, musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::vector<float> musicBuffer_;
    std::array<Voice, kVoices> voices_;
};

}  // namespace engine
