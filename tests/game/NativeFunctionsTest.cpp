// The five native functions the host activity calls, reached as an in-process host reaches them
// (NativeExports::invoke): each is defined on the host class with its signature and does its one thing.
#include "game/host/NativeFunctions.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Text.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/data/Hint.h"
#include "game/framework/FrameLayer.h"
#include "tests/game/HostFixture.h"

namespace {

using engine::NativeArg;
using engine::NativeExports;

constexpr const char* kHost = "org/orlun/candyforest/HostActivity";

class NativeFunctionsTest : public HostFixture {
protected:
    // The base fixture comes up before the functions are installed. A fatal failure here skips the
    // test body, so no test calls into a half-installed class, but TearDown still runs.
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(NativeFunctions::install());
    }
    // The message box and hint presenters set by tests below capture local variables by reference.
    // They must be cleared here, or a later call would write into a stack frame that has gone. The
    // language override is cleared too, so one test's language does not reach the next, and the
    // base fixture goes down last.
    void TearDown() override {
        engine::Device::setLanguageOverride("");
        engine::Device::setMessageBoxPresenter(nullptr);
        ProgressManager::setHintPresenter(nullptr);
        engine::Director::instance().reset();
        SceneManager::resetForTests();
        HostFixture::TearDown();
    }

    // Calls a native function as the host would; the test fails when the call is refused.
    static NativeArg call(const char* name, const engine::NativeArgs& args = {}) {
        // A void function leaves nothing of use here and its callers drop the result. isJapan's
        // caller reads it as an int.
        NativeArg result;
        EXPECT_TRUE(NativeExports::invoke(kHost, name, args, &result)) << name;
        return result;
    }
};

TEST_F(NativeFunctionsTest, TheFiveAreDefinedOnTheHostClassWithTheirSignatures) {
    const std::pair<const char*, const char*> expected[] = {{"executeCpp", "(Ljava/lang/String;)V"},
                                                            {"provideIncentive", "()V"},
                                                            {"showFrameLayer", "()V"},
                                                            {"showAlert", "(Ljava/lang/String;)V"},
                                                            {"isJapan", "()Z"}};
    for (const auto& [name, signature] : expected) {
        const NativeExports::Export* found = NativeExports::find(kHost, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->signature, signature) << name;
    }
    // The loop above proves that none of the five is missing, and the equal count proves that
    // nothing else is exported. Checked again after the second install, it shows that entries are
    // replaced and not appended: 5 stays 5, not 10.
    EXPECT_EQ(NativeExports::all().size(), std::size(expected));
    EXPECT_TRUE(NativeFunctions::install()) << "installing again redefines the same five";
    EXPECT_EQ(NativeExports::all().size(), std::size(expected));
}

TEST_F(NativeFunctionsTest, WithoutAHostToBindThemInstallSaysSo) {
    engine::NativeBridge::install(nullptr);
    // SetUp has already installed once with a host present, so the log is emptied to make sure the
    // line found below comes from the refused install.
    engine::LogBook::clear();
    EXPECT_FALSE(NativeFunctions::install());
    EXPECT_TRUE(engine::LogBook::contains("org/orlun/candyforest/HostActivity"));
}

TEST_F(NativeFunctionsTest, ExecuteCppLogsTheTextVerbatim) {
    // The percent sequences would come out changed if the text were used as a format string, the
    // line break must not split the entry in two, and the empty text must still give one entry.
    for (const char* text : {"%s%n", "广告 %d 100%", "two\nlines", ""}) {
        // Drops whatever was logged before, so the comparison sees the lines of this call alone.
        engine::LogBook::takeNew();
        call("executeCpp", {std::string(text)});
        EXPECT_EQ(engine::LogBook::takeNew(), std::vector<std::string>{text});
    }
}

TEST_F(NativeFunctionsTest, IsJapanFollowsTheDeviceLanguage) {
    // A region suffix makes no difference: "ja" and "ja_JP" both give 1.
    const std::pair<const char*, int> cases[] = {{"ja", 1}, {"ja_JP", 1}, {"zh", 0}, {"en", 0}, {"ko", 0}};
    for (const auto& [language, japan] : cases) {
        engine::Device::setLanguageOverride(language);
        EXPECT_EQ(std::get<int>(call("isJapan")), japan) << language;
    }
}

TEST_F(NativeFunctionsTest, ShowAlertTitlesTheMessageBoxWithTheText) {
    std::vector<std::pair<std::string, std::string>> shown;
    engine::Device::setMessageBoxPresenter(
        [&shown](const std::string& title, const std::string& message) { shown.emplace_back(title, message); });
    call("showAlert", {std::string("通信エラー %s")});
    // The text goes into the title and the message stays empty. Comparing the whole list also
    // proves that exactly one box was shown, with its "%s" untouched.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"通信エラー %s", ""}}));
}

TEST_F(NativeFunctionsTest, ProvideIncentiveOpensTheCurrentHintAndSavesIt) {
    useResources(shippedTables());
    ASSERT_TRUE(NativeFunctions::install());
    engine::RefPtr<Hint> current(ProgressManager::getInstance()->getHint());
    // The hint has to start closed, otherwise finding it open at the end would prove nothing about
    // the call.
    ASSERT_FALSE(current->isOpen());
    int shownHint = 0;
    ProgressManager::setHintPresenter([&shownHint](Hint* hint) { shownHint = hint->getHintId(); });

    call("provideIncentive");

    EXPECT_EQ(shownHint, current->getHintId());
    restart();  // a new process reads what was saved
    // The hint is created afresh from its id, because the object held since before the restart
    // would only show what was in memory, not what was saved.
    EXPECT_TRUE(Hint::createWithId(current->getHintId())->isOpen());
}

TEST_F(NativeFunctionsTest, ShowFrameLayerPutsTheNoAdvertisementNoticeOverTheCurrentScene) {
    useResources(std::string(CF_RES_PARENT) + "/");
    for (const char* folder : Constants::SearchPath::LIST) engine::FileSystem::instance().addSearchPath(folder);
    ASSERT_TRUE(NativeFunctions::install());
    // The notice is added to the current scene, so a scene has to be running before the call.
    engine::Director::instance().runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));

    call("showFrameLayer");

    FrameLayer* frame = nullptr;
    // The call returns no handle to the notice, so it is searched for by type among the scene's
    // direct children. The cast gives null for children of other types.
    for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
        if (auto* found = dynamic_cast<FrameLayer*>(child)) frame = found;
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameType(), FrameLayer::OK_ONLY);
    ASSERT_NE(frame->getTextLabel(), nullptr);
    EXPECT_EQ(frame->getTextLabel()->getString(), "暂无广告");
}

}  // namespace
