// Device facts: the language from the override or the environment, and the message box.
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"

using engine::Device;
using engine::LogBook;

namespace {

// The position in this list ties three things together: the saved values, the values array of the
// environment test, and the columns of its table. A change of order has to be made in all of them.
const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // An unset variable and an empty one are kept apart, so TearDown can restore either
            // exactly.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        Device::setLanguageOverride("");
        Device::setMessageBoxPresenter(nullptr);
        LogBook::setEcho(false);
        LogBook::clear();
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        Device::setLanguageOverride("");
        LogBook::setEcho(true);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceTest, LanguageComesFromTheEnvironmentInItsOrder) {
    struct Case {
        const char *language, *all, *messages, *lang;  // nullptr: unset
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja"},
        {nullptr, nullptr, nullptr, "zh_CN", "zh"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "fr_FR@euro", "ja_JP.UTF-8", "fr"},
        {nullptr, "DE_de", "fr_FR", "ja_JP", "de"},
        {"ja:en", "de_DE", nullptr, nullptr, "ja"},
        {"", nullptr, "", "zh_TW.UTF-8", "zh"},
        {nullptr, "C", nullptr, "zh_TW.UTF-8", "en"},
        {"xx1:ja", nullptr, nullptr, "zh_TW.UTF-8", "ja"},
        {nullptr, nullptr, nullptr, "12_34", "en"},
    };
    // The rows show the rules. An empty variable counts as unset, LC_ALL=C gives "en" even though
    // LANG names Chinese, and LANGUAGE is a list in which the unusable "xx1" is passed over for
    // "ja". Case is lowered, and "12_34" falls back to "en".
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        // Every variable is either set or removed for each row, so nothing carries over from the
        // row before.
        for (int i = 0; i < 4; ++i) {
            if (values[i]) {
                setenv(kVariables[i], values[i], 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        EXPECT_EQ(Device::language(), c.expected) << (c.lang ? c.lang : "-");
    }
}

TEST_F(DeviceTest, TheOverrideWinsUntilRemoved) {
    setenv("LANG", "ja_JP.UTF-8", 1);
    Device::setLanguageOverride("zh");
    EXPECT_EQ(Device::language(), "zh");
    Device::setLanguageOverride("en_US");
    EXPECT_EQ(Device::language(), "en");
    Device::setLanguageOverride("");
    EXPECT_EQ(Device::language(), "ja");
    // An override with no language in it leaves the environment in charge and logs one line. The
    // count covers the whole test, so the valid overrides and the removal must have logged
    // nothing.
    Device::setLanguageOverride("???");
    EXPECT_EQ(Device::language(), "ja");
    EXPECT_EQ(LogBook::takeNew().size(), 1u);
}

TEST_F(DeviceTest, MessageBoxGoesToThePresenterElseToTheLog) {
    // The percent signs must come through unchanged, which shows the text is not used as a format
    // string.
    Device::showMessageBox("保存できませんでした", "100% %s");
    EXPECT_EQ(LogBook::takeNew(), std::vector<std::string>{"message box: 保存できませんでした: 100% %s"});

    std::vector<std::pair<std::string, std::string>> shown;
    Device::setMessageBoxPresenter(
        [&](const std::string& title, const std::string& message) { shown.emplace_back(title, message); });
    Device::showMessageBox("Title", "");
    // The presenter writes to a local of this test, so it has to be removed before the test
    // returns.
    Device::setMessageBoxPresenter(nullptr);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"Title", ""}}));
    EXPECT_TRUE(LogBook::takeNew().empty());
}

}  // namespace
