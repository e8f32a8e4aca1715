// HostMethods: the desktop's stand-in for the game's host activity. It wraps the application: as it
// launches, every static method the library calls on the host class is registered on the in-process
// bridge that the host installed, each logging its call in one line (the bridge records the call for the
// dump's "host" list). "showYSZC" and "showcxx" open our two information pages (the privacy note and the
// about page, text in res/Images/); the window host shows them in a message box, headless runs only log.
// Needs: InProcessBridge, Device (the message box), FileSystem, Log; NativeLauncher (the host class and
// its methods, header only).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Application.h"

namespace engine {
class InProcessBridge;
}

namespace desktop {

class HostMethods : public engine::Application {
public:
    enum class Pages { Shown, Logged };     // how "showYSZC" and "showcxx" open their pages

    // One information page: the first line of its file is the title, the rest the text.
    struct Page {
        std::string title, text;
    };
    static constexpr const char* PRIVACY_PAGE = "info_privacy.txt";     // opened by "showYSZC"
    static constexpr const char* ABOUT_PAGE = "info_about.txt";         // opened by "showcxx"

    HostMethods(std::unique_ptr<engine::Application> app, Pages pages);  // wraps `app` (not null)

    // Registers every host method of the game's host class on `bridge`.
    static void registerOn(engine::InProcessBridge& bridge, Pages pages);
    // Reads a page by its bare file name through the search path; a missing or empty file gives a page
    // that says so (logged).
    static Page readPage(const std::string& fileName);

    void initContextAttributes(engine::ContextAttributes& attributes) override;  // the wrapped app's
    bool applicationDidFinishLaunching() override;      // registers on the installed bridge, then launches
    void applicationDidEnterBackground() override;      // the wrapped app's
    void applicationWillEnterForeground() override;     // the wrapped app's

private:
    std::unique_ptr<engine::Application> app_;
    Pages pages_;
};

}  // namespace desktop
