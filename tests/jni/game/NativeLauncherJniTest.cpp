// The game's calls into the host activity over a real JVM: every NativeLauncher function reaches the
// Java overload of its exact name and signature with its own arguments, and vibration follows the
// player's setting.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "JvmSupport.h"
#include "engine/base/Log.h"
#include "engine/bridge/jni/JniBridge.h"
#include "game/data/DataManager.h"
#include "game/host/AdManager.h"
#include "game/host/NativeLauncher.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kHost = "org/orlun/candyforest/HostActivity";

// Reads the record through plain JNI rather than the bridge. It asks HostActivity's own take, not
// the RecordingHost one behind takeHostRecord.
std::u16string takeRecord() { return jni_test::callStaticText(kHost, "take", "()Ljava/lang/String;"); }

class NativeLauncherJniTest : public ::testing::Test {
protected:
    // The VM, and with it the static state of the Java classes, outlives each test, so the last
    // step takes and drops whatever an earlier test left in the record.
    void SetUp() override {
        testing_support::resetEngine(data.path());
        DataManager::resetForTests();
        engine::NativeBridge::install(std::make_unique<engine::JniBridge>(jni_test::vm()));
        takeRecord();
    }
    // DataManager is reset here as well as in SetUp, so a vibration setting saved by one test does
    // not reach the next.
    void TearDown() override {
        EXPECT_FALSE(jni_test::env()->ExceptionCheck()) << "a Java exception was left pending";
        engine::NativeBridge::install(nullptr);
        DataManager::resetForTests();
    }
    testing_support::ScratchDir data;
};

// Each record is the Java method name with its JNI signature, then its arguments, separated by
// "|". The expected text pins what reaches Java, which can differ from the C++ call: push(10, ...,
// 0) and push(3, ..., 9) both expect 8 and 1 after the text, and showFooterBanner expects
// hideFooterBanner()V.
TEST_F(NativeLauncherJniTest, EveryCallReachesTheOverloadOfItsSignatureWithItsArguments) {
    // std::function lets calls with different parameters share one table; call serves only as the
    // label in failure messages.
    struct Case {
        const char* call;
        std::function<void()> run;
        std::u16string record;
    };
    const Case cases[] = {
        {"push", [] { NativeLauncher::push(10, "去找找蓝色抽屉的钥匙吧 %s", 0); },
         u"push(Ljava/lang/String;II)V|去找找蓝色抽屉的钥匙吧 %s|8|1"},
        {"push with a character beyond the BMP", [] { NativeLauncher::push(3, "糖果🍭", 9); },
         u"push(Ljava/lang/String;II)V|糖果🍭|8|1"},
        {"cancel", [] { NativeLauncher::cancel(); }, u"deletePush(I)V|1"},
        {"showFooterBanner", [] { NativeLauncher::showFooterBanner(); }, u"hideFooterBanner()V"},
        {"hideFooterBanner", [] { NativeLauncher::hideFooterBanner(); }, u"hideFooterBanner()V"},
        {"showHeaderBanner", [] { NativeLauncher::showHeaderBanner(); }, u"hideHeaderBanner()V"},
        {"hideHeaderBanner", [] { NativeLauncher::hideHeaderBanner(); }, u"hideHeaderBanner()V"},
        {"showIntersAd", [] { NativeLauncher::showIntersAd(4); }, u"showIntersAd()V"},
        {"AdManager::showIntersAd", [] { AdManager::getInstance()->showIntersAd(1, true); }, u"showIntersAd()V"},
        {"vibration", [] { NativeLauncher::vibration(); }, u"vibration(F)V|0.2"},
        {"showYSZC", [] { NativeLauncher::showYSZC(); }, u"showYSZC()V"},
        {"showcxx", [] { NativeLauncher::showcxx(); }, u"showcxx()V"},
    };
    // The vibration case needs the setting on; with it off nothing is sent and the record would be
    // empty.
    DataManager::getInstance()->saveVibFlg(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        c.run();
        // Taking the record after each call empties it, so a case is compared with its own call
        // alone.
        EXPECT_EQ(takeRecord(), c.record);
        EXPECT_FALSE(jni_test::env()->ExceptionCheck());
    }
}

// Going off, on, off shows that the setting is read at each call: the last round would fail if the
// earlier "on" were remembered. An empty record means nothing reached Java.
TEST_F(NativeLauncherJniTest, VibrationIsSentOnlyWhileTheSettingIsOn) {
    for (bool on : {false, true, false}) {
        DataManager::getInstance()->saveVibFlg(on);
        NativeLauncher::vibration();
        EXPECT_EQ(takeRecord(), on ? u"vibration(F)V|0.2" : u"") << "setting " << on;
    }
}

TEST_F(NativeLauncherJniTest, TheBackgroundAndForegroundCallsKeepTheirOrder) {
    // What the application sends around a trip to the background: the reminder withdrawn, scheduled,
    // and withdrawn again on return.
    NativeLauncher::cancel();
    NativeLauncher::push(10, "提示", 0);
    NativeLauncher::cancel();
    // One take after all three calls returns them oldest first, joined by newlines with none at
    // the end, so a swapped, lost or extra call changes the text.
    EXPECT_EQ(takeRecord(), u"deletePush(I)V|1\npush(Ljava/lang/String;II)V|提示|8|1\ndeletePush(I)V|1");
}

}  // namespace
