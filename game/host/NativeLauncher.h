// NativeLauncher: the library's calls into its host activity (notifications, banners, interstitials,
// vibration, the two information pages). Each call looks up a static method of the host class by name
// and signature through the engine's native-call bridge and does nothing when the look-up fails.
// Needs: engine NativeBridge, DataManager (vibration only while the setting is on).
#pragma once

#include <array>
#include <string>

class NativeLauncher {
public:
    static constexpr const char* HOST_CLASS = "org/orlun/candyforest/HostActivity";  // the host activity class
    // How long the host vibrates, in seconds: a short buzz, felt but not startling.
    static constexpr float VIBRATION_SECONDS = 0.2f;

    static void push(int seconds, const std::string& text, int id);    // "push" (text, 8, 1)
    static void cancel();                                               // "deletePush" (1)
    static void showFooterBanner();                                     // "hideFooterBanner": banners never show
    static void hideFooterBanner();                                     // "hideFooterBanner"
    static void showHeaderBanner();                                     // "hideHeaderBanner" too
    static void hideHeaderBanner();                                     // "hideHeaderBanner"
    static void showIntersAd(int kind);                                 // "showIntersAd"
    static void vibration();                                            // "vibration" (float), if allowed
    static void showYSZC();                                             // "showYSZC"
    static void showcxx();                                              // "showcxx"

    // One static method of the host class that the calls above may reach.
    struct HostMethod {
        const char* name;
        const char* signature;
    };
    // Every host method the library calls, once each: what a host (or a stand-in) must offer.
    static constexpr std::array<HostMethod, 8> HOST_METHODS{{
        {"push", "(Ljava/lang/String;II)V"},
        {"deletePush", "(I)V"},
        {"hideFooterBanner", "()V"},
        {"hideHeaderBanner", "()V"},
        {"showIntersAd", "()V"},
        {"vibration", "(F)V"},
        {"showYSZC", "()V"},
        {"showcxx", "()V"},
    }};
};
