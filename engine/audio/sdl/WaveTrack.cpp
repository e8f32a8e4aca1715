/*
 * Loads a WAV file and converts it in one pass, so that read() only copies from memory and
 * rewind() only resets an index.
 */
#include "engine/audio/sdl/WaveTrack.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<WaveTrack> WaveTrack::openFile(const std::string& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &bytes, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioStream* convert = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, SoundMixer::kRate);
    if (!convert) {
        error = SDL_GetError();
        SDL_FreeWAV(bytes);
        return nullptr;
    }
    SDL_AudioStreamPut(convert, bytes, static_cast<int>(length));
    // Flushing comes before the size is asked for, so the converter's held-back tail is counted.
    SDL_AudioStreamFlush(convert);
    SDL_FreeWAV(bytes);
    std::unique_ptr<WaveTrack> track(new WaveTrack());
    track->frames_.resize(static_cast<size_t>(SDL_AudioStreamAvailable(convert)) / sizeof(float));
    const int got = SDL_AudioStreamGet(convert, track->frames_.data(), static_cast<int>(track->frames_.size() * sizeof(float)));
    // Keeps whole stereo frames only: 28 bytes are 7 floats, cut to 6. A failed Get returns -1 and
    // leaves an empty track.
    track->frames_.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float) / 2 * 2);
    SDL_FreeAudioStream(convert);
    return track;
}

int WaveTrack::read(float* stereo, int frames) {
    const size_t total = frames_.size() / 2;
    // `at_` never passes `total`, so the subtraction cannot wrap. With 1000 frames, 900 already
    // read and 256 asked for, 100 are given.
    const auto given = static_cast<int>(std::min(total - at_, static_cast<size_t>(std::max(frames, 0))));
    std::copy_n(frames_.begin() + static_cast<std::ptrdiff_t>(at_ * 2), given * 2, stereo);
    at_ += static_cast<size_t>(given);
    return given;
}

bool WaveTrack::rewind() {
    at_ = 0;
    return true;
}

}  // namespace engine
