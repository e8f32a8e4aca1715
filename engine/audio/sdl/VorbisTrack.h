// VorbisTrack: an OGG Vorbis file read through SDL_RWops, converted as it is read to the sound mixer's
// format (float stereo at SoundMixer::kRate). Opened by its content: the name's extension does not
// matter (the game's ".mp3" and ".m4a" files carry OGG Vorbis).
// Needs: libvorbisfile, SDL2 (RWops, audio streams), SoundMixer (the format).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/sdl/SoundMixer.h"

struct SDL_RWops;

namespace engine {

class VorbisTrack : public MusicSource {
public:
    // Takes the stream: closed with the track, or at once when it is not OGG Vorbis (null, `error` says why).
    static std::unique_ptr<VorbisTrack> open(SDL_RWops* stream, std::string& error);
    static std::unique_ptr<VorbisTrack> openFile(const std::string& path, std::string& error);
    ~VorbisTrack() override;
    VorbisTrack(const VorbisTrack&) = delete;
    VorbisTrack& operator=(const VorbisTrack&) = delete;

    int read(float* stereo, int frames) override;       // fewer frames only at the end of the track
    bool rewind() override;                             // back to the start; false when it cannot seek

private:
    VorbisTrack();
    bool decodeMore();                                  // false at the end
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
