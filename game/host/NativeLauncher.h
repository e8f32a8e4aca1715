// NativeLauncher: the library's calls into its host activity (notifications, banners, interstitials,
// vibration, the two information pages). Each call looks up a static method of the host class by name
// and signature through the engine's native-call bridge and does nothing when the look-up fails.
// Needs: engine NativeBridge, DataManager (vibration only while the setting is on).
#pragma once

#include <string>

class NativeLauncher {
public:
    static constexpr const char* HOST_CLASS = "org/orlun/candyforest/HostActivity";  // the host activity class

    static void push(int seconds, const std::string& text, int id);    // "push" (text, 8, 1)
    static void cancel();                                               // "deletePush" (1)
    static void showFooterBanner();                                     // "hideFooterBanner": banners never show
    static void hideFooterBanner();
    static void showHeaderBanner();                                     // "hideHeaderBanner"
    static void hideHeaderBanner();
    static void showIntersAd(int kind);                                 // "showIntersAd"
    static void vibration();                                            // "vibration" (float), if allowed
    static void showYSZC();                                             // "showYSZC"
    static void showcxx();                                              // "showcxx"
};
