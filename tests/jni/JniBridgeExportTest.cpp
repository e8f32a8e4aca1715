// The library's native functions served to a real JVM: bindExports registers the NativeExports of a Java
// class, and Java calls reach the C++ handlers with their arguments and get their results back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "JvmSupport.h"
#include "engine/base/Log.h"
#include "engine/bridge/jni/JniBridge.h"
#include "engine/bridge/jni/JniTrampolines.h"  // for its pool size

namespace {

using engine::JniBridge;
using engine::LogBook;
using engine::NativeArg;
using engine::NativeArgs;
using engine::NativeExports;

// Registers C++ handlers in NativeExports, has the bridge bind them to a Java class's native
// methods, then calls Java methods that call those natives. Handlers must be defined before
// bindExports, which reports false if any of them could not be bound but keeps the ones that
// could. The handler itself is looked up on each call, so it can be replaced after binding. The
// registry is static and shared between tests, while the recorded calls and the isJapan answer
// live in the fixture.
constexpr const char* kNativeHost = "org/candyforest/bridge/NativeHost";
constexpr const char* kMany = "org/candyforest/bridge/ManyNatives";
// One String parameter and no result.
constexpr const char* kText = "(Ljava/lang/String;)V";

class JniBridgeExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeExports::clear();
        LogBook::clear();
    }
    void TearDown() override {
        EXPECT_FALSE(jni_test::env()->ExceptionCheck()) << "a Java exception was left pending";
        // The handlers hold a pointer to this fixture or to a test's local variables, so they are
        // removed before another test could reach them.
        NativeExports::clear();
    }

    // Defines the game's five exports and the two test ones, each writing what it got into `heard`.
    void defineHostExports() {
        // Builds a recording handler. The line is the export's name followed by a bar and the
        // value for each string or int argument, so setLevel called with 7 gives "setLevel|7", and
        // a call without arguments gives the bare name.
        auto hear = [this](const char* name) {
            return [this, name](const NativeArgs& args) {
                std::string line = name;
                for (const auto& arg : args) {
                    if (auto* text = std::get_if<std::string>(&arg)) line += "|" + *text;
                    if (auto* number = std::get_if<int>(&arg)) line += "|" + std::to_string(*number);
                }
                heard.push_back(line);
                return NativeArg{};
            };
        };
        NativeExports::define(kNativeHost, "executeCpp", kText, hear("executeCpp"));
        NativeExports::define(kNativeHost, "provideIncentive", "()V", hear("provideIncentive"));
        NativeExports::define(kNativeHost, "showFrameLayer", "()V", hear("showFrameLayer"));
        NativeExports::define(kNativeHost, "showAlert", kText, hear("showAlert"));
        // Reads the field at the time of the call, so a test can change the answer without
        // defining or binding again. A Java boolean travels as the int 1 or 0.
        NativeExports::define(kNativeHost, "isJapan", "()Z", [this](const NativeArgs&) { return NativeArg{japan ? 1 : 0}; });
        NativeExports::define(kNativeHost, "setLevel", "(I)V", hear("setLevel"));
        NativeExports::define(kNativeHost, "level", "()I", [](const NativeArgs&) { return NativeArg{3}; });
    }

    JniBridge bridge{jni_test::vm()};
    std::vector<std::string> heard;
    bool japan = true;
};

TEST_F(JniBridgeExportTest, JavaCallsReachTheirOwnHandlersWithTheirArguments) {
    defineHostExports();
    ASSERT_TRUE(bridge.bindExports(kNativeHost));

    JNIEnv* env = jni_test::env();
    jstring text = jni_test::javaString(env, u"暂无广告 \U0001F36D");
    // A single Java method exercises all seven exports. The two that return a value show up in its
    // answer, the other five in the list of heard calls, in call order.
    std::u16string answer =
        jni_test::callStaticText(kNativeHost, "drive", "(Ljava/lang/String;)Ljava/lang/String;", text);
    env->DeleteLocalRef(text);

    EXPECT_EQ(answer, u"japan=true level=3");
    // provideIncentive and showFrameLayer share a signature: each must still reach its own handler.
    EXPECT_EQ(heard, (std::vector<std::string>{"executeCpp|暂无广告 🍭", "provideIncentive", "showFrameLayer",
                                               "showAlert|暂无广告 🍭!", "setLevel|7"}));
}

// The value goes to false and back to true under one binding, so neither a constant nor a
// remembered first answer would pass.
TEST_F(JniBridgeExportTest, ABooleanResultFollowsTheHandler) {
    defineHostExports();
    ASSERT_TRUE(bridge.bindExports(kNativeHost));
    for (bool value : {true, false, true}) {
        japan = value;
        EXPECT_EQ(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"), value);
    }
}

TEST_F(JniBridgeExportTest, AHandlerDefinedAgainAfterBindingServesTheNextCall) {
    defineHostExports();
    ASSERT_TRUE(bridge.bindExports(kNativeHost));
    // The fixture's own handler would answer true here, so false can only come from the new one.
    NativeExports::define(kNativeHost, "isJapan", "()Z", [](const NativeArgs&) { return NativeArg{0}; });
    EXPECT_FALSE(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"));
    EXPECT_TRUE(bridge.bindExports(kNativeHost)) << "binding again keeps working";
    EXPECT_FALSE(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"));
}

TEST_F(JniBridgeExportTest, CallsFromAThreadOfTheVmReachTheHandler) {
    defineHostExports();
    ASSERT_TRUE(bridge.bindExports(kNativeHost));
    JNIEnv* env = jni_test::env();
    jstring text = jni_test::javaString(env, u"来自界面线程");
    jni_test::callStaticVoid(kNativeHost, "executeOnThread", "(Ljava/lang/String;)V", text);
    env->DeleteLocalRef(text);
    // The list is read without a lock as soon as the Java call returns, so executeOnThread has to
    // wait for its thread to finish first.
    EXPECT_EQ(heard, std::vector<std::string>{"executeCpp|来自界面线程"});
}

TEST_F(JniBridgeExportTest, BindingBindsWhatItCanAndReportsTheRest) {
    defineHostExports();
    // This one has a supported signature but no matching Java method. The next has the signature
    // "(J)V", for which there is no trampoline pool. Each must be named in the log.
    NativeExports::define(kNativeHost, "notDeclaredInJava", "()V", [](const NativeArgs&) { return NativeArg{}; });
    NativeExports::define(kNativeHost, "takesALong", "(J)V", [](const NativeArgs&) { return NativeArg{}; });

    EXPECT_FALSE(bridge.bindExports(kNativeHost));
    EXPECT_FALSE(jni_test::env()->ExceptionCheck());
    EXPECT_TRUE(LogBook::contains("notDeclaredInJava"));
    EXPECT_TRUE(LogBook::contains("takesALong"));

    // The others were bound all the same.
    japan = false;
    // Asking for both values proves that the binding works, since a lone false could also be a
    // default.
    EXPECT_FALSE(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"));
    japan = true;
    EXPECT_TRUE(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"));
}

TEST_F(JniBridgeExportTest, NothingToBindOrNoClassIsFalseWithNothingPending) {
    EXPECT_FALSE(bridge.bindExports(kNativeHost)) << "no exports defined";
    NativeExports::define("org/candyforest/bridge/NoSuchHost", "executeCpp", kText,
                          [](const NativeArgs&) { return NativeArg{}; });
    // Drops earlier lines, so the name found below must have been logged by the binding attempt
    // itself.
    LogBook::clear();
    EXPECT_FALSE(bridge.bindExports("org/candyforest/bridge/NoSuchHost"));
    EXPECT_FALSE(jni_test::env()->ExceptionCheck());
    EXPECT_TRUE(LogBook::contains("NoSuchHost"));
}

TEST_F(JniBridgeExportTest, AnExportThatIsNotDefinedStaysUnboundInJava) {
    defineHostExports();
    ASSERT_TRUE(bridge.bindExports(kNativeHost));
    // The VM raises UnsatisfiedLinkError when a native method without a function is called; the
    // Java method turns that into this text.
    EXPECT_EQ(jni_test::callStaticText(kNativeHost, "probeNeverExported", "()Ljava/lang/String;"), u"unbound");
}

TEST_F(JniBridgeExportTest, AFailingHandlerDoesNotReachTheVm) {
    defineHostExports();
    // Replaces the handler defined just above. A C++ exception must not unwind through the VM's
    // frames, so it has to be caught on the C++ side, logged, and answered with false.
    NativeExports::define(kNativeHost, "isJapan", "()Z",
                          [](const NativeArgs&) -> NativeArg { throw std::runtime_error("no locale"); });
    ASSERT_TRUE(bridge.bindExports(kNativeHost));
    EXPECT_FALSE(jni_test::callStaticBoolean(kNativeHost, "askJapan", "()Z"));
    EXPECT_TRUE(LogBook::contains("no locale"));
}

TEST_F(JniBridgeExportTest, APoolUsedUpRefusesMoreButNeverSharesAFunction) {
    std::vector<int> ran;
    const int count = 10;  // more than one pool holds
    for (int i = 0; i < count; ++i) {
        // The index is captured by value because the loop variable is gone when Java calls. The
        // list is captured by reference so that the handlers fill the one checked below.
        NativeExports::define(kMany, "n" + std::to_string(i), "()V", [&ran, i](const NativeArgs&) {
            ran.push_back(i);
            return NativeArg{};
        });
    }
    EXPECT_FALSE(bridge.bindExports(kMany));
    EXPECT_TRUE(LogBook::contains("no native function left"));

    // The text has one character per native, in the order n0 to n9, with '+' where the call went
    // through.
    std::u16string pattern = jni_test::callStaticText(kMany, "callAll", "()Ljava/lang/String;");
    ASSERT_EQ(pattern.size(), static_cast<size_t>(count));
    std::vector<int> bound;
    for (int i = 0; i < count; ++i) {
        if (pattern[i] == u'+') bound.push_back(i);
    }
    // Only an upper bound, because functions stay lent for the life of the process and other tests
    // also bind "()V" exports from the same pool.
    EXPECT_LE(bound.size(), static_cast<size_t>(engine::JniTrampolines::kPoolSize));
    EXPECT_FALSE(bound.empty());
    // If n0 and n1 shared a function, the list would start 0, 0 or 1, 1 instead of 0, 1.
    EXPECT_EQ(ran, bound) << "each bound native ran its own handler, once";
}

}  // namespace
