// The bridge's default and in-process backends and the exports table: what the desktop host and the
// game's tests rely on to stand in for the Java host.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/bridge/NativeBridge.h"

namespace {

using engine::InProcessBridge;
using engine::LogBook;
using engine::NativeArg;
using engine::NativeArgs;
using engine::NativeBridge;
using engine::NativeExports;

// Two directions are covered: calls out of the game, which InProcessBridge hands to registered
// handlers, and calls into it, which go through the static NativeExports table. In both, the
// arguments are checked against the JNI signature before a handler runs, and a misfit returns
// false and leaves a log entry naming the method. The installed bridge, the exports and the log
// are shared by the whole process, so the fixture resets them around each test. Tests of the
// in-process backend alone use a local instance and install nothing.
constexpr const char* kHost = "org/candyforest/Host";
constexpr const char* kText = "(Ljava/lang/String;)V";

// Bridge and exports are reset on both sides of a test, so neither an earlier test nor a later one
// sees what this one defined. Echo is off meanwhile because many tests provoke log entries on
// purpose, and it is turned on again for whatever runs next.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeBridge::install(nullptr);
        NativeExports::clear();
        LogBook::setEcho(false);
        LogBook::clear();
    }
    void TearDown() override {
        NativeBridge::install(nullptr);
        NativeExports::clear();
        LogBook::setEcho(true);
    }
};

TEST_F(NativeBridgeTest, DefaultBridgeFindsNothingAndNullPutsItBack) {
    // The same checks run before anything is installed and again after install(nullptr), which
    // shows that null brings back a working default and not an empty slot: get() still returns a
    // bridge that answers false.
    auto check = [] {
        NativeBridge& bridge = NativeBridge::get();
        EXPECT_FALSE(bridge.callStaticVoid(kHost, "vibration", "(F)V", {0.5f}));
        EXPECT_FALSE(bridge.hasStaticMethod(kHost, "vibration", "(F)V"));
        EXPECT_FALSE(bridge.bindExports(kHost));
    };
    check();

    auto bridge = std::make_unique<InProcessBridge>();
    // A null handler is allowed. The method then exists, and calls to it succeed without doing
    // anything.
    bridge->registerMethod(kHost, "vibration", "(F)V", nullptr);
    // The address is taken before the move because the unique_ptr is empty afterwards. It is
    // compared only while the bridge is still installed.
    InProcessBridge* raw = bridge.get();
    NativeBridge::install(std::move(bridge));
    EXPECT_EQ(&NativeBridge::get(), raw);
    EXPECT_TRUE(NativeBridge::get().callStaticVoid(kHost, "vibration", "(F)V", {0.5f}));

    NativeBridge::install(nullptr);
    check();
}

TEST_F(NativeBridgeTest, CallReachesTheHandlerOnlyWhenClassMethodAndSignatureMatch) {
    InProcessBridge bridge;
    std::vector<NativeArgs> seen;
    bridge.registerMethod(kHost, "push", "(Ljava/lang/String;II)V", [&](const NativeArgs& args) { seen.push_back(args); });

    struct Case {
        const char *className, *method, *signature;
        NativeArgs args;
    };
    // Each row departs from the registered method in one part: the class, the name, then the
    // signature. The last row also drops an argument so that its values fit its own signature and
    // the look-up alone can fail.
    const Case misses[] = {
        {"org/candyforest/Other", "push", "(Ljava/lang/String;II)V", {std::string("x"), 8, 1}},
        {kHost, "deletePush", "(Ljava/lang/String;II)V", {std::string("x"), 8, 1}},
        {kHost, "push", "(Ljava/lang/String;I)V", {std::string("x"), 8}},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(std::string(miss.className) + "." + miss.method + miss.signature);
        EXPECT_FALSE(bridge.hasStaticMethod(miss.className, miss.method, miss.signature));
        EXPECT_FALSE(bridge.callStaticVoid(miss.className, miss.method, miss.signature, miss.args));
    }
    // A miss is neither handled nor recorded, so takeCalls lists accepted calls and not attempts.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(bridge.takeCalls().empty());

    EXPECT_TRUE(bridge.hasStaticMethod(kHost, "push", "(Ljava/lang/String;II)V"));
    EXPECT_TRUE(bridge.callStaticVoid(kHost, "push", "(Ljava/lang/String;II)V", {std::string("甘い家へ"), 8, 1}));
    ASSERT_EQ(seen.size(), 1u);
    // The text is not ASCII, so this also checks that its bytes reach the handler unchanged.
    EXPECT_EQ(seen[0], (NativeArgs{std::string("甘い家へ"), 8, 1}));

    auto calls = bridge.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, kHost);
    EXPECT_EQ(calls[0].method, "push");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;II)V");
    // The record is compared with what the handler saw, not with a second copy of the literals.
    EXPECT_EQ(calls[0].args, seen[0]);
    EXPECT_TRUE(bridge.takeCalls().empty()) << "takeCalls hands each call out once";
}

TEST_F(NativeBridgeTest, ArgumentsThatDoNotFitTheSignatureAreRefusedAndLogged) {
    InProcessBridge bridge;
    int handled = 0;
    struct Case {
        const char* signature;
        NativeArgs args;
    };
    // The rows cover a wrong type, a float for an int, too few values, too many values, and two
    // signatures that are refused whatever the values are.
    const Case refused[] = {
        {"(I)V", {std::string("1")}},
        {"(I)V", {1.5f}},
        {"(Ljava/lang/String;II)V", {std::string("x"), 8}},
        {"()V", {1}},
        {kText, {5}},
        {"()Z", {}},  // not a void method
        {"(J)V", {1}},  // a kind the bridge cannot carry
    };
    // Each signature is registered before it is called, so a row with a readable signature fails
    // on its arguments and not on a missing method. The two (I)V rows use the same class, name and
    // signature, which does no harm because the handlers all raise one counter.
    for (const auto& c : refused) bridge.registerMethod(kHost, "m", c.signature, [&](const NativeArgs&) { ++handled; });
    for (const auto& c : refused) {
        SCOPED_TRACE(c.signature);
        // Cleared for each case, otherwise the entry left by an earlier refusal would satisfy the
        // check for this one.
        LogBook::clear();
        EXPECT_FALSE(bridge.callStaticVoid(kHost, "m", c.signature, c.args));
        EXPECT_TRUE(LogBook::contains("org/candyforest/Host.m")) << "the refusal names the method";
    }
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(bridge.takeCalls().empty());
}

TEST_F(NativeBridgeTest, AnIntStandsForAFloatAndArrivesAsOne) {
    InProcessBridge bridge;
    NativeArgs seen;
    bridge.registerMethod(kHost, "vibration", "(F)V", [&](const NativeArgs& args) { seen = args; });
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "vibration", "(F)V", {1}));
    ASSERT_EQ(seen.size(), 1u);
    // The stored type is asserted first, since std::get throws when the variant holds an int. The
    // int 1 has to have become the float 1.0f before the handler ran.
    ASSERT_TRUE(std::holds_alternative<float>(seen[0]));
    EXPECT_EQ(std::get<float>(seen[0]), 1.0f);
    EXPECT_EQ(bridge.takeCalls().at(0).args, seen) << "the record holds what the handler got";
}

TEST_F(NativeBridgeTest, HandlerMayCallBackIntoTheBridgeAndCallsKeepTheirOrder) {
    InProcessBridge bridge;
    // The handler queries and calls the bridge that is in the middle of calling it, so a call must
    // not leave the bridge locked or its tables half changed while a handler runs.
    bridge.registerMethod(kHost, "outer", "()V", [&](const NativeArgs&) {
        EXPECT_TRUE(bridge.hasStaticMethod(kHost, "inner", "(I)V"));
        EXPECT_TRUE(bridge.callStaticVoid(kHost, "inner", "(I)V", {2}));
    });
    bridge.registerMethod(kHost, "inner", "(I)V", nullptr);
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "outer", "()V", {}));
    auto calls = bridge.takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // Outer comes first although inner finishes first: a call is recorded before its handler runs,
    // not after it returns.
    EXPECT_EQ(calls[0].method, "outer");
    EXPECT_EQ(calls[1].method, "inner");
}

TEST_F(NativeBridgeTest, RegisteringAgainReplacesTheHandler) {
    InProcessBridge bridge;
    std::string which;
    bridge.registerMethod(kHost, "showYSZC", "()V", [&](const NativeArgs&) { which = "first"; });
    bridge.registerMethod(kHost, "showYSZC", "()V", [&](const NativeArgs&) { which = "second"; });
    ASSERT_TRUE(bridge.callStaticVoid(kHost, "showYSZC", "()V", {}));
    EXPECT_EQ(which, "second");
    // One call gives one record, although two handlers were registered for the method.
    EXPECT_EQ(bridge.takeCalls().size(), 1u);
}

TEST_F(NativeBridgeTest, ExportsAreFoundByClassAndNameAndInvokedWithTheirArguments) {
    std::vector<std::string> logged;
    NativeExports::define(kHost, "executeCpp", kText, [&](const NativeArgs& args) {
        logged.push_back(std::get<std::string>(args.at(0)));
        return NativeArg{};
    });
    // A boolean result travels as an int, with 1 for true.
    NativeExports::define(kHost, "isJapan", "()Z", [](const NativeArgs&) { return NativeArg{1}; });

    ASSERT_NE(NativeExports::find(kHost, "executeCpp"), nullptr);
    EXPECT_EQ(NativeExports::find(kHost, "executeCpp")->signature, kText);
    EXPECT_EQ(NativeExports::find("org/candyforest/Other", "executeCpp"), nullptr);
    EXPECT_EQ(NativeExports::find(kHost, "showAlert"), nullptr);

    // The result pointer may be left out when the caller has no use for the value.
    EXPECT_TRUE(NativeExports::invoke(kHost, "executeCpp", {std::string("暂无广告")}));
    EXPECT_EQ(logged, std::vector<std::string>{"暂无广告"});

    // Starting from a string makes the comparison below prove that invoke wrote the result, since
    // a string can never equal the int 1.
    NativeArg result = std::string("untouched");
    EXPECT_TRUE(NativeExports::invoke(kHost, "isJapan", {}, &result));
    EXPECT_EQ(result, NativeArg{1});

    // An unknown export is refused with a log entry that carries its name.
    EXPECT_FALSE(NativeExports::invoke(kHost, "showAlert", {std::string("x")}));
    EXPECT_TRUE(LogBook::contains("showAlert"));
}

TEST_F(NativeBridgeTest, InvokeRefusesArgumentsThatDoNotFitTheExport) {
    int handled = 0;
    NativeExports::define(kHost, "showAlert", kText, [&](const NativeArgs&) {
        ++handled;
        return NativeArg{};
    });
    // For a signature with one string these are too few values, a wrong type and too many values.
    const NativeArgs refused[] = {{}, {3}, {std::string("a"), std::string("b")}};
    for (const auto& args : refused) {
        LogBook::clear();
        EXPECT_FALSE(NativeExports::invoke(kHost, "showAlert", args));
        EXPECT_TRUE(LogBook::contains("showAlert"));
    }
    EXPECT_EQ(handled, 0);
}

TEST_F(NativeBridgeTest, ResultTakesTheFormOfTheSignaturesResult) {
    struct Case {
        const char* signature;
        NativeArg returned;
        NativeArg expected;
        bool logged;
    };
    // A value of the wrong type does not make invoke fail. The caller gets the zero value of the
    // declared result and the log names the export, so the float 2.5 for an int becomes 0 and is
    // not cut to 2. A boolean is reduced to 0 or 1, which turns 7 into 1.
    const Case cases[] = {
        {"()Z", 7, 1, false},                                // any non-zero int is true
        {"()Z", 0, 0, false},
        {"()Z", std::string("yes"), 0, true},                // not a boolean: false, and said so
        {"()I", 42, 42, false},
        {"()I", 2.5f, 0, true},
        {"()Ljava/lang/String;", 1, std::string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signature);
        LogBook::clear();
        // Each pass replaces the export of the pass before. The handler refers to the case table,
        // so it may be invoked only while this test runs.
        NativeExports::define(kHost, "answer", c.signature, [&](const NativeArgs&) { return c.returned; });
        NativeArg result = std::string("untouched");
        ASSERT_TRUE(NativeExports::invoke(kHost, "answer", {}, &result));
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(LogBook::contains("answer"), c.logged);
    }
}

TEST_F(NativeBridgeTest, DefiningAgainReplacesInPlaceAndClearForgetsAll) {
    NativeExports::define(kHost, "provideIncentive", "()V", [](const NativeArgs&) { return NativeArg{1}; });
    NativeExports::define(kHost, "showFrameLayer", "()V", [](const NativeArgs&) { return NativeArg{}; });
    // The signature differs from the first definition and still replaces it, because an export is
    // identified by class and name alone. It keeps its old place, index 0, ahead of
    // showFrameLayer.
    NativeExports::define(kHost, "provideIncentive", "()I", [](const NativeArgs&) { return NativeArg{2}; });

    // This is a reference to the table itself, so it is read before clear() empties it.
    const auto& all = NativeExports::all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "provideIncentive");
    EXPECT_EQ(all[0].signature, "()I");
    EXPECT_EQ(all[1].name, "showFrameLayer");
    NativeArg result;
    ASSERT_TRUE(NativeExports::invoke(kHost, "provideIncentive", {}, &result));
    EXPECT_EQ(result, NativeArg{2});

    NativeExports::clear();
    EXPECT_TRUE(NativeExports::all().empty());
    EXPECT_FALSE(NativeExports::invoke(kHost, "provideIncentive", {}));
}

TEST_F(NativeBridgeTest, AnExportMayDefineOrInvokeOthersFromItsHandler) {
    NativeExports::define(kHost, "showFrameLayer", "()V", [](const NativeArgs&) { return NativeArg{}; });
    // The handler adds an export while it is itself being run from the table. Growing the table
    // must not destroy or move the running handler from under it, and the nested invoke has to
    // find the table usable.
    NativeExports::define(kHost, "provideIncentive", "()V", [](const NativeArgs&) {
        NativeExports::define(kHost, "isJapan", "()Z", [](const NativeArgs&) { return NativeArg{0}; });
        EXPECT_TRUE(NativeExports::invoke(kHost, "showFrameLayer", {}));
        return NativeArg{};
    });
    EXPECT_TRUE(NativeExports::invoke(kHost, "provideIncentive", {}));
    EXPECT_NE(NativeExports::find(kHost, "isJapan"), nullptr);
}

TEST_F(NativeBridgeTest, InProcessBindingNeedsExportsOfThatClass) {
    InProcessBridge bridge;
    // Nothing is defined for the class yet, so there is nothing to bind and the answer is false.
    // One export is enough to change that, but just for its own class.
    EXPECT_FALSE(bridge.bindExports(kHost));
    NativeExports::define(kHost, "showFrameLayer", "()V", [](const NativeArgs&) { return NativeArg{}; });
    EXPECT_TRUE(bridge.bindExports(kHost));
    EXPECT_FALSE(bridge.bindExports("org/candyforest/Other"));
}

}  // namespace
