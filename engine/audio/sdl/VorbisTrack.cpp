/*
 * Decodes OGG Vorbis on demand: read() asks decodeMore() for blocks until the SDL audio stream
 * holds enough converted frames, then takes them out. That stream sits between the two because the
 * decoder's block sizes and sample rate need not match what the caller wants. Vorbisfile reaches
 * the data through three small adapters over SDL_RWops, and Impl owns the decoder, the converter
 * and the stream together.
 */
#include "engine/audio/sdl/VorbisTrack.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <vector>

namespace engine {
namespace {

size_t readThrough(void* into, size_t size, size_t count, void* stream) {
    return SDL_RWread(static_cast<SDL_RWops*>(stream), into, size, count);
}

// SDL returns the new position, but vorbisfile expects 0 for success and -1 for failure.
int seekThrough(void* stream, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(stream), offset, whence) < 0 ? -1 : 0;
}

long tellThrough(void* stream) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(stream))); }

constexpr int kFrameBytes = 2 * static_cast<int>(sizeof(float));

}  // namespace

struct VorbisTrack::Impl {
    SDL_RWops* stream = nullptr;
    OggVorbis_File file{};
    bool opened = false;
    int channels = 0;
    SDL_AudioStream* convert = nullptr;     // the file's channels and rate to the mixer's
    std::vector<float> interleaved;
    bool ended = false;

    // The decoder is cleared before the stream it reads from is closed, and only if opening
    // succeeded.
    ~Impl() {
        if (convert) SDL_FreeAudioStream(convert);
        if (opened) ov_clear(&file);
        if (stream) SDL_RWclose(stream);
    }
};

VorbisTrack::VorbisTrack() : impl_(std::make_unique<Impl>()) {}

VorbisTrack::~VorbisTrack() = default;

std::unique_ptr<VorbisTrack> VorbisTrack::open(SDL_RWops* stream, std::string& error) {
    std::unique_ptr<VorbisTrack> track(new VorbisTrack());
    Impl& impl = *track->impl_;
    // Stored before any check, so that each early return below closes the stream through Impl's
    // destructor.
    impl.stream = stream;
    if (!stream) {
        error = "no stream";
        return nullptr;
    }
    // The close callback is null, which leaves closing to Impl; otherwise ov_clear would close the
    // stream and SDL_RWclose would do it again.
    const ov_callbacks callbacks{readThrough, seekThrough, nullptr, tellThrough};
    if (ov_open_callbacks(stream, &impl.file, nullptr, 0, callbacks) != 0) {
        error = "not an OGG Vorbis stream";
        return nullptr;
    }
    impl.opened = true;
    const vorbis_info* info = ov_info(&impl.file, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        error = "an OGG Vorbis stream of neither one nor two channels";
        return nullptr;
    }
    impl.channels = info->channels;
    impl.convert = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                      AUDIO_F32SYS, 2, SoundMixer::kRate);
    if (!impl.convert) {
        error = SDL_GetError();
        return nullptr;
    }
    return track;
}

std::unique_ptr<VorbisTrack> VorbisTrack::openFile(const std::string& path, std::string& error) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    return open(stream, error);
}

// Moves one decoded block, at most 1024 frames, into the converter. False means nothing more will
// be added, though converted frames may still wait there.
bool VorbisTrack::decodeMore() {
    Impl& impl = *impl_;
    if (impl.ended) return false;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&impl.file, &pcm, 1024, &section);
        if (got == OV_HOLE) continue;       // a gap in the data: go on after it
        if (got <= 0) {                     // the end, or damage past mending
            impl.ended = true;
            // The resampler holds back some samples until it knows no more input follows; without
            // the flush the track's last moments would be lost.
            SDL_AudioStreamFlush(impl.convert);
            return false;
        }
        impl.interleaved.resize(static_cast<size_t>(got) * static_cast<size_t>(impl.channels));
        // Vorbisfile gives one array per channel while SDL wants them interleaved: in stereo,
        // frame 3 of the right channel lands at index 3 * 2 + 1 = 7.
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < impl.channels; ++c)
                impl.interleaved[static_cast<size_t>(i * impl.channels + c)] = pcm[c][i];
        SDL_AudioStreamPut(impl.convert, impl.interleaved.data(),
                           static_cast<int>(impl.interleaved.size() * sizeof(float)));
        return true;
    }
}

int VorbisTrack::read(float* stereo, int frames) {
    // For 1024 frames this decodes until 8192 bytes are ready or the track ends; the Get below
    // then returns whatever is there.
    while (SDL_AudioStreamAvailable(impl_->convert) < frames * kFrameBytes && decodeMore()) {
    }
    const int got = SDL_AudioStreamGet(impl_->convert, stereo, frames * kFrameBytes);
    return got > 0 ? got / kFrameBytes : 0;
}

bool VorbisTrack::rewind() {
    Impl& impl = *impl_;
    if (ov_pcm_seek(&impl.file, 0) != 0) return false;
    // Drops frames converted before the seek, which would otherwise be heard ahead of the start.
    // Clearing `ended` then lets decodeMore() work again after the track has run out.
    SDL_AudioStreamClear(impl.convert);
    impl.ended = false;
    return true;
}

}  // namespace engine
