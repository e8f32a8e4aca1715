// The node tree: child order and look-ups, drawing order, opacity and colour through cascading parents,
// the transform, running and cleanup, and actions that wait for their node to run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/ProbeNode.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::Journal;
using testing_support::ProbeNode;

namespace {

// Builds small node trees, mostly under a scene that the director runs, and reads back child
// order, drawing order, displayed colours, transforms and a journal of events. A test prepares its
// tree, steps whole frames where time or the autorelease pool matters, then compares. Created
// nodes are held by the pool until a frame ends, so a node kept outside the tree across frames
// needs a RefPtr. The two table-driven fixtures inherit this set-up and add their cases as
// parameters.
class NodeTest : public ::testing::Test {
protected:
    // The reset comes before the scene is made, so the scene starts in an engine without an
    // earlier test's state. scene_ is a plain pointer that holds no reference: it must not be used
    // once TearDown has reset the director.
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        scene_ = testing_support::runNewScene();
    }
    void TearDown() override { Director::instance().reset(); }

    // Gives a node that the pool alone holds: add it to a parent or put it in a RefPtr before a
    // frame ends. The z set here survives addChild(node), which takes no z of its own.
    static Node* named(const std::string& name, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        node->setLocalZOrder(z);
        return node;
    }

    static std::vector<std::string> names(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (const Node* node : nodes) out.push_back(node->getName());
        return out;
    }

    // The names of the nodes in the order the director draws them.
    std::vector<std::string> drawingOrder() const {
        // The visit order is read rather than the commands, because plain nodes draw nothing and
        // would leave no command to find. The scene heads its own tree and is skipped, so the
        // expected lists name just the nodes a test has added.
        DrawList list;
        Director::instance().buildDrawList(list);
        std::vector<std::string> out;
        for (const Node* node : list.visitOrder()) {
            if (node != scene_) out.push_back(node->getName());
        }
        return out;
    }

    testing_support::ScratchDir scratch_;
    Scene* scene_ = nullptr;
};

TEST_F(NodeTest, ChildrenSortByLocalZAndKeepTheOrderOfAddingAmongEquals) {
    Node* parent = named("parent");
    scene_->addChild(parent);
    parent->addChild(named("a", 1));
    parent->addChild(named("b", -1));
    parent->addChild(named("c", 1));
    parent->addChild(named("d"));
    parent->addChild(named("e", -1));
    // b and e share -1, d has the default 0, a and c share 1; within each z the earlier added
    // comes first.
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"b", "e", "d", "a", "c"}));

    // Moving one to the z of others puts it among them by when it was added, not by when it moved.
    parent->getChildByName("d")->setLocalZOrder(1);
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    parent->getChildByName("a")->setLocalZOrder(-5);
    EXPECT_EQ(names(parent->getChildren()), (std::vector<std::string>{"a", "b", "e", "c", "d"}));
}

TEST_F(NodeTest, NegativeChildrenDrawBeforeTheirParentAndGlobalZMovesANodeAcrossTheTree) {
    Node* back = named("back");
    Node* front = named("front");
    // front is added first but with the higher z, so the order of adding alone could not give the
    // expected list.
    scene_->addChild(front, 1);
    scene_->addChild(back, 0);
    back->addChild(named("under", -1));
    back->addChild(named("over", 2));
    front->addChild(named("top"));
    EXPECT_EQ(drawingOrder(), (std::vector<std::string>{"under", "back", "over", "front", "top"}));

    // A global z lifts one node (alone: its children keep theirs) above all of z 0, keeping tree order among equals.
    back->getChildByName("under")->setGlobalZOrder(10);
    back->setGlobalZOrder(10);
    // under and back now both have global z 10 and go last, still in the order in which the tree
    // visits them; over stays at global 0 although its parent has moved.
    EXPECT_EQ(drawingOrder(), (std::vector<std::string>{"over", "front", "top", "under", "back"}));
}

TEST_F(NodeTest, HiddenNodesAndTheirSubtreesAreNotDrawn) {
    Node* box = named("box");
    scene_->addChild(box);
    box->addChild(named("inside"));
    scene_->addChild(named("beside"));
    box->setVisible(false);
    EXPECT_EQ(drawingOrder(), (std::vector<std::string>{"beside"}));
    // isVisible() answers with the node's own flag, which hiding the box leaves alone;
    // isVisibleInTree() also asks its ancestors.
    EXPECT_FALSE(box->getChildByName("inside")->isVisibleInTree());
    EXPECT_TRUE(box->getChildByName("inside")->isVisible());
}

TEST_F(NodeTest, LookUpsSeeDirectChildrenOnlyAndTheFirstMatchWins) {
    Node* parent = named("parent");
    Node* first = named("twin", 2);
    Node* second = named("twin", 1);
    Node* grandchild = named("deep");
    // Both twins get the same name and the same tag, and the one added first gets the higher z, so
    // a look-up that followed the order of adding would find the wrong one.
    parent->addChild(first, 2, 7);
    parent->addChild(second, 1, 7);
    first->addChild(grandchild, 0, 9);
    EXPECT_EQ(parent->getChildByName("twin"), second);  // first in child order (z 1 before z 2)
    EXPECT_EQ(parent->getChildByTag(7), second);
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
    EXPECT_EQ(named("fresh")->getTag(), -1);
    EXPECT_EQ(parent->getChildByName<Layer>("twin"), nullptr);  // the typed look-up checks the type
    EXPECT_TRUE(parent->isAncestorOf(grandchild));
    EXPECT_FALSE(grandchild->isAncestorOf(parent));

    // A removal takes a single match: the tag takes second (z 1) and leaves first, which the name
    // then takes. Both pointers stay usable afterwards, as no frame has run and the pool still
    // holds the nodes.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    parent->removeChildByName("twin");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
}

// One setting of the two cascade switches and what the leaf should then display. A node's switch
// decides whether it passes its displayed values down to its children, not whether it takes those
// of its parent.
struct CascadeCase {
    const char* name;
    bool rootCascades, middleCascades;
    uint8_t expectedLeafOpacity;
    Color3B expectedLeafColor;
};

class CascadeTest : public NodeTest, public ::testing::WithParamInterface<CascadeCase> {};

// root (opacity 130, red 128) > middle (opacity 100, green 0) > leaf (opacity 255, white).
TEST_P(CascadeTest, OpacityAndColourMultiplyDownThroughCascadingAncestorsOnly) {
    const CascadeCase& c = GetParam();
    Node* root = named("root");
    Node* middle = named("middle");
    Node* leaf = named("leaf");
    // The tree is joined before any value or switch is set, so the leaf's displayed values have to
    // follow later changes on its ancestors, not just those in force when it was added.
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(130);
    root->setColor({128, 255, 255});
    middle->setOpacity(100);
    middle->setColor({255, 0, 255});
    root->setCascadeOpacityEnabled(c.rootCascades);
    root->setCascadeColorEnabled(c.rootCascades);
    middle->setCascadeOpacityEnabled(c.middleCascades);
    middle->setCascadeColorEnabled(c.middleCascades);
    EXPECT_EQ(leaf->getDisplayedOpacity(), c.expectedLeafOpacity);
    EXPECT_EQ(leaf->getDisplayedColor(), c.expectedLeafColor);
    // Cascading changes what is displayed; the node's own opacity stays as it was set.
    EXPECT_EQ(leaf->getOpacity(), 255);
}

// In the case "both", red is 128 x 255 / 255 = 128 and green 255 x 0 / 255 = 0. The last argument
// turns a case's name into part of the test's name, hence underscores instead of spaces.
INSTANTIATE_TEST_SUITE_P(Chains, CascadeTest,
                         ::testing::Values(CascadeCase{"none", false, false, 255, {255, 255, 255}},
                                           CascadeCase{"middle_only", false, true, 100, {255, 0, 255}},
                                           // 130 x 100 / 255 = 50.98: the nearest step, not the one below.
                                           CascadeCase{"both", true, true, 51, {128, 0, 255}},
                                           // A chain broken in the middle stops at the middle.
                                           CascadeCase{"root_only", true, false, 255, {255, 255, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One placement of a node. Local points are measured from the lower left corner of the content
// box, not from the anchor.
struct TransformCase {
    const char* name;
    Vec2 position, anchor;
    float scale, rotation;
    Vec2 localPoint, parentPoint;   // a point of the 100 x 50 content box and where it lands in the parent
    Rect box;                       // the bounding box in the parent
};

class TransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, ThePositionHoldsTheAnchorAndScaleAndRotationTurnAboutIt) {
    const TransformCase& c = GetParam();
    Node* parent = named("parent");
    // The parent is moved but neither scaled nor turned, so a world point is the point in the
    // parent plus (1000, 2000).
    parent->setPosition(1000, 2000);
    Node* node = named("node");
    parent->addChild(node);
    node->setContentSize({100, 50});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scale);
    node->setRotation(c.rotation);

    const Vec2 inParent = node->getNodeToParentTransform().apply(c.localPoint);
    EXPECT_NEAR(inParent.x, c.parentPoint.x, 1e-3);
    EXPECT_NEAR(inParent.y, c.parentPoint.y, 1e-3);
    const Vec2 world = node->convertToWorldSpace(c.localPoint);
    EXPECT_NEAR(world.x, c.parentPoint.x + 1000, 1e-3);
    EXPECT_NEAR(world.y, c.parentPoint.y + 2000, 1e-3);
    // The way back has to undo the whole chain, parent included, and return the point started
    // from.
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.localPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.localPoint.y, 1e-3);

    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), c.box.minX(), 1e-3);
    EXPECT_NEAR(box.minY(), c.box.minY(), 1e-3);
    EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
}

// In the scaled case the anchor is at (50, 25) in the box and lands on (0, 0); the corner (100,
// 50) lies (50, 25) from it, doubled to (100, 50). In the quarter turn (x, y) becomes (y, -x), so
// the corner (0, 50) goes to (50, 0) and the box spans 50 x 100 below the origin.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TransformTest,
    ::testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, 1, 0, {100, 50}, {110, 70}, {10, 20, 100, 50}},
        TransformCase{"centred", {10, 20}, {0.5f, 0.5f}, 1, 0, {50, 25}, {10, 20}, {-40, -5, 100, 50}},
        TransformCase{"scaled_about_the_anchor", {0, 0}, {0.5f, 0.5f}, 2, 0, {100, 50}, {100, 50},
                      {-100, -50, 200, 100}},
        // Clockwise: the right end of the box (local +x) turns down.
        TransformCase{"quarter_turn_clockwise", {0, 0}, {0, 0}, 1, 90, {100, 0}, {0, -100}, {0, -100, 50, 100}},
        TransformCase{"turned_about_the_centre", {50, 25}, {0.5f, 0.5f}, 1, 180, {0, 0}, {100, 50},
                      {0, 0, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, EnterAndExitFollowTheRunningTreeAndRemovalReleases) {
    Journal journal;
    ProbeNode* parent = ProbeNode::create("parent", journal);
    parent->addChild(ProbeNode::create("child", journal));
    EXPECT_FALSE(parent->isRunning());
    scene_->addChild(parent);
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());
    parent->removeFromParent();
    EXPECT_EQ(journal, (Journal{"enter parent", "enter child", "exit parent", "exit child"}));
    // The pool still holds the two from create() until the frame ends.
    journal.clear();
    // The pool lets go of the parent first, as it was created first. The child outlives that
    // release because the pool has a reference to it too, and goes next.
    testing_support::frames(1);
    EXPECT_EQ(journal, (Journal{"~parent", "~child"}));
}

TEST_F(NodeTest, ChildrenAreReleasedInChildOrderWhenTheirParentGoes) {
    Journal journal;
    {
        // The RefPtr adds a reference to the pool's, so the tree survives the frame below and
        // falls at the closing brace.
        RefPtr<Node> parent(ProbeNode::create("parent", journal));
        parent->addChild(ProbeNode::create("b", journal), 1);
        parent->addChild(ProbeNode::create("a", journal), -1);
        Node* c = ProbeNode::create("c", journal);
        parent->addChild(c, 1);
        c->addChild(ProbeNode::create("c1", journal));
        testing_support::frames(1);  // the pool lets go; only the tree and the RefPtr hold them now
        EXPECT_TRUE(journal.empty());
    }
    // A probe's destructor body runs before the base class lets go of the children, so each parent
    // is written before its subtree; siblings follow by z, a (-1) before b and c (1).
    EXPECT_EQ(journal, (Journal{"~parent", "~a", "~b", "~c", "~c1"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsAndTimersForTheNextParent) {
    Node* node = named("node");
    scene_->addChild(node);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    node->runAction(RepeatForever::create(RotateBy::create(1, 60)));
    // Without this the node would be destroyed: removal drops the scene's reference and the next
    // frame the pool's.
    RefPtr<Node> hold(node);
    node->removeFromParentAndCleanup(false);
    testing_support::frames(3);
    EXPECT_EQ(ticks, 0);  // paused while out of the tree
    EXPECT_EQ(node->getRotation(), 0);
    scene_->addChild(node);
    testing_support::frames(3);
    EXPECT_EQ(ticks, 3);
    // Three frames of 1/60 s at 60 degrees a second make 3 degrees: the turn goes on from where it
    // stood, without the time spent outside the tree.
    EXPECT_NEAR(node->getRotation(), 3.0f, 1e-3);

    node->removeFromParent();  // with cleanup
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, ActionsWaitUntilTheirNodeRunsAndStopWhenItIsRemoved) {
    // The parent spends five frames outside the scene, so it needs a holder other than the pool;
    // the child is held by the parent.
    RefPtr<Node> parent(named("parent"));
    Node* child = named("child");
    parent->addChild(child);
    child->runAction(MoveBy::create(0.5f, {60, 0}));
    parent->runAction(FadeOut::create(0.5f));
    testing_support::frames(5);
    EXPECT_EQ(child->getPositionX(), 0);
    EXPECT_EQ(parent->getOpacity(), 255);

    scene_->addChild(parent.get());
    testing_support::frames(6);  // 0.1 s of 0.5 s
    // 0.1 s is a fifth of the way: 60 x 0.2 = 12, and 255 x 0.8 = 204. Had the five waiting frames
    // counted, the child would be at 22.
    EXPECT_NEAR(child->getPositionX(), 12, 1e-3);
    EXPECT_NEAR(parent->getOpacity(), 204, 1);

    // Removing the parent stops the actions of the whole subtree.
    parent->removeFromParent();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, ANodeMayRemoveItselfFromInsideItsOwnAction) {
    Journal journal;
    ProbeNode* node = ProbeNode::create("node", journal);
    scene_->addChild(node);
    // The delay lasts about three frames, so the node goes in the middle of its own action's step,
    // well within the five run here. The node pointer is dead after that: the checks ask the scene
    // and the journal instead.
    node->runAction(Sequence::create(Delay::create(0.05f), RemoveSelf::create()));
    testing_support::frames(5);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(journal, (Journal{"enter node", "exit node", "~node"}));
}

TEST_F(NodeTest, LayersFillTheDesignAreaAndColourLayersFillWithTheirColour) {
    // Set before the scene and the layers are created, since their sizes are compared with it.
    Director::instance().setDesignResolution(640, 1136);
    EXPECT_EQ(Scene::create()->getContentSize(), Size(640, 1136));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));

    ColorLayer* shade = ColorLayer::create({10, 20, 30, 100}, 200, 300);
    EXPECT_EQ(shade->getColor(), Color3B({10, 20, 30}));
    EXPECT_EQ(shade->getOpacity(), 100);
    EXPECT_FALSE(shade->isCascadeOpacityEnabled());
    shade->setPosition(5, 6);
    scene_->addChild(shade);
    DrawList list;
    Director::instance().buildDrawList(list);
    // Of the nodes in the tree the colour layer alone adds a command. Its rectangle stays in the
    // layer's own coordinates, and the world transform carries the position (5, 6).
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& fill = list.commands()[0];
    EXPECT_EQ(fill.kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(fill.dest, Rect(0, 0, 200, 300));
    EXPECT_EQ(fill.world.apply({0, 0}), Vec2(5, 6));
    EXPECT_EQ(fill.color, Color4B({10, 20, 30, 100}));

    shade->setOpacity(0);  // a transparent layer (an input blocker) draws nothing
    // The list is used a second time without being cleared here, so the build itself has to drop
    // the earlier fill.
    Director::instance().buildDrawList(list);
    EXPECT_TRUE(list.commands().empty());
}

}  // namespace
