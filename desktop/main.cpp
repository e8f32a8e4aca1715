// candy-forest: plays the game in a window, or runs a scenario script (or the built-in demo) headless.
// The command line is described by --help (desktop/CommandLine.cpp) and docs/scenarios.md.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/DemoScript.h"
#include "desktop/HeadlessHost.h"
#include "desktop/HostMethods.h"
#include "desktop/HostPaths.h"
#include "desktop/PlaceholderApp.h"
#include "desktop/WindowHost.h"
#include "desktop/scenario/ScenarioRunner.h"
#include "engine/platform/Application.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameInspector.h"

namespace {

// The application the hosts run: the game, or the engine's placeholder. The game's dump fields and
// script commands are registered with it, for the headless runner (the window host ignores them).
std::unique_ptr<engine::Application> makeApplication(const desktop::HostOptions& options) {
    if (options.placeholder) return std::make_unique<desktop::PlaceholderApp>();
    GameInspector::install();
    return std::make_unique<AppDelegate>();
}

bool readScript(const std::string& name, std::string* text) {
    std::stringstream content;
    if (name == "-") {
        content << std::cin.rdbuf();
    } else {
        // A folder opens as a file here and reads as nothing: an empty script that would pass.
        std::error_code error;
        if (std::filesystem::is_directory(name, error)) return false;
        std::ifstream file(name, std::ios::binary);
        if (!file) return false;
        content << file.rdbuf();
    }
    *text = content.str();
    return true;
}

// Runs a script headless. Without --data-dir it plays on a fresh folder under the system temp folder,
// removed afterwards: a test script's "set condition" must never reach a player's own progress.
int runHeadless(engine::Application& app, const desktop::HostOptions& options, const std::string& prefix,
                const std::string& script) {
    bool ownData = options.dataDir.empty();
    std::string dataDir = ownData ? desktop::HostPaths::freshTempDir(prefix) : options.dataDir;
    int code = desktop::HeadlessHost::run(app, options, dataDir, script);
    if (ownData) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    return code;
}

int runDemo(engine::Application& app, desktop::HostOptions options) {
    if (options.shotsDir.empty()) {
        options.shotsDir = (std::filesystem::temp_directory_path() / "candy-forest-demo").string();
    }
    // The demo starts as a first start and leaves the player's own data alone.
    std::cout << "demo: screenshots go to " << options.shotsDir << std::endl;
    int code = runHeadless(app, options, "candy-forest-demo-data", desktop::demoScript());
    std::cout << "demo: finished (exit code " << code << "); screenshots are in " << options.shotsDir << std::endl;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::cerr << "candy-forest: " << error << "\n\n" << desktop::CommandLine::usage();
        return desktop::kScriptError;
    }
    using Mode = desktop::HostOptions::Mode;
    if (options->mode == Mode::Help) {
        std::cout << desktop::CommandLine::usage();
        return 0;
    }
    // The host activity's methods stand in on the desktop: pages in a message box only in the window.
    auto pages = options->mode == Mode::Window ? desktop::HostMethods::Pages::Shown : desktop::HostMethods::Pages::Logged;
    auto app = std::make_unique<desktop::HostMethods>(makeApplication(*options), pages);
    switch (options->mode) {
        case Mode::Script: {
            std::string script;
            if (!readScript(options->script, &script)) {
                std::cerr << "candy-forest: cannot read the script " << options->script << std::endl;
                return desktop::kScriptError;
            }
            return runHeadless(*app, *options, "candy-forest-script-data", script);
        }
        case Mode::Demo: return runDemo(*app, *options);
        default: {
            std::string dataDir = options->dataDir.empty() ? desktop::HostPaths::userDataDir() : options->dataDir;
            return desktop::WindowHost::run(*app, *options, dataDir);
        }
    }
}
