/*
 * Puts the saved volume settings between the game and the audio engine, and runs delayed sounds
 * and music fades as timed actions on the current scene. Those actions call back through
 * getInstance() and hold no pointer to the manager. With no scene to carry them, a fade becomes an
 * immediate stop and a delayed effect plays at once.
 */
#include "game/framework/SoundManager.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/data/DataManager.h"

namespace {

constexpr int kFadeSteps = 10;
constexpr int kStopAtCounter = 9;       // the shared counter value at which a fade stops the music

SoundManager* instance = nullptr;

// Runs `call` on the current scene after `delay`, so that it stops with that scene; false when there is none.
bool runOnCurrentScene(float delay, std::function<void()> call) {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) return false;
    content->runAction(engine::Sequence::create(engine::Delay::create(delay), engine::CallFunc::create(std::move(call))));
    return true;
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!instance) instance = new SoundManager();
    return instance;
}

void SoundManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

// Runs on the first getInstance() call, so that call also pays for preloading the three tracks.
SoundManager::SoundManager() {
    auto& audio = engine::Audio::get();
    audio.preloadMusic(fileName::BGM_STAGE_CLEAR);
    audio.preloadMusic(fileName::BGM_GAME);
    audio.preloadMusic(fileName::BGM_TITLE);
}

void SoundManager::play(const std::string& file, float factor) {
    // Recorded even when the call then returns because music is already playing; the running track
    // and its volume stay as they are.
    musicFactor_ = factor;
    auto& audio = engine::Audio::get();
    if (audio.isMusicPlaying()) return;
    // The saved volume is a percentage: a factor of 0.5 at a setting of 80 gives 0.4.
    audio.setMusicVolume(factor * (DataManager::getInstance()->getBgmVolume() / 100.0f));
    audio.preloadMusic(file);
    // The game and title tracks loop; any other file plays once.
    audio.playMusic(file, file == fileName::BGM_GAME || file == fileName::BGM_TITLE);
}

void SoundManager::stopMusic(float seconds) {
    // The step is fixed from the volume at the call, so the fade is linear: from 0.5, each step
    // takes off 0.05.
    const float step = engine::Audio::get().getMusicVolume() * 0.1f;
    for (int i = 0; i < kFadeSteps; ++i) {
        // All ten steps are queued now, a tenth of the time apart: for 2 seconds they fall at 0,
        // 0.2 and so on up to 1.8.
        if (!runOnCurrentScene(seconds * 0.1f * i, [step] { SoundManager::getInstance()->fadeStep(step); })) {
            engine::log("SoundManager: no scene to fade the music on; stopping it at once");
            engine::Audio::get().stopMusic(false);
            return;
        }
    }
}

void SoundManager::fadeStep(float step) {
    auto& audio = engine::Audio::get();
    ++fadeSteps_;
    const float volume = audio.getMusicVolume() - step;
    audio.setMusicVolume(volume);
    engine::log("%f", volume);
    // Counting from 0, the ninth step stops the music, with about a tenth of the starting volume
    // left.
    if (fadeSteps_ == kStopAtCounter) {
        fadeSteps_ = 0;
        audio.stopMusic(false);
    }
}

void SoundManager::resumptionMusci() { engine::Audio::get().resumeMusic(); }

void SoundManager::soundEffect(const std::string& file, float volume) {
    // The saved effect volume acts as a switch here: 0 mutes, and any other value leaves the
    // loudness to the `volume` argument.
    if (DataManager::getInstance()->getSeVolume() == 0) return;
    auto& audio = engine::Audio::get();
    audio.setEffectsVolume(volume);
    audio.playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const std::string& file, float volume, float delay) {
    // The mute setting is read when the delay is over, so switching effects off in the meantime
    // silences a sound already queued.
    if (!runOnCurrentScene(delay, [file, volume] { SoundManager::getInstance()->soundEffect(file, volume); })) {
        soundEffect(file, volume);
    }
}
