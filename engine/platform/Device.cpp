#include "engine/platform/Device.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct DeviceState {
    std::string languageOverride;
    bool keepScreenOn = false;
    Device::MessageBoxPresenter presenter;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

// "ja_JP.UTF-8" → "ja", "zh-Hans" → "zh", "en:de" → "en"; "" for "C", "POSIX" and anything not a language.
std::string languageOf(const std::string& locale) {
    size_t end = locale.find_first_of("_.@-:");
    std::string code = locale.substr(0, end);
    if (code.size() < 2 || code.size() > 3) return "";
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return "";
    }
    return code;
}

}  // namespace

std::string Device::language() {
    if (!state().languageOverride.empty()) return state().languageOverride;
    // The order in which the C library itself picks the language of messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string code = value ? languageOf(value) : "";
        if (!code.empty()) return code;
    }
    return "en";
}

void Device::setLanguageOverride(const std::string& code) {
    state().languageOverride = code.empty() ? "" : languageOf(code);
    if (!code.empty() && state().languageOverride.empty()) {
        log("Device: \"%s\" is not a language code; the override is ignored", code.c_str());
    }
}

void Device::setKeepScreenOn(bool on) {
    state().keepScreenOn = on;
}

bool Device::isKeepScreenOn() {
    return state().keepScreenOn;
}

void Device::setMessageBoxPresenter(MessageBoxPresenter presenter) {
    state().presenter = std::move(presenter);
}

void Device::showMessageBox(const std::string& title, const std::string& message) {
    if (state().presenter) {
        state().presenter(title, message);
    } else {
        log("message box: %s: %s", title.c_str(), message.c_str());
    }
}

}  // namespace engine
