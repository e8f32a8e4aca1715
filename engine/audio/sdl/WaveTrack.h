// WaveTrack: a WAV file decoded whole by SDL and converted to the sound mixer's format (float stereo at
// SoundMixer::kRate); the backend's second choice when a file is not OGG Vorbis.
// Needs: SDL2 (WAV loading, audio streams), SoundMixer (the format).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sdl/SoundMixer.h"

namespace engine {

class WaveTrack : public MusicSource {
public:
    // Null when the file is not a WAV file SDL reads (`error` says why).
    static std::unique_ptr<WaveTrack> openFile(const std::string& path, std::string& error);
    int read(float* stereo, int frames) override;
    bool rewind() override;

private:
    std::vector<float> frames_;     // stereo
    size_t at_ = 0;                 // the next frame
};

}  // namespace engine
