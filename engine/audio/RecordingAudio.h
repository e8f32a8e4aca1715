// RecordingAudio: an AudioBackend that plays nothing and remembers everything: the music state and every
// effect played, with its file, the effects volume at that moment and the director's time.
// Needs: Director (the time stamps).
//
// Music behaves as a real channel would: a stopped track stays the current one (getMusicFile) until it
// is stopped with its data released or another is played; pausing only holds a playing track; resumeAll
// resumes only what pauseAll held, so a track the game paused stays paused across the background.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class RecordingAudio : public AudioBackend {
public:
    struct PlayedEffect {
        std::string file;
        float volume;       // the effects volume when it was played
        double time;        // director time
    };

    std::vector<PlayedEffect> takeEffects();            // effects since the last take
    // Every music call in order: "preload x", "play x loop" / "play x once", "stop" / "stop release",
    // "pause", "resume", "pause all", "resume all".
    const std::vector<std::string>& musicLog() const { return musicLog_; }

    // The backend (see Audio.h).
    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return musicVolume_; }
    std::string getMusicFile() const override { return musicFile_; }
    bool isMusicLooping() const { return loop_; }       // the last playMusic asked for a loop

    void preloadEffect(const std::string& file) override {}
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override {}
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void pauseAll() override;
    void resumeAll() override;

private:
    std::string musicFile_;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    bool pausedByAll_ = false;      // the pause came from pauseAll, so resumeAll may lift it
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int nextEffectId_ = 1;
    std::vector<PlayedEffect> effects_;
    std::vector<std::string> musicLog_;
};

}  // namespace engine
