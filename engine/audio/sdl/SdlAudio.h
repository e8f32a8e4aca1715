// SdlAudio: the AudioBackend over SDL2's audio device: the game's OGG Vorbis sounds decoded with
// libvorbisfile (VorbisTrack; WAV files through SDL, WaveTrack) and added up by a SoundMixer in the
// device's callback. Music streams from
// its file; an effect is decoded whole the first time it plays and kept. Files are opened by content, so
// the ".mp3" and ".m4a" names that carry OGG Vorbis play. (SDL2_mixer would do the same, but Debian's
// build of it loads FluidSynth, ModPlug and their libraries into every process that links it.)
// Needs: SDL2 audio, VorbisTrack, WaveTrack, SoundMixer, FileSystem.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class SdlAudio : public AudioBackend {
public:
    static std::unique_ptr<SdlAudio> open();            // null when no audio device opens
    ~SdlAudio() override;                               // closes the device, then frees every sound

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
    SdlAudio();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
