/*
 * Keeps the one audio backend, making a recording one when get() finds none; install() destroys
 * the previous backend, so references from get() must not outlive it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

AudioBackend& Audio::get() {
    auto& backend = installed();
    if (!backend) backend = std::make_unique<RecordingAudio>();
    return *backend;
}

void Audio::install(std::unique_ptr<AudioBackend> backend) { installed() = std::move(backend); }

}  // namespace engine
