// HostSetup: the steps both hosts take around the application: the resource root and the writable
// folder, the language, the random seed and the in-process native bridge before the launch; the launch;
// and the orderly end of a run.
// Needs: FileSystem, Settings, Device, Random, InProcessBridge, Director, Application.
#pragma once

#include <cstdint>
#include <string>

#include "desktop/CommandLine.h"

namespace engine {
class Application;
}

namespace desktop {

class HostSetup {
public:
    // The folder that holds res/: --res-dir, else the one found from the program's place.
    static std::string resourceRoot(const HostOptions& options);
    // The engine's services for a run with these options; `dataDir` is the writable folder to use.
    static void prepare(const HostOptions& options, const std::string& dataDir, uint32_t seed);
    // Installs the application and launches it; false (and a log line) when it refuses to start.
    static bool launch(engine::Application& app);
    // The end of a run: the running scene exits, the pool drains, the application is uninstalled.
    static void finish();
};

}  // namespace desktop
