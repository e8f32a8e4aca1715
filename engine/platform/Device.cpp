#include "engine/platform/Device.h"

#include <algorithm>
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

// "ja_JP.UTF-8" → "ja", "zh-Hans" → "zh"; "" for anything that does not start with a language code.
std::string languageOf(const std::string& locale) {
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    if (code.size() < 2 || code.size() > 3) return "";
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return "";
    }
    return code;
}

// The language a locale variable names: the first usable entry of a list ("ja:en"); "en" for the
// untranslated C locale; "" when it names none.
std::string languageOfVariable(const std::string& value) {
    if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return "en";
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = std::min(value.find(':', start), value.size());
        std::string code = languageOf(value.substr(start, end - start));
        if (!code.empty()) return code;
        start = end + 1;
    }
    return "";
}

}  // namespace

std::string Device::language() {
    if (!state().languageOverride.empty()) return state().languageOverride;
    // The order in which the C library picks the language of its messages.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string code = value ? languageOfVariable(value) : "";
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
