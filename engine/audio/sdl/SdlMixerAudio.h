// SdlMixerAudio: the AudioBackend over SDL2_mixer. Music is opened by content (Mix_LoadMUS_RW), so the
// ".m4a" files that carry OGG data play too.
// Needs: SDL2_mixer, FileSystem.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    static std::unique_ptr<SdlMixerAudio> open();       // null when no audio device opens
    ~SdlMixerAudio() override;                          // frees every sound and closes the device

    // The backend (see Audio.h).

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override;
    std::string getMusicFile() const override;
    void preloadEffect(const std::string& file) override;
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override;
    void pauseAll() override;
    void resumeAll() override;

private:
    SdlMixerAudio();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
