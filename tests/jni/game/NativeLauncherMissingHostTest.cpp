// The game's calls against an older host activity that lacks most methods (some exist under other
// signatures, one only as an instance method): each missing one is a no-op that leaves no Java exception
// pending and reaches no other overload, while the one the host has still works.
#include <gtest/gtest.h>

#include <memory>

#include "JvmSupport.h"
#include "engine/base/Log.h"
#include "engine/bridge/jni/JniBridge.h"
#include "game/data/DataManager.h"
#include "game/host/NativeLauncher.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kHost = "org/orlun/candyforest/HostActivity";

TEST(NativeLauncherMissingHostTest, MissingMethodsAreNoOpsAndThePresentOneStillWorks) {
    testing_support::ScratchDir data;
    testing_support::resetEngine(data.path());
    DataManager::resetForTests();
    DataManager::getInstance()->saveVibFlg(true);
    engine::NativeBridge::install(std::make_unique<engine::JniBridge>(jni_test::vm()));

    NativeLauncher::push(10, "提示", 0);
    NativeLauncher::showFooterBanner();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::showIntersAd(2);
    NativeLauncher::vibration();
    NativeLauncher::showYSZC();
    NativeLauncher::showcxx();
    EXPECT_FALSE(jni_test::env()->ExceptionCheck()) << "a failed look-up left its exception pending";
    NativeLauncher::cancel();

    EXPECT_EQ(jni_test::callStaticText(kHost, "take", "()Ljava/lang/String;"), u"deletePush(I)V|1");
    EXPECT_FALSE(jni_test::env()->ExceptionCheck());

    // The game repeats its calls every scene; a second round still asks and still does nothing.
    NativeLauncher::showcxx();
    NativeLauncher::push(10, "提示", 0);
    EXPECT_EQ(jni_test::callStaticText(kHost, "take", "()Ljava/lang/String;"), u"");
    EXPECT_FALSE(jni_test::env()->ExceptionCheck());

    engine::NativeBridge::install(nullptr);
    DataManager::resetForTests();
}

}  // namespace
