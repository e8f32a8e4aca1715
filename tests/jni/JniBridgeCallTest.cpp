// Calls from the library into a real JVM through JniBridge: arguments arrive as the Java host method
// sees them, and every failed look-up or failing method is a no-op that leaves no exception pending.
#include <gtest/gtest.h>

#include <thread>

#include "JvmSupport.h"
#include "engine/base/Log.h"
#include "engine/bridge/jni/JniBridge.h"

namespace {

using engine::JniBridge;
using engine::LogBook;
using engine::NativeArgs;

// Sends calls through a JniBridge to a Java class that writes each call down as text, then
// compares that text with what C++ passed in. The record and the log outlive a single test, so
// both are emptied before each one, and taking the record also empties it for the next check.
// Successful calls are judged by the record, failed ones by the false result, the log and the
// absence of a pending Java exception. The last tests turn to threads and to the lifetime of local
// references.
constexpr const char* kHost = "org/candyforest/bridge/RecordingHost";

class JniBridgeCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for its side effect: the returned text is dropped, so leftovers of an earlier
        // test cannot match or spoil a later comparison.
        jni_test::takeHostRecord();
        LogBook::clear();
    }
    // Few JNI functions may be called while an exception is pending, so one left here would also
    // upset the tests that follow on this thread.
    void TearDown() override { EXPECT_FALSE(jni_test::env()->ExceptionCheck()) << "a Java exception was left pending"; }

    JniBridge bridge{jni_test::vm()};
};

// The signature, not the C++ type, decides what Java receives: the int 2 sent to "(F)V" is
// recorded as 2.0, and the int 1 sent to "(Z)V" as true.
TEST_F(JniBridgeCallTest, ArgumentsArriveAsTheJavaMethodSeesThem) {
    struct Case {
        const char* method;
        const char* signature;
        NativeArgs args;
        std::u16string recorded;
    };
    // 2147483647 is the largest Java int, and the empty string must still arrive as an argument,
    // which gives the two adjacent bars in "push||0|0".
    const Case cases[] = {
        {"hideFooterBanner", "()V", {}, u"hideFooterBanner"},
        {"push", "(Ljava/lang/String;II)V", {std::string("去甜甜屋看看吧"), 8, 1}, u"push|去甜甜屋看看吧|8|1"},
        {"push", "(Ljava/lang/String;II)V", {std::string("キャンディの森"), -3, 2147483647},
         u"push|キャンディの森|-3|2147483647"},
        {"deletePush", "(I)V", {1}, u"deletePush|1"},
        {"vibration", "(F)V", {0.25f}, u"vibration|0.25"},
        {"vibration", "(F)V", {2}, u"vibration|2.0"},
        {"keepScreenOn", "(Z)V", {1}, u"keepScreenOn|true"},
        {"keepScreenOn", "(Z)V", {0}, u"keepScreenOn|false"},
        {"push", "(Ljava/lang/String;II)V", {std::string(""), 0, 0}, u"push||0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + c.signature);
        EXPECT_TRUE(bridge.hasStaticMethod(kHost, c.method, c.signature));
        EXPECT_TRUE(bridge.callStaticVoid(kHost, c.method, c.signature, c.args));
        EXPECT_EQ(jni_test::takeHostRecord(), c.recorded);
    }
}

// JNI's own modified UTF-8 encodes NUL and characters above U+FFFF differently from standard
// UTF-8, so these are the texts that a plain NewStringUTF would not carry over correctly.
TEST_F(JniBridgeCallTest, TextBeyondTheBasicPlaneAndNulArriveWhole) {
    struct Case {
        std::string text;
        std::u16string recorded;  // UTF-16 length, then code points
    };
    // The last text has two surrogate pairs around one ordinary character: 2 + 1 + 2 = 5 UTF-16
    // units but 3 code points. The NUL case passes its length 3 explicitly, because the string
    // would otherwise end after "a".
    const Case cases[] = {
        {"糖果森林", u"measure|4|4"},
        {"\xF0\x9F\x8D\xAD", u"measure|2|1"},  // one code point, a surrogate pair in Java
        {std::string("a\0b", 3), u"measure|3|3"},
        {"\xF0\x9F\x8D\xAD糖\xF0\x9F\x8D\xAC", u"measure|5|3"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(bridge.callStaticVoid(kHost, "measure", "(Ljava/lang/String;)V", {c.text}));
        EXPECT_EQ(jni_test::takeHostRecord(), c.recorded);
    }
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("🍭 暂无广告"), 8, 1}));
    EXPECT_EQ(jni_test::takeHostRecord(), u"push|\U0001F36D 暂无广告|8|1");
}

TEST_F(JniBridgeCallTest, BrokenUtf8ArrivesRepairedAndIsLogged) {
    // The byte FF cannot occur in UTF-8. The literal is split because "\xFFb" would be read as one
    // longer hex escape. The call still succeeds, with U+FFFD in place of the bad byte.
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("a\xFF" "b"), 8, 1}));
    EXPECT_EQ(jni_test::takeHostRecord(), u"push|a\uFFFDb|8|1");
    EXPECT_TRUE(LogBook::contains("RecordingHost.push"));
}

TEST_F(JniBridgeCallTest, FailedLookUpsAreNoOpsThatLeaveNothingPending) {
    struct Case {
        const char* what;
        const char* className;
        const char* method;
        const char* signature;
        NativeArgs args;
    };
    // Each row breaks one part of the look-up. deletePush exists but takes an int, and toString is
    // inherited by every Java object but is not static.
    const Case misses[] = {
        {"missing method", kHost, "showInterstitial", "()V", {}},
        {"wrong signature", kHost, "deletePush", "(F)V", {1.0f}},
        {"instance-only name", kHost, "toString", "()V", {}},
        {"missing class", "org/candyforest/bridge/NoSuchHost", "push", "(Ljava/lang/String;II)V",
         {std::string("x"), 8, 1}},
        {"class name with dots", "org.candyforest.bridge.NoSuchHost", "deletePush", "(I)V", {1}},
    };
    JNIEnv* env = jni_test::env();
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.what);
        LogBook::clear();
        EXPECT_FALSE(bridge.hasStaticMethod(miss.className, miss.method, miss.signature));
        // A failed FindClass or GetStaticMethodID leaves a Java error pending, so the bridge has
        // to clear it in the query as well as in the call.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_FALSE(bridge.callStaticVoid(miss.className, miss.method, miss.signature, miss.args));
        EXPECT_FALSE(env->ExceptionCheck());
        // The query and the call failed on the same method, yet together they may add just one
        // line.
        EXPECT_EQ(LogBook::takeNew().size(), 1u) << "a miss is logged";
        EXPECT_FALSE(bridge.callStaticVoid(miss.className, miss.method, miss.signature, miss.args));
        EXPECT_TRUE(LogBook::takeNew().empty()) << "but only once: the game repeats its calls";
    }
    EXPECT_TRUE(jni_test::takeHostRecord().empty());
    // The VM is still usable: a pending exception would make the next call fail.
    EXPECT_TRUE(bridge.callStaticVoid(kHost, "deletePush", "(I)V", {1}));
    EXPECT_EQ(jni_test::takeHostRecord(), u"deletePush|1");
}

// Covers a string where an int is due, two arguments for three parameters, and a signature that
// returns an object. The empty record shows that no host method ran.
TEST_F(JniBridgeCallTest, ArgumentsThatDoNotFitAreRefusedBeforeJavaIsAsked) {
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "deletePush", "(I)V", {std::string("1")}));
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("x"), 8}));
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "take", "()Ljava/lang/String;", {}));  // not a void method
    EXPECT_TRUE(jni_test::takeHostRecord().empty());
    EXPECT_TRUE(LogBook::contains("refused"));
}

TEST_F(JniBridgeCallTest, AJavaExceptionIsClearedAndLogged) {
    // The Java method records its text before it throws, so the record is filled although the call
    // reports failure.
    EXPECT_FALSE(bridge.callStaticVoid(kHost, "fail", "(Ljava/lang/String;)V", {std::string("没有网络")}));
    EXPECT_FALSE(jni_test::env()->ExceptionCheck());
    EXPECT_EQ(jni_test::takeHostRecord(), u"fail|没有网络");
    EXPECT_TRUE(LogBook::contains("java.lang.IllegalStateException: 没有网络"));
    // A further call that succeeds shows that the exception was really cleared.
    EXPECT_TRUE(bridge.callStaticVoid(kHost, "hideFooterBanner", "()V", {}));
    EXPECT_EQ(jni_test::takeHostRecord(), u"hideFooterBanner");
}

TEST_F(JniBridgeCallTest, AThreadOutsideTheVmIsAttachedForTheCallAndDetachedAfter) {
    bool called = false;
    // Starts as JNI_OK, the opposite of the expected value, so the check passes only if the worker
    // has stored its result.
    jint stateAfter = JNI_OK;
    std::thread worker([&] {
        called = bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("后台"), 8, 1});
        JNIEnv* env = nullptr;
        // GetEnv reports the state of the calling thread without attaching it, so it must run
        // inside the worker, after the bridge call.
        stateAfter = jni_test::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(stateAfter, JNI_EDETACHED);
    EXPECT_EQ(jni_test::takeHostRecord(), u"push|后台|8|1");

    // The main thread was attached by the VM's creation and stays so.
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "deletePush", "(I)V", {1}));
    JNIEnv* env = nullptr;
    EXPECT_EQ(jni_test::vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
    EXPECT_EQ(jni_test::takeHostRecord(), u"deletePush|1");
}

TEST_F(JniBridgeCallTest, ManyCallsFromTheMainThreadLeaveNoLocalReferencesBehind) {
    // The game's main loop never returns to Java, so every reference a call makes must go with the call.
    JNIEnv* env = jni_test::env();
    // Local references made by the calls below collect in this frame instead of the main thread's
    // outermost one.
    ASSERT_EQ(env->PushLocalFrame(4), JNI_OK);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("提示"), 8, 1}));
    }
    jni_test::takeHostRecord();
    env->PopLocalFrame(nullptr);
}

}  // namespace
