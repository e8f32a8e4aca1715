/*
 * Registers one lasting object as the kit's delegate under the configured id, and passes
 * interstitial requests to the host.
 */
#include "game/host/AdManager.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "game/host/NativeLauncher.h"

#ifndef CF_AD_APP_ID
#define CF_AD_APP_ID ""
#endif

AdManager* AdManager::getInstance() {
    // The kit keeps this raw pointer as its delegate, so the object is never deleted.
    static AdManager* instance = [] {
        auto* created = new AdManager();
        created->init();
        return created;
    }();
    return instance;
}

std::string AdManager::MOVIE_ANDROID_APPID() {
#if !defined(__ANDROID__)
    // A variable that is set but empty still wins: getenv gives null only when it is unset.
    if (const char* override = std::getenv("CF_AD_APP_ID")) return override;
#endif
    return CF_AD_APP_ID;
}

bool AdManager::init() {
    const std::string appId = MOVIE_ANDROID_APPID();
    ADFMovieReward::initializeWithAppID(appId);
    ADFMovieReward::setDelegate(appId, this);
    return true;
}

void AdManager::showIntersAd(int kind, bool /*flag*/) { NativeLauncher::showIntersAd(kind); }

void AdManager::prepareSuccess(const std::string& appId) {
    engine::log("prepareSuccess %s", appId.c_str());
    engine::log("Reward 準備完了");
}
