#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/sdl/SoundMixer.h"
#include "engine/audio/sdl/VorbisTrack.h"
#include "engine/audio/sdl/WaveTrack.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }   // NaN too

}  // namespace

struct SdlAudio::Impl {
    SDL_AudioDeviceID device = 0;
    SoundMixer mixer;                                           // touched under the device's lock only
    std::map<std::string, std::unique_ptr<MusicSource>> music;  // preloaded or played tracks
    std::map<std::string, std::shared_ptr<const SoundMixer::Sound>> effects;
    std::set<std::string> reported;                             // files already logged as unplayable
    std::string current;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool pausedByAll = false;

    // Keeps the audio thread out while the mixer changes.
    struct Locked {
        SDL_AudioDeviceID device;
        explicit Locked(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        Locked(const Locked&) = delete;
        ~Locked() { SDL_UnlockAudioDevice(device); }
    };
    Locked lock() const { return Locked(device); }

    static void fill(void* self, Uint8* stream, int bytes) {
        static_cast<Impl*>(self)->mixer.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    void report(const std::string& file, const std::string& why) {
        if (reported.insert(file).second) log("audio: cannot play %s: %s", file.c_str(), why.c_str());
    }

    // OGG Vorbis, the game's own; else WAV.
    std::unique_ptr<MusicSource> openFile(const std::string& file) {
        const std::string path = FileSystem::instance().fullPathFor(file);
        if (path.empty()) {
            report(file, "not found");
            return nullptr;
        }
        std::string error, waveError;
        if (auto track = VorbisTrack::openFile(path, error)) return track;
        if (auto track = WaveTrack::openFile(path, waveError)) return track;
        report(file, error + "; as WAV: " + waveError);
        return nullptr;
    }

    MusicSource* loadMusic(const std::string& file) {
        auto found = music.find(file);
        if (found != music.end()) return found->second.get();
        auto track = openFile(file);    // streams from the file: it stays open with the track
        return track ? music.emplace(file, std::move(track)).first->second.get() : nullptr;
    }

    std::shared_ptr<const SoundMixer::Sound> loadEffect(const std::string& file) {
        auto found = effects.find(file);
        if (found != effects.end()) return found->second;
        auto track = openFile(file);
        if (!track) return nullptr;
        auto sound = std::make_shared<const SoundMixer::Sound>(SoundMixer::readAll(*track));
        if (sound->empty()) {
            report(file, "no sound in it");
            return nullptr;
        }
        return effects.emplace(file, std::move(sound)).first->second;
    }
};

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound system: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    Impl& impl = *audio->impl_;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundMixer::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &Impl::fill;
    wanted.userdata = &impl;
    SDL_AudioSpec got{};
    impl.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);    // SDL converts to what the device takes
    if (impl.device == 0) {
        log("audio: no sound device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(impl.device, 0);
    return audio;
}

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {}

SdlAudio::~SdlAudio() {
    if (impl_->device == 0) return;
    SDL_CloseAudioDevice(impl_->device);    // the callback has stopped once this returns
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A preload is only a hint: a file not found yet is tried again, and reported, when it is played (a game
// may preload before its resource folders are on the search path).
void SdlAudio::preloadMusic(const std::string& file) {
    if (!FileSystem::instance().fullPathFor(file).empty()) impl_->loadMusic(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    impl_->current = file;
    impl_->pausedByAll = false;
    {
        auto locked = impl_->lock();
        impl_->mixer.playMusic(nullptr, false);     // the track may be the one playing: it is rewound below
    }
    MusicSource* track = impl_->loadMusic(file);
    if (!track) return;
    auto locked = impl_->lock();
    impl_->mixer.setMusicVolume(impl_->musicVolume);
    impl_->mixer.playMusic(track, loop);
    if (!impl_->mixer.music()) impl_->report(file, "cannot start it from the beginning");
}

void SdlAudio::stopMusic(bool releaseData) {
    {
        auto locked = impl_->lock();
        impl_->mixer.playMusic(nullptr, false);
    }
    impl_->pausedByAll = false;
    if (!releaseData) return;
    impl_->music.erase(impl_->current);
    impl_->current.clear();
}

void SdlAudio::pauseMusic() {
    auto locked = impl_->lock();
    impl_->mixer.pauseMusic(true);
    impl_->pausedByAll = false;
}

void SdlAudio::resumeMusic() {
    auto locked = impl_->lock();
    impl_->mixer.pauseMusic(false);
    impl_->pausedByAll = false;
}

bool SdlAudio::isMusicPlaying() const {
    auto locked = impl_->lock();
    return impl_->mixer.isMusicPlaying();
}

void SdlAudio::setMusicVolume(float volume) {
    impl_->musicVolume = clampVolume(volume);
    auto locked = impl_->lock();
    impl_->mixer.setMusicVolume(impl_->musicVolume);
}

float SdlAudio::getMusicVolume() const { return impl_->musicVolume; }

std::string SdlAudio::getMusicFile() const { return impl_->current; }

void SdlAudio::preloadEffect(const std::string& file) {
    if (!FileSystem::instance().fullPathFor(file).empty()) impl_->loadEffect(file);
}

// The pitch is not changed (nor is it by the game's other hosts).
int SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    auto sound = impl_->loadEffect(file);
    if (!sound) return -1;
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    auto locked = impl_->lock();
    // Every voice busy: the effect is dropped, as on a phone.
    // The gain stays the voice's own: a later effects volume scales it rather than replacing it.
    return impl_->mixer.play(std::move(sound), loop, clampVolume(gain), std::min(1.0f, 1.0f - side),
                             std::min(1.0f, 1.0f + side));
}

void SdlAudio::stopAllEffects() {
    auto locked = impl_->lock();
    impl_->mixer.stopEffects();
}

void SdlAudio::setEffectsVolume(float volume) {
    impl_->effectsVolume = clampVolume(volume);
    auto locked = impl_->lock();
    impl_->mixer.setEffectsVolume(impl_->effectsVolume);
}

float SdlAudio::getEffectsVolume() const { return impl_->effectsVolume; }

void SdlAudio::pauseAll() {
    auto locked = impl_->lock();
    impl_->mixer.pauseEffects(true);
    if (impl_->mixer.isMusicPlaying()) {
        impl_->mixer.pauseMusic(true);
        impl_->pausedByAll = true;
    }
}

void SdlAudio::resumeAll() {
    auto locked = impl_->lock();
    impl_->mixer.pauseEffects(false);
    if (impl_->pausedByAll) impl_->mixer.pauseMusic(false);
    impl_->pausedByAll = false;
}

}  // namespace engine
