// The library's calls into the host activity through the in-process bridge: each reaches its host method
// by name and signature with its own arguments, a method the host lacks makes the call a no-op, and
// vibration follows the player's setting.
#include "game/host/NativeLauncher.h"

#include <functional>
#include <set>
#include <utility>

#include "game/data/DataManager.h"
#include "tests/game/HostFixture.h"

namespace {

using engine::NativeArgs;

// A hint text as the reminder carries it: Chinese, with a printf directive that must travel untouched.
const std::string kHintText = "先找到蓝色抽屉的钥匙 %s 100%";

// Pairs one library call with the host call it must produce, so the tests can share a single
// table. The call sits in a callable because nothing may run before the test has offered its host
// methods.
struct Case {
    const char* call;
    std::function<void()> run;
    const char* method;
    const char* signature;
    NativeArgs args;
};

// The two push rows differ only in what they pass: 10 and 0, then 99 and 7. Both expect 8 and 1,
// so the text reaches the host while the caller's integers do not. Likewise the 3 given to
// showIntersAd is absent from its expected arguments. Row order matters to the test that compares
// the methods reached as a list.
std::vector<Case> everyCall() {
    return {
        {"push", [] { NativeLauncher::push(10, kHintText, 0); }, "push", "(Ljava/lang/String;II)V", {kHintText, 8, 1}},
        {"push, other integers", [] { NativeLauncher::push(99, "x", 7); }, "push", "(Ljava/lang/String;II)V", {"x", 8, 1}},
        {"cancel", [] { NativeLauncher::cancel(); }, "deletePush", "(I)V", {1}},
        {"showFooterBanner", [] { NativeLauncher::showFooterBanner(); }, "hideFooterBanner", "()V", {}},
        {"hideFooterBanner", [] { NativeLauncher::hideFooterBanner(); }, "hideFooterBanner", "()V", {}},
        {"showHeaderBanner", [] { NativeLauncher::showHeaderBanner(); }, "hideHeaderBanner", "()V", {}},
        {"hideHeaderBanner", [] { NativeLauncher::hideHeaderBanner(); }, "hideHeaderBanner", "()V", {}},
        {"showIntersAd", [] { NativeLauncher::showIntersAd(3); }, "showIntersAd", "()V", {}},
        {"vibration", [] { NativeLauncher::vibration(); }, "vibration", "(F)V", {0.2f}},
        {"showYSZC", [] { NativeLauncher::showYSZC(); }, "showYSZC", "()V", {}},
        {"showcxx", [] { NativeLauncher::showcxx(); }, "showcxx", "()V", {}},
    };
}

class NativeLauncherTest : public HostFixture {};

TEST_F(NativeLauncherTest, EveryCallReachesItsHostMethodWithItsOwnArguments) {
    offer(hostActivityMethods());
    // The vibration row depends on this setting: with it off, that row would record no call and
    // fail the size check.
    DataManager::getInstance()->saveVibFlg(true);
    for (const Case& c : everyCall()) {
        SCOPED_TRACE(c.call);
        c.run();
        auto calls = host->takeCalls();
        // Stops the test here when the call produced nothing, since the checks below index the
        // first entry.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, "org/orlun/candyforest/HostActivity");
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

TEST_F(NativeLauncherTest, AMethodTheHostLacksMakesTheCallANoOp) {
    // Same names under other signatures are other methods: the host offers none of the library's.
    offer({{"push", "(Ljava/lang/String;)V"}, {"deletePush", "()V"}, {"vibration", "(I)V"}, {"showcxx", "(Z)V"}});
    for (const Case& c : everyCall()) c.run();
    EXPECT_TRUE(host->takeCalls().empty());
    // Attempts are counted apart from recorded calls, so a call tried without being recorded would
    // still show up here.
    EXPECT_EQ(host->attempts, 0) << "a missing method is asked about, never called";
}

TEST_F(NativeLauncherTest, AHostWithSomeMethodsGetsOnlyThose) {
    offer({{"deletePush", "(I)V"}, {"showcxx", "()V"}});
    for (const Case& c : everyCall()) c.run();
    // Of the eleven rows only cancel and showcxx find their method; the other nine must not add an
    // attempt.
    EXPECT_EQ(host->attempts, 2);
    std::vector<std::string> reached;
    for (const auto& call : host->takeCalls()) reached.push_back(call.method);
    EXPECT_EQ(reached, (std::vector<std::string>{"deletePush", "showcxx"}));
}

TEST_F(NativeLauncherTest, VibrationIsSentOnlyWhileTheSettingIsOn) {
    offer(hostActivityMethods());
    EXPECT_TRUE(DataManager::getInstance()->isVib()) << "a first start allows vibration";
    // Alternating the setting shows that it is read at each call: a value kept from the first
    // round would fail the second.
    for (bool on : {true, false, true, false}) {
        DataManager::getInstance()->saveVibFlg(on);
        NativeLauncher::vibration();
        EXPECT_EQ(host->takeCalls().size(), on ? 1u : 0u) << "setting " << on;
    }
}

TEST_F(NativeLauncherTest, HostMethodsListsExactlyTheMethodsTheCallsReach) {
    offer(hostActivityMethods());
    DataManager::getInstance()->saveVibFlg(true);
    // Sets, because rows share methods: the eleven rows reach eight distinct name and signature
    // pairs.
    std::set<std::pair<std::string, std::string>> reached;
    for (const Case& c : everyCall()) c.run();
    for (const auto& call : host->takeCalls()) reached.insert({call.method, call.signature});

    std::set<std::pair<std::string, std::string>> listed;
    for (const auto& method : NativeLauncher::HOST_METHODS) listed.insert({method.name, method.signature});
    // A duplicate entry would vanish in the set, so the sizes are compared before the contents.
    EXPECT_EQ(listed.size(), NativeLauncher::HOST_METHODS.size()) << "each method once";
    // Equality works both ways: a listed method that no row reaches fails, and so does a reached
    // method missing from the list.
    EXPECT_EQ(listed, reached);
}

}  // namespace
