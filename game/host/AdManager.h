// AdManager: the facade over the movie-ad kit. It initialises the kit with the ad network's application
// id (configuration, empty by default) and forwards the interstitial request to the host; no banner,
// panel or movie advertisement is ever shown.
// Needs: the ad kit layer (host/ADFMovieReward.h), NativeLauncher.
//
// The id comes from the build option CF_AD_APP_ID; on a desktop the environment variable CF_AD_APP_ID,
// when set, takes its place (to try an id without rebuilding).
#pragma once

#include <string>

#include "game/host/ADFMovieReward.h"

class AdManager : public ADFMovieRewardDelegate, public ADFMovieNativeDelegate {
public:
    static AdManager* getInstance();                    // created and initialised on the first call, never destroyed
    static std::string MOVIE_ANDROID_APPID();           // the configured application id ("" by default)
    bool init();                                        // initialises the kit and becomes the id's delegate
    void showIntersAd(int kind, bool flag);             // NativeLauncher::showIntersAd; both arguments ignored

    // Kit callbacks
    void prepareSuccess(const std::string& appId) override;     // logs "prepareSuccess %s", "Reward 準備完了"

private:
    AdManager() = default;
};
