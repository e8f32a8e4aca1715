// The library's native functions bound on the host activity class of a real JVM and called from Java:
// executeCpp logs its text verbatim, isJapan follows the device language, showAlert reaches the message
// box presenter.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "JvmSupport.h"
#include "engine/base/Log.h"
#include "engine/bridge/jni/JniBridge.h"
#include "engine/platform/Device.h"
#include "game/host/NativeFunctions.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kHost = "org/orlun/candyforest/HostActivity";

class NativeFunctionsJniTest : public ::testing::Test {
protected:
    // The exports are cleared and a bridge over the shared VM is in place before the functions are
    // installed. If the install fails, ASSERT_TRUE makes gtest skip the test body, but TearDown
    // still runs.
    void SetUp() override {
        testing_support::resetEngine(data.path());
        engine::NativeExports::clear();
        engine::NativeBridge::install(std::make_unique<engine::JniBridge>(jni_test::vm()));
        ASSERT_TRUE(NativeFunctions::install());
    }
    void TearDown() override {
        EXPECT_FALSE(jni_test::env()->ExceptionCheck()) << "a Java exception was left pending";
        engine::Device::setLanguageOverride("");
        // The presenter set by the alert test holds a reference to a local of the test body, which
        // is gone by now, so it must not stay installed.
        engine::Device::setMessageBoxPresenter(nullptr);
        engine::NativeBridge::install(nullptr);
        engine::NativeExports::clear();
    }

    // Calls a static Java method that takes one text.
    static void callWithText(const char* method, const std::u16string& text) {
        JNIEnv* env = jni_test::env();
        jstring value = jni_test::javaString(env, text);
        jni_test::callStaticVoid(kHost, method, "(Ljava/lang/String;)V", value);
        // callStatic releases only the class reference; the string made here is this function's to
        // release.
        env->DeleteLocalRef(value);
    }

    testing_support::ScratchDir data;
};

// The percent signs would change if the text were used as a format string. 🍭 checks the conversion
// beyond the BMP: it is a surrogate pair in Java and must come out as one 4-byte UTF-8 sequence.
TEST_F(NativeFunctionsJniTest, ExecuteCppFromJavaIsLoggedVerbatim) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"%s%n", "%s%n"},
        {u"广告を読み込みました 100%", "广告を読み込みました 100%"},
        {u"🍭 %d", "🍭 %d"},
    };
    for (const auto& [sent, logged] : cases) {
        // Drops lines logged earlier, since the comparison below expects exactly one.
        engine::LogBook::takeNew();
        callWithText("callExecuteCpp", sent);
        EXPECT_EQ(engine::LogBook::takeNew(), std::vector<std::string>{logged});
    }
}

// The expected answers alternate, so a constant answer or one kept from the previous call fails.
// "ja_JP" shows that a region after the language does not matter.
TEST_F(NativeFunctionsJniTest, IsJapanAnswersJavaByTheDeviceLanguage) {
    const std::pair<const char*, bool> cases[] = {{"ja", true}, {"zh", false}, {"ja_JP", true}, {"en", false}};
    for (const auto& [language, japan] : cases) {
        engine::Device::setLanguageOverride(language);
        EXPECT_EQ(jni_test::callStaticBoolean(kHost, "askJapan", "()Z"), japan) << language;
    }
}

TEST_F(NativeFunctionsJniTest, ShowAlertFromJavaReachesTheMessageBox) {
    std::vector<std::pair<std::string, std::string>> shown;
    engine::Device::setMessageBoxPresenter(
        [&shown](const std::string& title, const std::string& message) { shown.emplace_back(title, message); });
    callWithText("callShowAlert", u"ネットワークエラー");
    // The single text from Java arrives as the title, and the message stays empty.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"ネットワークエラー", ""}}));
}

}  // namespace
