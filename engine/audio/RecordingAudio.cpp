/*
 * Keeps the state a sound device would have, without sounding anything. Play, stop, pause and
 * resume calls move three flags (playing, paused, paused by pauseAll) and add a line to the log
 * even when they change no flag. Effects queue up with the volume and time of their moment until
 * takeEffects empties the queue.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {
namespace {

// Effects nobody takes (a window run without dumps) must not pile up for ever.
constexpr size_t kKeepEffects = 4096;

float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }   // NaN too

}  // namespace

std::vector<RecordingAudio::PlayedEffect> RecordingAudio::takeEffects() {
    std::vector<PlayedEffect> taken;
    taken.swap(effects_);
    return taken;
}

void RecordingAudio::preloadMusic(const std::string& file) { musicLog_.push_back("preload " + file); }

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    loop_ = loop;
    playing_ = true;
    paused_ = pausedByAll_ = false;
    musicLog_.push_back("play " + file + (loop ? " loop" : " once"));
}

void RecordingAudio::stopMusic(bool releaseData) {
    playing_ = paused_ = pausedByAll_ = false;
    if (releaseData) musicFile_.clear();
    musicLog_.push_back(releaseData ? "stop release" : "stop");
}

void RecordingAudio::pauseMusic() {
    if (playing_) paused_ = true;
    // The game's own pause outranks one from pauseAll: after pauseAll and then pauseMusic,
    // resumeAll finds this flag down and leaves the track held.
    pausedByAll_ = false;
    musicLog_.push_back("pause");
}

void RecordingAudio::resumeMusic() {
    paused_ = pausedByAll_ = false;
    musicLog_.push_back("resume");
}

bool RecordingAudio::isMusicPlaying() const { return playing_ && !paused_; }

void RecordingAudio::setMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

int RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // At 4096 entries the oldest 1024 go in one step, so the costly shift of the rest happens at
    // most once per 1024 effects.
    if (effects_.size() >= kKeepEffects) effects_.erase(effects_.begin(), effects_.begin() + kKeepEffects / 4);
    effects_.push_back({file, effectsVolume_, Director::instance().getTotalTime()});
    return nextEffectId_++;
}

void RecordingAudio::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

void RecordingAudio::pauseAll() {
    if (playing_ && !paused_) paused_ = pausedByAll_ = true;
    musicLog_.push_back("pause all");
}

void RecordingAudio::resumeAll() {
    if (pausedByAll_) paused_ = pausedByAll_ = false;
    musicLog_.push_back("resume all");
}

}  // namespace engine
