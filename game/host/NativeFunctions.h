// NativeFunctions: the five native functions the host activity calls in the library (executeCpp,
// provideIncentive, showFrameLayer, showAlert, isJapan), defined on the host class as engine
// NativeExports and bound through the installed bridge.
// Needs: engine NativeBridge, Log and Device; ProgressManager, FrameLayer, NativeLauncher (the class).
//
// Installed once at start-up by the application delegate, after the ad facade (the bridge is already in
// place then: JNI_OnLoad on Android, the host's in-process bridge on a desktop). Installing again only
// redefines the same functions and binds them again.
#pragma once

#include <string>

class NativeFunctions {
public:
    static constexpr const char* TEXT_VOID = "(Ljava/lang/String;)V";   // executeCpp, showAlert
    static constexpr const char* VOID_VOID = "()V";                     // provideIncentive, showFrameLayer
    static constexpr const char* BOOLEAN = "()Z";                       // isJapan

    // Defines the five exports on NativeLauncher::HOST_CLASS and binds them; false (logged) when the
    // bridge could not bind them all, in which case the host's calls of the missing ones fail on its side.
    static bool install();

    // What each native function does; the exports call these on the thread the host calls from (the
    // engine's main thread).
    static void executeCpp(const std::string& text);    // logs the text, only ever as an argument of "%s"
    static void provideIncentive();                     // the current hint opens
    static void showFrameLayer();                       // the "no advertisement" notice
    static void showAlert(const std::string& text);     // the message box, titled with the text
    static bool isJapan();                              // the device language is Japanese
};
