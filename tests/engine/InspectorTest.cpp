// The inspector registry: dump fields in order with replacement, script commands, the nodes root.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/Inspector.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Exercises the static Inspector registry, which holds callbacks for dump fields, script commands
// and the root of the node tree. They are stored when added and run only when a dump, a command or
// the root is asked for. Registry and Director are global and some callbacks capture a test's
// locals, so both are reset before and after each test.
class InspectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Inspector::clear();
        Director::instance().reset();
    }
    void TearDown() override {
        Inspector::clear();
        Director::instance().reset();
    }
};

TEST_F(InspectorTest, FieldsAreComputedAtEachDumpInOrderOfAddingAndALaterKeyReplaces) {
    int calls = 0;
    Inspector::addField("b", [&calls] { return Value(++calls); });
    Inspector::addField("a", [] { return Value("first"); });
    // The second "a" takes over the first one's place instead of adding an entry. "b" stays ahead
    // because the order is that of adding, not of the alphabet.
    Inspector::addField("a", [] { return Value("second"); });
    EXPECT_EQ(Inspector::collectFields().dump(), R"({"b":1,"a":"second"})");
    EXPECT_EQ(Inspector::collectFields().dump(), R"({"b":2,"a":"second"})");
}

TEST_F(InspectorTest, CommandsAreFoundByNameAndListedWithTheirUsage) {
    std::vector<std::string> heard;
    Inspector::addCommand("give", "give ID", [&heard](const std::vector<std::string>& args) {
        heard = args;
        return args.empty() ? std::string("give needs an item id") : std::string();
    });
    Inspector::addCommand("open", "open CLASS", [](const auto&) { return std::string(); });
    Inspector::addCommand("give", "give ID [COUNT]", [](const auto&) { return std::string("replaced"); });

    EXPECT_EQ(Inspector::findCommand("nope"), nullptr);
    const Inspector::Command* give = Inspector::findCommand("give");
    ASSERT_NE(give, nullptr);
    EXPECT_EQ((*give)({"1001"}), "replaced");
    // The first handler would have filled heard, so its staying empty shows that it was replaced.
    EXPECT_TRUE(heard.empty());
    using Usages = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Inspector::commandUsages(), (Usages{{"give", "give ID [COUNT]"}, {"open", "open CLASS"}}));
}

TEST_F(InspectorTest, TheNodesRootIsTheRunningSceneUnlessTheGameNamesOne) {
    EXPECT_EQ(Inspector::nodesRoot(), nullptr);
    Scene* scene = testing_support::runNewScene();
    EXPECT_EQ(Inspector::nodesRoot(), scene);
    Node* top = Node::create();
    scene->addChild(top);
    // A root named by the game wins over the running scene, even though top is merely a child of
    // that scene.
    Inspector::setNodesRoot([top] { return top; });
    EXPECT_EQ(Inspector::nodesRoot(), top);
}

}  // namespace
