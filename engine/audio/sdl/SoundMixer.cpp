/*
 * Builds each output buffer by zeroing it, adding the music and then adding the voices one after
 * another. Music is a borrowed pointer that is pulled from as frames are needed, while an effect
 * is a shared block of 16-bit samples that a voice steps through by frame index. A voice is free
 * exactly when its sound pointer is null, so starting, stopping and finishing an effect all come
 * down to setting or resetting that pointer.
 */
#include "engine/audio/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundMixer::Sound SoundMixer::readAll(MusicSource& source) {
    Sound frames;
    float chunk[2048];
    for (int got; (got = source.read(chunk, 1024)) > 0;) {
        // Clamping comes first because decoded peaks can pass full scale: 1.2 becomes 1.0 and is
        // stored as 32767 instead of overflowing int16_t.
        for (int i = 0; i < got * 2; ++i)
            frames.push_back(static_cast<int16_t>(std::lround(std::clamp(chunk[i], -1.0f, 1.0f) * 32767)));
    }
    return frames;
}

void SoundMixer::playMusic(MusicSource* source, bool loop) {
    music_ = source;
    musicLoop_ = loop;
    musicPaused_ = false;
    if (music_ && !music_->rewind()) music_ = nullptr;
}

void SoundMixer::pauseMusic(bool paused) { musicPaused_ = paused; }

int SoundMixer::play(std::shared_ptr<const Sound> sound, bool loop, float gain, float left, float right) {
    // A sound shorter than one stereo frame is refused, since a looping voice in mix() would wrap
    // to frame 0 and read past its end.
    if (!sound || sound->size() < 2) return -1;
    for (int i = 0; i < kVoices; ++i) {
        Voice& voice = voices_[static_cast<size_t>(i)];
        if (voice.sound) continue;
        voice = Voice{std::move(sound), 0, loop, false, gain, left, right};
        return i;
    }
    return -1;
}

void SoundMixer::stopEffects() {
    for (Voice& voice : voices_) voice.sound.reset();
}

void SoundMixer::pauseEffects(bool paused) {
    // Free voices get false, and play() starts a voice unpaused, so an effect begun after this
    // call is heard.
    for (Voice& voice : voices_) voice.paused = voice.sound && paused;
}

void SoundMixer::setEffectsVolume(float volume) { effectsVolume_ = volume; }

int SoundMixer::playingEffects() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sound != nullptr; }));
}

void SoundMixer::mixMusic(float* stereo, int frames) {
    if (!music_ || musicPaused_) return;
    musicBuffer_.resize(static_cast<size_t>(frames) * 2);
    int done = 0, emptyReads = 0;
    while (done < frames && music_) {
        const int got = music_->read(musicBuffer_.data() + done * 2, frames - done);
        done += got;
        if (done == frames) break;
        // The end: a looping track starts again, unless it gave nothing since it last started.
        emptyReads = got > 0 ? 0 : emptyReads + 1;
        // One empty read is normal when the last buffer ended exactly at the track's end. A second
        // in a row, straight after a rewind, means the track has no frames, and stopping there
        // keeps the loop from spinning forever.
        if (!musicLoop_ || emptyReads > 1 || !music_->rewind()) music_ = nullptr;
    }
    for (int i = 0; i < done * 2; ++i) stereo[i] += musicBuffer_[static_cast<size_t>(i)] * musicVolume_;
}

void SoundMixer::mix(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    mixMusic(stereo, frames);
    constexpr float kScale = 1.0f / 32768;
    for (Voice& voice : voices_) {
        if (!voice.sound || voice.paused) continue;
        const Sound& sound = *voice.sound;
        const size_t length = sound.size() / 2;
        const float volume = effectsVolume_ * voice.gain;
        const float left = volume * voice.left * kScale, right = volume * voice.right * kScale;
        for (int i = 0; i < frames; ++i) {
            if (voice.at >= length) {
                if (!voice.loop) {
                    // This may free the samples that `sound` refers to, so the loop must leave at
                    // once.
                    voice.sound.reset();
                    break;
                }
                voice.at = 0;
            }
            stereo[i * 2] += static_cast<float>(sound[voice.at * 2]) * left;
            stereo[i * 2 + 1] += static_cast<float>(sound[voice.at * 2 + 1]) * right;
            ++voice.at;
        }
        // A 512-frame sound mixed into 512 frames leaves the loop before the end test above runs;
        // freeing it here makes the voice available before the next mix.
        if (voice.sound && !voice.loop && voice.at >= length) voice.sound.reset();
    }
}

}  // namespace engine
