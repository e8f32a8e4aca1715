// The command line of candy-forest: the three ways to run, each option with its value, and what is
// refused (an unknown option, a missing value, a bad seed, two modes at once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/CommandLine.h"

using desktop::CommandLine;
using desktop::HostOptions;
using Args = std::vector<std::string>;

namespace {

TEST(HostCommandLineTest, ReadsModesAndOptions) {
    std::string error;
    auto window = CommandLine::parse({}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->mode, HostOptions::Mode::Window);
    EXPECT_FALSE(window->seed);

    auto script = CommandLine::parse(Args{"--script", "-", "--data-dir", "/d", "--res-dir", "/r", "--seed",
                                          "4294967295", "--shots", "s", "--language", "ja", "--placeholder"},
                                     &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->mode, HostOptions::Mode::Script);
    EXPECT_EQ(script->script, "-");
    EXPECT_EQ(script->dataDir, "/d");
    EXPECT_EQ(script->resDir, "/r");
    EXPECT_EQ(script->seed, 4294967295u);
    EXPECT_EQ(script->shotsDir, "s");
    EXPECT_EQ(script->language, "ja");
    EXPECT_TRUE(script->placeholder);

    auto demo = CommandLine::parse(Args{"--shots", "out", "--demo"}, &error);
    ASSERT_TRUE(demo) << error;
    EXPECT_EQ(demo->mode, HostOptions::Mode::Demo);
    EXPECT_EQ(demo->shotsDir, "out");

    // Help wins over anything else on the line, even a broken option after it.
    auto help = CommandLine::parse(Args{"--demo", "--help", "--bogus"}, &error);
    ASSERT_TRUE(help) << error;
    EXPECT_EQ(help->mode, HostOptions::Mode::Help);
}

TEST(HostCommandLineTest, RefusesWhatItCannotUse) {
    const std::pair<Args, const char*> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"script.scn"}, "unknown option 'script.scn'"},
        {{"--script"}, "--script needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
        {{"--seed", "7x"}, "--seed needs a whole number"},
        {{"--script", "a.scn", "--demo"}, "cannot be used together"},
    };
    for (const auto& [args, message] : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, &error)) << message;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
