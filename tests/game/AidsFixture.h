// AidsFixture: the common ground of the player aids' tests (hint view, menu, settings, gingerbread
// counter): the shell's fixture (shipped resources, recording audio, fresh singletons) plus fixed-width
// font metrics, an in-process host offering the activity's methods, the hint presenter, a running scene
// of the game, and taps, effects and host calls as one-liners.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/InProcessBridge.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Widget.h"
#include "game/aids/HintViewLayer.h"
#include "game/aids/MemoManager.h"
#include "game/host/NativeLauncher.h"
#include "tests/game/ShellFixture.h"

class AidsFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MemoManager::resetForTests();
        engine::Fonts::instance().useFallbackMetrics(true);
        auto bridge = std::make_unique<engine::InProcessBridge>();
        host = bridge.get();
        for (const auto& [name, signature] : hostMethods()) {
            host->registerMethod(NativeLauncher::HOST_CLASS, name, signature, nullptr);
        }
        engine::NativeBridge::install(std::move(bridge));
        HintViewLayer::registerPresenter();
    }

    void TearDown() override {
        ShellFixture::TearDown();
        ProgressManager::setHintPresenter(nullptr);
        engine::NativeBridge::install(nullptr);
        engine::Fonts::instance().useFallbackMetrics(false);
        MemoManager::resetForTests();
    }

    // The host activity's methods the aids reach, as the host declares them.
    static std::vector<std::pair<const char*, const char*>> hostMethods() {
        return {{"vibration", "(F)V"}, {"showYSZC", "()V"}, {"showcxx", "()V"}, {"showIntersAd", "()V"},
                {"hideFooterBanner", "()V"}, {"hideHeaderBanner", "()V"}};
    }

    // A scene of the game, running, one frame on: the play scene as a returning player finds it (its
    // header and footer are part of what the aids act on), the others emptied of their own nodes.
    Orlun::Scene* openScene(SceneManager::SceneType type = SceneManager::TITLE) {
        Orlun::Scene* content = nullptr;
        if (type == SceneManager::GAME) {
            content = runGameAfterOpening();
        } else {
            run(type);
            content = clearContent();
        }
        testing_support::frames(1);
        audio->takeEffects();
        host->takeCalls();
        return content;
    }

    // From now on the resources are an empty folder: every scene file and table is missing.
    void loseResources() {
        resourceRoot = nowhere.path();
        restart();
    }
    // The log lines since the last call that name `file` (the aids' tests' name for newLogLines).
    static std::vector<std::string> linesAbout(const std::string& file) { return newLogLines(file); }

    // The host methods called since the last call, by name.
    std::vector<std::string> hostCalls() {
        std::vector<std::string> names;
        for (const auto& call : host->takeCalls()) names.push_back(call.method);
        return names;
    }

    engine::InProcessBridge* host = nullptr;    // owned by the bridge registry
    testing_support::ScratchDir nowhere;
};
