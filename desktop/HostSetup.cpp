/*
 * Prepares the engine's services for one run, starts the application and takes both down again.
 * The state lives in the engine's shared instances, so order matters: prepare, then launch, then
 * finish, which the window host also calls after a failed launch.
 */
#include "desktop/HostSetup.h"

#include <filesystem>
#include <memory>

#include "desktop/HostPaths.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"

namespace desktop {

std::string HostSetup::resourceRoot(const HostOptions& options) {
    // The closing slash matters because prepare appends "res" as plain text: "/opt/game" becomes
    // "/opt/game/", then "/opt/game/res".
    return HostPaths::withSlash(options.resDir.empty() ? HostPaths::resourceRoot() : options.resDir);
}

void HostSetup::prepare(const HostOptions& options, const std::string& dataDir, uint32_t seed) {
    std::string root = resourceRoot(options);
    std::error_code ignored;
    if (!std::filesystem::is_directory(root + "res", ignored)) {
        // Still runs: every picture becomes a labelled placeholder, which shows what is missing.
        engine::log("host: %s holds no res/ folder (--res-dir takes the folder that holds res/)", root.c_str());
    }
    auto& files = engine::FileSystem::instance();
    files.setResourceRoot(root);
    files.setWritableDir(HostPaths::withSlash(dataDir));
    engine::Settings::instance().load();
    // Without a language option no override is set here.
    if (!options.language.empty()) engine::Device::setLanguageOverride(options.language);
    engine::Random::seed(seed);
    // The game registers its host methods on it; every call it makes is recorded for the dump.
    engine::NativeBridge::install(std::make_unique<engine::InProcessBridge>());
}

bool HostSetup::launch(engine::Application& app) {
    // Installed before the callback, so code running inside it already finds this application. A
    // refused launch leaves it installed until finish.
    engine::Application::install(&app);
    if (app.applicationDidFinishLaunching()) return true;
    engine::log("host: the application did not finish launching");
    return false;
}

void HostSetup::finish() {
    engine::Director::instance().reset();
    // Drained after the reset, so objects the director's reset puts in the pool are released too.
    engine::AutoreleasePool::current().drain();
    engine::Device::setMessageBoxPresenter(nullptr);
    engine::Application::install(nullptr);
}

}  // namespace desktop
