// HeadlessHost: runs the application with no window on a virtual clock and executes a scenario script:
// the offscreen video driver, the recording audio backend, an in-process native bridge, a message box
// that is logged and recorded for the dump, a 640 × 1136 frame and frames of exactly 1/60 s.
// Needs: HostSetup, ScenarioRunner, RecordingAudio, Device, Director.
#pragma once

#include <string>

#include "desktop/CommandLine.h"

namespace engine {
class Application;
}

namespace desktop {

class HeadlessHost {
public:
    // Runs `scriptText` against `app` and gives the exit code (0, 1 or 2, see ScenarioRunner).
    static int run(engine::Application& app, const HostOptions& options, const std::string& dataDir,
                   const std::string& scriptText);
};

}  // namespace desktop
