/*
 * Wraps the application so that the game's calls to its host class have something to answer them
 * on the desktop. At launch it registers one logging handler for each entry of the launcher's
 * method table, then lets the wrapped application start. Two of the methods also read a text page,
 * which is shown or just logged depending on the Pages value. The other application events pass
 * straight through.
 */
#include "desktop/HostMethods.h"

#include <cassert>
#include <cstdio>
#include <string_view>
#include <variant>

#include "engine/base/Log.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "game/host/NativeLauncher.h"

namespace desktop {
namespace {

// The arguments as they would read in Java: texts quoted, numbers plain.
std::string describe(const engine::NativeArgs& args) {
    // For example, the text a, the int 3 and the float 0.5 give "a", 3, 0.5. An empty first text
    // still adds its two quotes, so the test for the separator holds.
    std::string line;
    for (const auto& arg : args) {
        if (!line.empty()) line += ", ";
        if (const auto* text = std::get_if<std::string>(&arg)) {
            line += "\"" + *text + "\"";
        } else if (const auto* number = std::get_if<int>(&arg)) {
            line += std::to_string(*number);
        } else {
            char value[32];
            std::snprintf(value, sizeof value, "%g", static_cast<double>(std::get<float>(arg)));
            line += value;
        }
    }
    return line;
}

// The page a method opens, if any.
const char* pageOf(std::string_view method) {
    // The parameter is a string_view so that == compares the characters; with two const char* it
    // would compare addresses.
    if (method == "showYSZC") return HostMethods::PRIVACY_PAGE;
    if (method == "showcxx") return HostMethods::ABOUT_PAGE;
    return nullptr;
}

// The page is read in both modes, so a run that only logs also reports a missing page file.
void openPage(const char* method, const char* fileName, HostMethods::Pages pages) {
    HostMethods::Page page = HostMethods::readPage(fileName);
    if (pages == HostMethods::Pages::Shown) {
        engine::Device::showMessageBox(page.title, page.text);
    } else {
        engine::log("host: %s would open the page \"%s\" (%s)", method, page.title.c_str(), fileName);
    }
}

}  // namespace

// The assert looks at the member, since the parameter is already null after the move.
HostMethods::HostMethods(std::unique_ptr<engine::Application> app, Pages pages) : app_(std::move(app)), pages_(pages) {
    assert(app_ && "HostMethods needs an application to wrap: pass the one the host runs");
}

void HostMethods::registerOn(engine::InProcessBridge& bridge, Pages pages) {
    for (const auto& method : NativeLauncher::HOST_METHODS) {
        const char* name = method.name;
        const char* page = pageOf(name);
        // The handler outlives this loop, so it captures the pointers and the mode by value. The
        // name's characters are not copied and must live as long as the bridge can call the
        // handler.
        bridge.registerMethod(NativeLauncher::HOST_CLASS, name, method.signature,
                              [name, page, pages](const engine::NativeArgs& args) {
                                  engine::log("host: %s(%s)", name, describe(args).c_str());
                                  if (page) openPage(name, page, pages);
                              });
    }
}

HostMethods::Page HostMethods::readPage(const std::string& fileName) {
    auto& files = engine::FileSystem::instance();
    std::string path = files.fullPathFor(fileName);
    std::string content = path.empty() ? "" : files.readText(path);
    if (content.empty()) {
        engine::log("host: the page %s is missing or empty; showing its name instead", fileName.c_str());
        return {fileName, "(" + fileName + " is missing from res/Images)"};
    }
    // "About\r\nLine one\n\n" gives the title "About" and the text "Line one". Without a line
    // break the whole content is the title and the text is empty.
    size_t end = content.find('\n');
    Page page{content.substr(0, end), end == std::string::npos ? "" : content.substr(end + 1)};
    if (!page.title.empty() && page.title.back() == '\r') page.title.pop_back();
    while (!page.text.empty() && (page.text.back() == '\n' || page.text.back() == '\r')) page.text.pop_back();
    return page;
}

void HostMethods::initContextAttributes(engine::ContextAttributes& attributes) {
    app_->initContextAttributes(attributes);
}

bool HostMethods::applicationDidFinishLaunching() {
    // Registration comes before the wrapped launch, so host calls made during the launch already
    // find their handlers. With another kind of bridge the cast gives null and the application
    // still starts.
    if (auto* bridge = dynamic_cast<engine::InProcessBridge*>(&engine::NativeBridge::get())) {
        registerOn(*bridge, pages_);
    } else {
        engine::log("host: no in-process bridge installed; the game's host calls go nowhere");
    }
    return app_->applicationDidFinishLaunching();
}

void HostMethods::applicationDidEnterBackground() { app_->applicationDidEnterBackground(); }

void HostMethods::applicationWillEnterForeground() { app_->applicationWillEnterForeground(); }

}  // namespace desktop
