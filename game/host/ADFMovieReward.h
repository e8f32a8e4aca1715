// ADFMovieReward: our small stand-in for the movie-ad kit's bridge module: initialise with an app id,
// set a delegate per app id, and the delegate interfaces the kit calls back. On these machines no ad
// network exists: initialising logs, and the kit reports nothing unless a host or a test calls the
// notify functions.
// Needs: engine Log.
#pragma once

#include <string>

// What the kit tells the game about its rewarded movies; every call does nothing unless overridden.
class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate() = default;
    virtual void prepareSuccess(const std::string& appId) {}                 // a movie is ready to play
    virtual void startPlaying(const std::string& appId, const std::string& adnetworkKey) {}  // one started
    virtual void finishedPlaying(const std::string& appId) {}                // watched to the end
    virtual void failedPlaying(const std::string& appId) {}                  // could not play
    virtual void adClose(const std::string& appId) {}                        // the player closed it
};

// What the kit tells the game about its native movie views.
class ADFMovieNativeDelegate {
public:
    virtual ~ADFMovieNativeDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const std::string& appId) {}            // a view loaded
    virtual void onNativeMovieAdViewLoadError(const std::string& appId, int errorCode) {}  // it did not
};

// The kit's entry points, all static as in the kit's own bridge module.
class ADFMovieReward {
public:
    static void initializeWithAppID(const std::string& appId);             // logs; repeating it is harmless
    // The delegate told about `appId` (not owned; it must outlive the kit or be unset with null).
    static void setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate);
    static ADFMovieRewardDelegate* getDelegate(const std::string& appId);  // null when none is set
    static bool isInitialized(const std::string& appId);                   // initializeWithAppID(appId) ran
    // The kit's own side: tells the delegate of `appId` that an ad is ready (hosts and tests); ignored
    // for an id never initialised, as the real kit would not know it.
    static void notifyPrepareSuccess(const std::string& appId);

    // --- Tests only -----------------------------------------------------------------------------------
    static void resetForTests();                                            // forgets every id and delegate
};
