// Device: facts about the device and the few switches the game sets on it, and the modal message box.
// Needs: a host (the desktop window or the headless runner) to install the message-box presenter.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Device {
public:
    static std::string language();                  // ISO 639-1 code, "en" when unknown ("ja", "zh", ...)
    static void setLanguageOverride(const std::string& code);   // hosts and tests; "" removes it
    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();

    // The modal message box. The host shows it; without a host it is only logged.
    using MessageBoxPresenter = std::function<void(const std::string& title, const std::string& message)>;
    static void setMessageBoxPresenter(MessageBoxPresenter presenter);
    static void showMessageBox(const std::string& title, const std::string& message);
};

}  // namespace engine
