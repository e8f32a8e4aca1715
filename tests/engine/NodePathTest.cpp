// Node paths of the scenario scripts: names anywhere for the first step, direct children after it,
// tags, what hidden nodes hide, the topmost of several matches and the point a tap aims at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desktop/scenario/NodePath.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

using desktop::NodePath;
using engine::Node;

namespace {

// A fixed tree is built under a running scene and NodePath is asked to find nodes in it. resolve
// follows a path step by step and returns one node, or null with a reason, while matches returns
// all candidates and centreOf gives the point for a tap. nodes_ holds plain pointers by name for
// the expectations. They point into the director's scene, so they are of no use after TearDown
// resets it.
class NodePathTest : public ::testing::Test {
protected:
    // scene
    //   footer            back (tag 1), left (tag 2)
    //   views             front (tag 7) > post (tag 3) > flag
    //   drawer (hidden)   key
    void SetUp() override {
        // The engine is reset before the scene is made, because the director is shared and may
        // still hold state from an earlier test.
        testing_support::resetEngine(scratch_.path());
        scene_ = testing_support::runNewScene();
        Node* footer = add(scene_, "footer");
        add(footer, "back", 1);
        add(footer, "left", 2);
        Node* views = add(scene_, "views");
        Node* front = add(views, "front", 7);
        Node* post = add(front, "post", 3);
        add(post, "flag");
        Node* drawer = add(scene_, "drawer");
        add(drawer, "key");
        drawer->setVisible(false);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    Node* add(Node* parent, const std::string& name, int tag = -1) {
        Node* node = Node::create();
        node->setName(name);
        node->setTag(tag);
        node->setContentSize({10, 10});
        parent->addChild(node);
        // A second node of the same name overwrites the first entry, so a test that adds twins has
        // to keep the returned pointers.
        nodes_[name] = node;
        return node;
    }

    testing_support::ScratchDir scratch_;
    engine::Scene* scene_ = nullptr;
    std::map<std::string, Node*> nodes_;
};

TEST_F(NodePathTest, ResolvesNamesAndTags) {
    // In "views/#7/#3" tag 7 picks front and tag 3 picks post below it, so the expected parent is
    // front. For a path of one step the second name is not compared.
    const std::pair<const char*, const char*> cases[] = {
        {"back", "back"},            {"footer/back", "footer"},  // the second names the parent of the result
        {"post", "post"},            {"front/post/flag", "post"},
        {"#3", "post"},              {"views/#7/#3", "front"},
        {"footer/#2", "footer"},
    };
    for (const auto& [path, parentName] : cases) {
        std::string reason;
        Node* found = NodePath::resolve(scene_, path, &reason);
        ASSERT_NE(found, nullptr) << path << ": " << reason;
        // Without a slash rfind returns npos, and adding 1 wraps it to 0, so the whole path is
        // kept. Both "back" and "footer/back" give "back".
        const std::string last = std::string(path).substr(std::string(path).rfind('/') + 1);
        // A tag step does not spell a name, so for those paths the parent is all the loop can
        // compare.
        if (last[0] != '#') {
            EXPECT_EQ(found->getName(), last) << path;
        }
        if (std::string(path).find('/') != std::string::npos) {
            EXPECT_EQ(found->getParent(), nodes_[parentName]) << path;
        }
    }
    // This pins down the node itself, which the table could not do for a tag. It also shows that
    // the reason pointer may be null.
    EXPECT_EQ(NodePath::resolve(scene_, "footer/#2", nullptr), nodes_["left"]);
}

TEST_F(NodePathTest, ReportsWhatDoesNotResolve) {
    // The first group fails in the search and the last three in reading the path. Messages are
    // matched as substrings, so a row may give just the part that matters.
    const std::pair<const char*, const char*> cases[] = {
        {"nowhere", "node 'nowhere' not found"},
        {"views/post", "node 'views/post' not found"},  // a grandchild, not a direct child
        {"key", "node 'key' not found"},                // under a hidden node
        {"drawer/key", "node 'drawer/key' not found"},
        {"footer/#9", "not found"},
        {"footer//back", "has an empty part"},
        {"footer/", "has an empty part"},
        {"#x", "'#x' is not a tag"},
    };
    for (const auto& [path, message] : cases) {
        std::string reason;
        EXPECT_EQ(NodePath::resolve(scene_, path, &reason), nullptr) << path;
        EXPECT_NE(reason.find(message), std::string::npos) << path << ": " << reason;
    }
    std::string reason;
    // A null scene is reported like a failed search, with its own reason.
    EXPECT_EQ(NodePath::resolve(nullptr, "back", &reason), nullptr);
    EXPECT_EQ(reason, "no scene is running");
}

TEST_F(NodePathTest, PicksTheMatchDrawnLast) {
    Node* early = add(nodes_["footer"], "twin");
    Node* late = add(nodes_["views"], "twin");
    EXPECT_EQ(NodePath::matches(scene_, "twin", nullptr).size(), 2u);
    // All z values are equal here, so tree order decides, and views was added after footer.
    EXPECT_EQ(NodePath::resolve(scene_, "twin", nullptr), late);
    // Drawing order, not tree order: a higher local z draws later, a higher global z later still.
    nodes_["footer"]->setLocalZOrder(5);
    // The z of 5 is on footer, not on the twin. It moves the whole footer branch behind views in
    // drawing order, and early with it.
    EXPECT_EQ(NodePath::resolve(scene_, "twin", nullptr), early);
    late->setGlobalZOrder(10);
    // A global z outranks the ancestors' local order, so late wins again although its parent still
    // draws first.
    EXPECT_EQ(NodePath::resolve(scene_, "twin", nullptr), late);
    late->setVisible(false);
    // A hidden node is no candidate, even with the highest global z.
    EXPECT_EQ(NodePath::resolve(scene_, "twin", nullptr), early);
}

TEST_F(NodePathTest, CentreIsTheContentBoxCentreInDesignPoints) {
    Node* parent = nodes_["views"];
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* node = add(parent, "box");
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 10);
    engine::Vec2 centre = NodePath::centreOf(node);
    // The box centre sits on its position (10, 10). The parent's scale of 2 and its position give
    // 100 + 20 = 120 and 200 + 20 = 220.
    EXPECT_FLOAT_EQ(centre.x, 120);
    EXPECT_FLOAT_EQ(centre.y, 220);
    node->setAnchorPoint({0, 0});
    centre = NodePath::centreOf(node);
    // With the anchor in the corner, the centre is half the size further on, at (30, 20) in the
    // parent. That gives 100 + 60 = 160 and 200 + 40 = 240.
    EXPECT_FLOAT_EQ(centre.x, 160);
    EXPECT_FLOAT_EQ(centre.y, 240);
}

}  // namespace
