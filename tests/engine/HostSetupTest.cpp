// What both hosts set up before the launch: the resource root and the writable folder, the language
// that --language gives, the random seed, and the in-process bridge; and the orderly end of a run.
#include "desktop/HostSetup.h"

#include <gtest/gtest.h>

#include "desktop/CommandLine.h"
#include "engine/base/Random.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "support/TestSupport.h"

namespace {

using desktop::HostOptions;
using desktop::HostSetup;

class HostSetupTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::resetEngine(data.path(), res.path()); }
    void TearDown() override {
        engine::Device::setLanguageOverride("");
        engine::NativeBridge::install(nullptr);
    }
    testing_support::ScratchDir data, res;
};

TEST_F(HostSetupTest, TheOptionsReachTheEnginesServices) {
    HostOptions options;
    options.resDir = res.path();
    options.language = "ja";
    HostSetup::prepare(options, data.path(), 7);
    auto& files = engine::FileSystem::instance();
    EXPECT_EQ(files.getWritableDir(), data.path() + (data.path().ends_with("/") ? "" : "/"));
    EXPECT_EQ(engine::Device::language(), "ja");
    EXPECT_EQ(engine::Random::seedInUse(), 7u);
    EXPECT_NE(dynamic_cast<engine::InProcessBridge*>(&engine::NativeBridge::get()), nullptr);

    // The same seed gives the same sequence: a script replays the same play.
    const int first = engine::Random::intIn(0, 1000000);
    HostSetup::prepare(options, data.path(), 7);
    EXPECT_EQ(engine::Random::intIn(0, 1000000), first);
}

TEST_F(HostSetupTest, WithoutALanguageTheSystemsIsKept) {
    engine::Device::setLanguageOverride("");
    const std::string system = engine::Device::language();
    HostOptions options;
    options.resDir = res.path();
    HostSetup::prepare(options, data.path(), 1);
    EXPECT_EQ(engine::Device::language(), system);
}

}  // namespace
