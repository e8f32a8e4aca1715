// Host classes that only the application's class loader sees (as on Android, where FindClass from a
// thread the VM did not start finds only the system's classes): the bridge falls back to the loader of
// the thread that created it.
#include <gtest/gtest.h>

#include <thread>

#include "JvmSupport.h"
#include "engine/bridge/jni/JniBridge.h"

namespace {

constexpr const char* kHidden = "org/candyforest/hidden/HiddenHost";
constexpr const char* kLoader = "org/candyforest/bridge/HiddenLoader";

TEST(JniBridgeLoaderTest, HostClassesOfTheCreatorsLoaderAreFoundFromAnyThread) {
    {
        engine::JniBridge before(jni_test::vm());
        EXPECT_FALSE(before.hasStaticMethod(kHidden, "ping", "(I)V")) << "the system loader must not see it";
    }
    JNIEnv* env = jni_test::env();
    jstring folder = env->NewStringUTF(jni_test::hiddenClassesFolder().c_str());
    jni_test::callStaticVoid(kLoader, "install", "(Ljava/lang/String;)V", folder);
    env->DeleteLocalRef(folder);

    engine::JniBridge bridge(jni_test::vm());
    EXPECT_TRUE(bridge.hasStaticMethod(kHidden, "ping", "(I)V"));
    EXPECT_TRUE(bridge.callStaticVoid(kHidden, "ping", "(I)V", {2}));
    bool fromWorker = false;
    std::thread worker([&] { fromWorker = bridge.callStaticVoid(kHidden, "ping", "(I)V", {5}); });
    worker.join();
    EXPECT_TRUE(fromWorker);
    EXPECT_EQ(jni_test::callStaticInt(kLoader, "hiddenCalls", "()I"), 7);
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
