#include "game/host/ADFMovieReward.h"

#include <map>
#include <set>

#include "engine/base/Log.h"

namespace {

// The kit's whole state: ids initialised, and one delegate per id (not owned).
struct Kit {
    std::set<std::string> initialized;
    std::map<std::string, ADFMovieRewardDelegate*> delegates;
};

Kit& kit() {
    static Kit state;
    return state;
}

}  // namespace

void ADFMovieReward::initializeWithAppID(const std::string& appId) {
    // An empty id is the default configuration: ads off. It is kept all the same, so that the game
    // behaves the same with or without one.
    engine::log("ADFMovieReward: initialised with app id \"%s\"%s", appId.c_str(),
                appId.empty() ? " (none configured: no ad network)" : "");
    kit().initialized.insert(appId);
}

void ADFMovieReward::setDelegate(const std::string& appId, ADFMovieRewardDelegate* delegate) {
    if (delegate) {
        kit().delegates[appId] = delegate;
    } else {
        kit().delegates.erase(appId);
    }
}

ADFMovieRewardDelegate* ADFMovieReward::getDelegate(const std::string& appId) {
    auto found = kit().delegates.find(appId);
    return found == kit().delegates.end() ? nullptr : found->second;
}

bool ADFMovieReward::isInitialized(const std::string& appId) { return kit().initialized.count(appId) != 0; }

void ADFMovieReward::notifyPrepareSuccess(const std::string& appId) {
    if (!isInitialized(appId)) {
        engine::log("ADFMovieReward: \"%s\" reported ready but was never initialised; ignored", appId.c_str());
        return;
    }
    if (ADFMovieRewardDelegate* delegate = getDelegate(appId)) delegate->prepareSuccess(appId);
}

void ADFMovieReward::resetForTests() { kit() = Kit{}; }
