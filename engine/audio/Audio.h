// Audio: one music channel and the sound effects, over an installable backend (SdlAudio in the window
// host, a recording backend for headless runs and tests, or when no sound device opens).
// Needs: FileSystem (file names resolve through the search path).
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Music (one track at a time)
    virtual void preloadMusic(const std::string& file) = 0;             // opens it now so playing starts at once
    virtual void playMusic(const std::string& file, bool loop) = 0;     // replaces the current track
    virtual void stopMusic(bool releaseData) = 0;                       // releaseData: forget the track too
    virtual void pauseMusic() = 0;                                      // holds a playing track
    virtual void resumeMusic() = 0;                                     // goes on with a paused track
    virtual bool isMusicPlaying() const = 0;                            // false while paused or stopped
    virtual void setMusicVolume(float volume) = 0;                      // 0 to 1, clamped
    virtual float getMusicVolume() const = 0;
    virtual std::string getMusicFile() const = 0;                       // the current track (kept when stopped
                                                                        // without release), "" if none

    // Effects (one volume for all of them)
    virtual void preloadEffect(const std::string& file) = 0;            // decodes it now
    // pan -1 (left) to 1 (right); gain 0 to 1 on top of the effects volume. An id, or -1 when it cannot play.
    virtual int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;                                  // silences every effect playing
    virtual void setEffectsVolume(float volume) = 0;                    // 0 to 1, clamped
    virtual float getEffectsVolume() const = 0;

    // The application went to the background / came back.
    virtual void pauseAll() = 0;                                        // holds music and effects
    virtual void resumeAll() = 0;                                       // lifts only what pauseAll held
};

class Audio {
public:
    static AudioBackend& get();                                 // the installed backend (recording by default)
    static void install(std::unique_ptr<AudioBackend> backend);    // null: back to a fresh recording backend
};

}  // namespace engine
