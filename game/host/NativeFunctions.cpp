/*
 * Ties host method names and signatures to C++ functions: install() defines the five exports, then
 * binds them, and each wrapper unpacks its argument if it has one, calls the matching static
 * function and wraps the result.
 */
#include "game/host/NativeFunctions.h"

#include "engine/base/Log.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/platform/Device.h"
#include "game/constants/MessageConstants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/FrameLayer.h"
#include "game/host/NativeLauncher.h"

namespace {

using engine::NativeArg;
using engine::NativeArgs;

// The text argument; the bridge checks the signature before calling, so it is always there.
const std::string& textOf(const NativeArgs& args) {
    // Static, because the result is a reference and must outlive the call when there is no text to
    // point to.
    static const std::string none;
    const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    return text ? *text : none;
}

}  // namespace

bool NativeFunctions::install() {
    const char* host = NativeLauncher::HOST_CLASS;
    engine::NativeExports::define(host, "executeCpp", TEXT_VOID, [](const NativeArgs& args) {
        executeCpp(textOf(args));
        // The wrapper has to return a value even for a void method, so it gives a default
        // NativeArg.
        return NativeArg{};
    });
    engine::NativeExports::define(host, "provideIncentive", VOID_VOID, [](const NativeArgs&) {
        provideIncentive();
        return NativeArg{};
    });
    engine::NativeExports::define(host, "showFrameLayer", VOID_VOID, [](const NativeArgs&) {
        showFrameLayer();
        return NativeArg{};
    });
    engine::NativeExports::define(host, "showAlert", TEXT_VOID, [](const NativeArgs& args) {
        showAlert(textOf(args));
        return NativeArg{};
    });
    engine::NativeExports::define(host, "isJapan", BOOLEAN,
                                  [](const NativeArgs&) { return NativeArg{isJapan() ? 1 : 0}; });
    // Binding comes after the five definitions, so that all of them are there to be bound.
    if (engine::NativeBridge::get().bindExports(host)) return true;
    engine::log("NativeFunctions: the host class %s did not take every native function", host);
    return false;
}

// With the fixed format "%s", a text such as "50%d" is printed as it is instead of making the log
// read an argument that was not passed.
void NativeFunctions::executeCpp(const std::string& text) { engine::log("%s", text.c_str()); }

void NativeFunctions::provideIncentive() { ProgressManager::getInstance()->provideIncentive(); }

void NativeFunctions::showFrameLayer() {
    // The frame shows itself over the current scene as it is made.
    FrameLayer::createWithText(FrameLayer::OK_ONLY, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                               FrameLayer::fileName::WARNING);
}

void NativeFunctions::showAlert(const std::string& text) { engine::Device::showMessageBox(text, ""); }

// The match is exact: a longer tag such as "ja-JP" would give false.
bool NativeFunctions::isJapan() { return engine::Device::language() == "ja"; }
