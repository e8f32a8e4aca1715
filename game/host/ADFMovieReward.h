// ADFMovieReward: our small stand-in for the movie-ad kit's bridge module: initialise with an app id,
// set a delegate per app id, and the delegate interfaces the kit calls back. On these machines no ad
// network exists: initialising logs, and the kit reports nothing unless a host or a test calls the
// notify functions.
// Needs: engine Log.
#pragma once

#include <string>

class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;
    virtual void prepareSuccess(const std::string& appId) {}
    virtual void startPlaying(const std::string& appId, const std::string& adnetworkKey) {}
    virtual void finishedPlaying(const std::string& appId) {}
    virtual void failedPlaying(const std::string& appId) {}
    virtual void adClose(const std::string& appId) {}
};

class ADFMovieNativeDelegate {
public:
    virtual ~ADFMovieNativeDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const std::string& appId) {}
    virtual void onNativeMovieAdViewLoadError(const std::string& appId, int errorCode) {}
};

class ADFMovieReward {
public:
    static void initializeWithAppID(const std::string& appId);
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);   // not owned
    static ADFMovieRewardDelegate* getDelegate(const std::string& appId);
    static bool isInitialized(const std::string& appId);
    // The kit's own side: tells the delegate of `appId` that an ad is ready (hosts and tests).
    static void notifyPrepareSuccess(const std::string& appId);
};
