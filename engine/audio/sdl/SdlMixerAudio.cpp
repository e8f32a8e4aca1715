/*
 * Plays music and effects through SDL_mixer and keeps what the mixer does not: the current file
 * name, both volumes and whether pauseAll holds the music. Playing goes through a load step that
 * looks in a cache by file name, then finds, opens and decodes the file, so later plays skip the
 * disk search. open() must succeed before an object exists, so the methods can count on an open
 * device. A file that cannot be played costs one log line and no sound.
 */
#include "engine/audio/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }   // NaN too

// Maps 0..1 onto the mixer's scale of 0 to 128: 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

// Owns the loaded tracks and chunks. A chunk stays until the backend is destroyed; a track may go
// earlier, when it is current and stopped with its data released.
struct SdlMixerAudio::Impl {
    std::map<std::string, Mix_Music*> music;     // preloaded or played tracks
    std::map<std::string, Mix_Chunk*> effects;
    std::set<std::string> reported;              // files already logged as unplayable
    std::string current;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool pausedByAll = false;

    // Opens a file by its content: the name's extension may lie (".m4a" files carry OGG).
    SDL_RWops* openFile(const std::string& file) {
        std::string path = FileSystem::instance().fullPathFor(file);
        SDL_RWops* stream = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
        if (!stream) report(file, path.empty() ? "not found" : SDL_GetError());
        return stream;
    }

    void report(const std::string& file, const char* why) {
        // insert() tells whether the name is new, so an effect that fails on every play is logged
        // once. Music and effects share the set.
        if (reported.insert(file).second) log("audio: cannot play %s: %s", file.c_str(), why);
    }

    Mix_Music* loadMusic(const std::string& file) {
        auto found = music.find(file);
        if (found != music.end()) return found->second;
        SDL_RWops* stream = openFile(file);
        if (!stream) return nullptr;
        // The 1 hands the stream to the mixer, which closes it on failure too, so no path here
        // closes it.
        Mix_Music* track = Mix_LoadMUS_RW(stream, 1);     // streams from the file: it stays open with the track
        if (!track) {
            // A failure is not cached: the next play tries the file again, silently.
            report(file, Mix_GetError());
            return nullptr;
        }
        music.emplace(file, track);
        return track;
    }

    Mix_Chunk* loadEffect(const std::string& file) {
        auto found = effects.find(file);
        if (found != effects.end()) return found->second;
        SDL_RWops* stream = openFile(file);
        if (!stream) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
        if (!chunk) {
            report(file, Mix_GetError());
            return nullptr;
        }
        effects.emplace(file, chunk);
        return chunk;
    }
};

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound system: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no sound device: %s", Mix_GetError());
        // Undo what succeeded so far, in reverse order, so a failed open leaves no subsystem
        // running.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    return audio;
}

SdlMixerAudio::SdlMixerAudio() : impl_(std::make_unique<Impl>()) {}

SdlMixerAudio::~SdlMixerAudio() {
    // Silence everything first, then free the sounds while the mixer is still open, and close the
    // device and the libraries last. A chunk must not be freed while a channel reads it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : impl_->effects) Mix_FreeChunk(chunk);
    for (auto& [file, track] : impl_->music) Mix_FreeMusic(track);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A preload is only a hint: a file not found yet is tried again, and reported, when it is played (a game
// may preload before its resource folders are on the search path).
void SdlMixerAudio::preloadMusic(const std::string& file) {
    if (!FileSystem::instance().fullPathFor(file).empty()) impl_->loadMusic(file);
}

void SdlMixerAudio::playMusic(const std::string& file, bool loop) {
    // Set before loading, so getMusicFile names the track asked for even when it cannot be played.
    impl_->current = file;
    impl_->pausedByAll = false;
    Mix_Music* track = impl_->loadMusic(file);
    if (!track) {
        // Without this the previous track would sound on under the new name.
        Mix_HaltMusic();
        return;
    }
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
    // Mix_PlayMusic takes the number of plays, so 1 is once; Mix_PlayChannel in playEffect takes
    // the number of repeats, so 0 is once. In both, -1 loops without end.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) impl_->report(file, Mix_GetError());
}

void SdlMixerAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    impl_->pausedByAll = false;
    if (!releaseData) return;
    // Only the current track is released; others stay cached. The entry must go with the track, or
    // the next loadMusic would return a freed pointer.
    auto found = impl_->music.find(impl_->current);
    if (found != impl_->music.end()) {
        Mix_FreeMusic(found->second);
        impl_->music.erase(found);
    }
    impl_->current.clear();
}

void SdlMixerAudio::pauseMusic() {
    Mix_PauseMusic();
    // The game now holds the music itself, so a later resumeAll must not lift the pause.
    impl_->pausedByAll = false;
}

void SdlMixerAudio::resumeMusic() {
    Mix_ResumeMusic();
    impl_->pausedByAll = false;
}

bool SdlMixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudio::setMusicVolume(float volume) {
    impl_->musicVolume = clampVolume(volume);
    Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

float SdlMixerAudio::getMusicVolume() const { return impl_->musicVolume; }

std::string SdlMixerAudio::getMusicFile() const { return impl_->current; }

void SdlMixerAudio::preloadEffect(const std::string& file) {
    if (!FileSystem::instance().fullPathFor(file).empty()) impl_->loadEffect(file);
}

int SdlMixerAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = impl_->loadEffect(file);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;     // every channel busy: the effect is dropped, as on a phone
    // A channel keeps the volume of its last effect, so it is set on each play. Effects volume 0.5
    // with gain 0.5 gives 32 of 128.
    Mix_Volume(channel, mixerVolume(impl_->effectsVolume * clampVolume(gain)));
    float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan 0 leaves
    // both at 255.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - side)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);   // 255/255 also clears a pan left on the channel by an earlier effect
    return channel;
}

void SdlMixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlMixerAudio::setEffectsVolume(float volume) {
    impl_->effectsVolume = clampVolume(volume);
    Mix_Volume(-1, mixerVolume(impl_->effectsVolume));
}

float SdlMixerAudio::getEffectsVolume() const { return impl_->effectsVolume; }

void SdlMixerAudio::pauseAll() {
    Mix_Pause(-1);
    // Music that is stopped or already paused does not raise the flag. A second pauseAll leaves it
    // as it was, so one resumeAll still resumes the track.
    if (isMusicPlaying()) {
        Mix_PauseMusic();
        impl_->pausedByAll = true;
    }
}

void SdlMixerAudio::resumeAll() {
    Mix_Resume(-1);
    if (impl_->pausedByAll) Mix_ResumeMusic();
    impl_->pausedByAll = false;
}

}  // namespace engine
