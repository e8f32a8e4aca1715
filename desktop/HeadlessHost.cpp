/*
 * Runs one scenario from start to end: it puts the engine's services in place, launches the
 * application, and hands the parsed script to a ScenarioRunner whose exit code it returns. The
 * services go in before the launch, so that the application finds them from its first call. Both
 * ways out pass through HostSetup::finish.
 */
#include "desktop/HeadlessHost.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "desktop/HostSetup.h"
#include "desktop/scenario/ScenarioRunner.h"
#include "desktop/scenario/Script.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"

namespace desktop {
namespace {

// The phone's portrait screen at one pixel per design point.
constexpr int kFrameWidth = 640, kFrameHeight = 1136;

}  // namespace

int HeadlessHost::run(engine::Application& app, const HostOptions& options, const std::string& dataDir,
                      const std::string& scriptText) {
    // SDL's offscreen driver needs no display; a driver the caller chose is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Audio::install(std::make_unique<engine::RecordingAudio>());
    HostSetup::prepare(options, dataDir, options.seed.value_or(1));
    engine::Director::instance().setFrameSize(kFrameWidth, kFrameHeight);

    ScenarioRunner runner({options.shotsDir, &std::cout, &std::cerr});
    // The presenter holds a reference to the local `runner`, so it must be gone before this
    // function returns; HostSetup::finish clears it on both paths.
    engine::Device::setMessageBoxPresenter([&runner](const std::string& title, const std::string& message) {
        engine::log("message box: %s: %s", title.c_str(), message.c_str());
        runner.state().recordMessage(title, message);
    });
    if (!HostSetup::launch(app)) {
        std::cerr << "candy-forest: the application did not launch" << std::endl;
        HostSetup::finish();
        return kScriptError;
    }
    // The code is kept in a local because finish takes the scene down before the return.
    int code = runner.run(Script::parse(scriptText));
    HostSetup::finish();
    return code;
}

}  // namespace desktop
