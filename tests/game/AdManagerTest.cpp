// The ad facade over our ad-kit stand-in: it initialises the kit with the configured id and becomes that
// id's delegate, logs the kit's ready call, and forwards the interstitial request to the host.
#include "game/host/AdManager.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "game/host/ADFMovieReward.h"
#include "tests/game/HostFixture.h"

namespace {

// Sets the app id through an environment variable, drives the ad manager or the kit directly, and
// checks the kit's state per id, the log and the calls recorded by the host. The kit's registry
// and the environment are shared by the whole process, so both are cleared before and after each
// test. The id has to be set before init(), which reads it.
class AdManagerTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ADFMovieReward::resetForTests();
        unsetenv("CF_AD_APP_ID");
    }
    void TearDown() override {
        unsetenv("CF_AD_APP_ID");
        ADFMovieReward::resetForTests();
        HostFixture::TearDown();
    }
};

TEST_F(AdManagerTest, InitInitialisesTheKitWithTheIdAndBecomesItsDelegate) {
    setenv("CF_AD_APP_ID", "candy-test-id", 1);
    EXPECT_EQ(AdManager::MOVIE_ANDROID_APPID(), "candy-test-id");
    AdManager* ads = AdManager::getInstance();
    ADFMovieReward::resetForTests();     // the first getInstance() may have run before this test
    ASSERT_TRUE(ads->init());
    EXPECT_TRUE(ADFMovieReward::isInitialized("candy-test-id"));
    EXPECT_EQ(ADFMovieReward::getDelegate("candy-test-id"), ads);
    EXPECT_FALSE(ADFMovieReward::isInitialized("")) << "only the configured id";
}

TEST_F(AdManagerTest, TheKitsReadyCallLogsTheIdThenTheRewardLine) {
    // The id holds a format placeholder on purpose: it must reach the log as it stands and not be
    // read as part of a format string.
    setenv("CF_AD_APP_ID", "%s-id", 1);
    AdManager::getInstance()->init();
    // Discards what init() logged, so the comparison covers the ready call alone.
    engine::LogBook::takeNew();
    ADFMovieReward::notifyPrepareSuccess("%s-id");
    EXPECT_EQ(engine::LogBook::takeNew(), (std::vector<std::string>{"prepareSuccess %s-id", "Reward 準備完了"}));
}

TEST_F(AdManagerTest, TheKitTellsOnlyADelegateOfAnInitialisedId) {
    struct Counter : ADFMovieRewardDelegate {
        void prepareSuccess(const std::string&) override { ++ready; }
        int ready = 0;
    } counter;
    // Setting a delegate does not initialise its id, so the call that follows must not arrive.
    ADFMovieReward::setDelegate("never-initialised", &counter);
    ADFMovieReward::notifyPrepareSuccess("never-initialised");
    EXPECT_EQ(counter.ready, 0);

    ADFMovieReward::initializeWithAppID("id");
    ADFMovieReward::notifyPrepareSuccess("id");
    EXPECT_EQ(counter.ready, 0) << "no delegate for that id";
    // Both conditions now hold for the first time, an initialised id and a delegate, and the count
    // goes from 0 to 1.
    ADFMovieReward::setDelegate("id", &counter);
    ADFMovieReward::notifyPrepareSuccess("id");
    EXPECT_EQ(counter.ready, 1);
    ADFMovieReward::setDelegate("id", nullptr);
    ADFMovieReward::notifyPrepareSuccess("id");
    EXPECT_EQ(counter.ready, 1) << "a null delegate unsets it";
}

TEST_F(AdManagerTest, TheInterstitialRequestReachesTheHostWithoutItsArguments) {
    offer(hostActivityMethods());
    AdManager::getInstance()->showIntersAd(2, true);
    auto calls = host->takeCalls();
    // Fatal on purpose: with an empty list, reading calls[0] below would be undefined.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "showIntersAd");
    // In JNI notation this is a method with no parameters and no result, so the 2 and the true
    // given to the manager stop there.
    EXPECT_EQ(calls[0].signature, "()V");
    EXPECT_TRUE(calls[0].args.empty());
}

}  // namespace
