// The desktop's stand-in for the game's host activity: every host method the game calls is offered on
// the in-process bridge under the host class and logs its call in one line; the two information pages
// come from res/ and are shown in a message box or only logged; the wrapper registers them as the
// application launches and passes every callback on.
#include "desktop/HostMethods.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "support/TestSupport.h"

namespace {

using desktop::HostMethods;
using engine::InProcessBridge;
using engine::NativeArgs;

// Drives HostMethods as the game would: a call goes in by class, method name and signature on an
// InProcessBridge, and its effect is read back from the log book or from the message boxes the
// fixture records. registerOn() is tried on local bridges with pages shown and with pages logged,
// and readPage() on files in a scratch folder. The last two tests wrap a ProbeApp in HostMethods,
// which registers on the installed bridge and then forwards to the application it owns. Log,
// bridge and presenter are global, so the fixture resets the engine first.
constexpr const char* kHost = "org/orlun/candyforest/HostActivity";
using Shown = std::vector<std::pair<std::string, std::string>>;

class HostMethodsTest : public ::testing::Test {
protected:
    // The search path lets pages be found by bare name. The presenter stores each box in shown
    // instead of opening it, so a test can compare titles and texts.
    void SetUp() override {
        testing_support::resetEngine(data.path(), res.path());
        engine::FileSystem::instance().addSearchPath("res/Images");
        engine::Device::setMessageBoxPresenter(
            [this](const std::string& title, const std::string& message) { shown.emplace_back(title, message); });
    }
    // The presenter captures this fixture, so it must be removed before the fixture is destroyed.
    // The installed bridge goes too, so that the next test does not inherit it.
    void TearDown() override {
        engine::Device::setMessageBoxPresenter(nullptr);
        engine::NativeBridge::install(nullptr);
    }
    // Puts the two shipped pages into the test's resource folder.
    void shipPages() {
        // Reads the real pages from the source tree, so a page missing there fails here. The
        // ASSERT ends only this helper; the calling test goes on.
        for (const char* page : {HostMethods::PRIVACY_PAGE, HostMethods::ABOUT_PAGE}) {
            std::string text = engine::FileSystem::instance().readText(std::string(CF_SOURCE_DIR) + "/res/Images/" + page);
            ASSERT_FALSE(text.empty()) << page << " is not shipped in res/Images";
            writePage(page, text);
        }
    }
    void writePage(const std::string& name, const std::string& text) {
        // path() is joined without a slash, so it has to end in one.
        std::filesystem::create_directories(res.path() + "res/Images");
        res.write(std::string("res/Images/") + name, text);
    }

    testing_support::ScratchDir data, res;
    Shown shown;
};

TEST_F(HostMethodsTest, EveryHostMethodIsOfferedAndLogsItsCallInOneLine) {
    struct Case {
        const char* method;
        const char* signature;
        NativeArgs args;
        const char* line;
    };
    // The %s in the first text must reach the log as it stands, which shows that the text is not
    // used as a format. Strings are quoted, numbers are not, and 0.2f is expected without padding
    // digits.
    const Case cases[] = {
        {"push", "(Ljava/lang/String;II)V", {std::string("去找钥匙 %s"), 8, 1}, "host: push(\"去找钥匙 %s\", 8, 1)"},
        {"deletePush", "(I)V", {1}, "host: deletePush(1)"},
        {"hideFooterBanner", "()V", {}, "host: hideFooterBanner()"},
        {"hideHeaderBanner", "()V", {}, "host: hideHeaderBanner()"},
        {"showIntersAd", "()V", {}, "host: showIntersAd()"},
        {"vibration", "(F)V", {0.2f}, "host: vibration(0.2)"},
    };
    InProcessBridge bridge;
    HostMethods::registerOn(bridge, HostMethods::Pages::Logged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(bridge.hasStaticMethod(kHost, c.method, c.signature));
        // Empties the list of new lines, so the next takeNew() holds what this one call logged and
        // an extra line would fail the comparison.
        engine::LogBook::takeNew();
        ASSERT_TRUE(bridge.callStaticVoid(kHost, c.method, c.signature, c.args));
        EXPECT_EQ(engine::LogBook::takeNew(), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(bridge.takeCalls().size(), std::size(cases)) << "the bridge records each call for the dump";
    EXPECT_TRUE(shown.empty());
}

TEST_F(HostMethodsTest, TheInformationPagesAreShownInTheWindowAndOnlyLoggedHeadless) {
    shipPages();
    const auto privacy = HostMethods::readPage(HostMethods::PRIVACY_PAGE);
    const auto about = HostMethods::readPage(HostMethods::ABOUT_PAGE);
    EXPECT_NE(privacy.title, about.title);
    EXPECT_NE(privacy.title.find("Privacy"), std::string::npos) << privacy.title;
    EXPECT_NE(privacy.text.find("on this device only"), std::string::npos) << privacy.text;

    InProcessBridge window;
    HostMethods::registerOn(window, HostMethods::Pages::Shown);
    window.callStaticVoid(kHost, "showYSZC", "()V", {});
    window.callStaticVoid(kHost, "showcxx", "()V", {});
    EXPECT_EQ(shown, (Shown{{privacy.title, privacy.text}, {about.title, about.text}}));

    shown.clear();
    InProcessBridge headless;
    HostMethods::registerOn(headless, HostMethods::Pages::Logged);
    engine::LogBook::takeNew();
    headless.callStaticVoid(kHost, "showYSZC", "()V", {});
    EXPECT_TRUE(shown.empty());
    auto lines = engine::LogBook::takeNew();
    // One line for the call itself and one that names the page by its title.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "host: showYSZC()");
    EXPECT_NE(lines[1].find(privacy.title), std::string::npos) << lines[1];
}

TEST_F(HostMethodsTest, APageFileGivesItsFirstLineAsTitleAndABrokenOneSaysWhatIsMissing) {
    struct Case {
        const char* what;
        const char* content;     // null: no file
        HostMethods::Page page;
        bool logged;
    };
    // The first line break ends the title and the text loses its closing one, so "About", "line
    // one", "line two" split into "About" and the two lines after it. A title without text is
    // valid, but an empty file counts as missing: the file name becomes the title, the text says
    // what is missing, and a line is logged.
    const Case cases[] = {
        {"title and text", "About\nline one\nline two\n", {"About", "line one\nline two"}, false},
        {"Windows line ends", "About\r\ntext\r\n", {"About", "text"}, false},
        {"a title alone", "About", {"About", ""}, false},
        {"empty", "", {"page.txt", "(page.txt is missing from res/Images)"}, true},
        {"missing", nullptr, {"page.txt", "(page.txt is missing from res/Images)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "missing" case writes no file, so the one left by the case before it would answer
        // instead.
        std::filesystem::remove(res.path() + "res/Images/page.txt");
        if (c.content) writePage("page.txt", c.content);
        // contains() searches the recent lines, which takeNew() leaves in place, so the book has
        // to be cleared here.
        engine::LogBook::clear();
        HostMethods::Page page = HostMethods::readPage("page.txt");
        EXPECT_EQ(page.title, c.page.title);
        EXPECT_EQ(page.text, c.page.text);
        EXPECT_EQ(engine::LogBook::contains("page.txt"), c.logged);
    }
}

// Counts the callbacks it gets, and checks at launch that the host methods are already there.
class ProbeApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        // Asks the global bridge at the moment of launch, so registering after the inner launch
        // would leave this false.
        methodsAtLaunch = engine::NativeBridge::get().hasStaticMethod(kHost, "deletePush", "(I)V");
        return launchAnswer;
    }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    void initContextAttributes(engine::ContextAttributes& attributes) override { attributes.depth = 16; }

    bool launchAnswer = true;
    bool methodsAtLaunch = false;
    int backgrounds = 0, foregrounds = 0;
};

TEST_F(HostMethodsTest, TheWrapperRegistersBeforeTheLaunchAndPassesEveryCallbackOn) {
    engine::NativeBridge::install(std::make_unique<InProcessBridge>());
    auto owned = std::make_unique<ProbeApp>();
    // Taken before the move, because the wrapper then owns the application; the pointer is good
    // while app lives.
    ProbeApp* probe = owned.get();
    HostMethods app(std::move(owned), HostMethods::Pages::Logged);

    engine::ContextAttributes attributes;
    app.initContextAttributes(attributes);
    EXPECT_EQ(attributes.depth, 16);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(probe->methodsAtLaunch);
    // One call to the background and two to the foreground, so swapped callbacks would show in the
    // counts.
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(probe->backgrounds, 1);
    EXPECT_EQ(probe->foregrounds, 2);

    probe->launchAnswer = false;
    EXPECT_FALSE(app.applicationDidFinishLaunching()) << "a refused launch stays refused";
}

TEST_F(HostMethodsTest, WithoutAnInProcessBridgeTheLaunchGoesOnAndSaysSo) {
    engine::NativeBridge::install(nullptr);
    auto owned = std::make_unique<ProbeApp>();
    ProbeApp* probe = owned.get();
    HostMethods app(std::move(owned), HostMethods::Pages::Shown);
    engine::LogBook::clear();
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    // get() can still be called with no bridge installed; it just does not offer the method.
    EXPECT_FALSE(probe->methodsAtLaunch);
    EXPECT_TRUE(engine::LogBook::contains("no in-process bridge"));
}

}  // namespace
