// Touch dispatch: the asking order (global z, then reverse drawing order), claiming and swallowing, what
// is skipped (hidden, disabled, not running), handlers that change the tree mid-touch, and the
// hit hint used by the runner; the tap a key makes on the topmost button and the key dispatch's blocks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "support/ProbeNode.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::Journal;
using testing_support::ProbeNode;

namespace {

class TouchDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        scene_ = testing_support::runNewScene();
    }
    void TearDown() override { Director::instance().reset(); }

    TouchDispatcher& touch() { return Director::instance().getTouchDispatcher(); }

    Node* add(Node* parent, const std::string& name, int z = 0) {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize({100, 100});
        parent->addChild(node, z);
        nodes_[name] = node;
        return node;
    }

    // A listener that writes each phase it hears as "PHASE NAME" and claims when asked to.
    TouchListener* listen(Node* node, bool claims, bool swallows) {
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        const std::string name = node->getName();
        listener->onTouchBegan = [this, name, claims](Touch*) {
            journal_.push_back("began " + name);
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*) { journal_.push_back("moved " + name); };
        listener->onTouchEnded = [this, name](Touch*) { journal_.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](Touch*) { journal_.push_back("cancelled " + name); };
        node->addTouchListener(listener);
        return listener;
    }

    std::vector<std::string> askingOrder() {
        std::vector<std::string> names;
        for (TouchListener* listener : touch().listenersInOrder(scene_)) names.push_back(listener->getNode()->getName());
        return names;
    }

    void downMoveUp() {
        touch().touchBegan({10, 10});
        touch().touchMoved({20, 20});
        touch().touchEnded({30, 30});
    }

    testing_support::ScratchDir scratch_;
    Journal journal_;
    Scene* scene_ = nullptr;
    std::map<std::string, Node*> nodes_;
};

struct OrderCase {
    const char* name;
    std::map<std::string, float> globalZ;
    std::vector<std::string> hidden, disabled;
    std::vector<std::string> expected;
};

class AskingOrderTest : public TouchDispatchTest, public ::testing::WithParamInterface<OrderCase> {};

// scene > a (z 0) > {a_under (z -1), a_over (z 1)};  scene > b (z 1) > b_child.
// Drawing order: a_under, a, a_over, b, b_child; the node drawn last is asked first.
TEST_P(AskingOrderTest, HigherGlobalZFirstThenTheNodeDrawnLastFirst) {
    const OrderCase& c = GetParam();
    Node* a = add(scene_, "a", 0);
    add(a, "a_under", -1);
    add(a, "a_over", 1);
    Node* b = add(scene_, "b", 1);
    add(b, "b_child");
    std::map<std::string, TouchListener*> listeners;
    for (auto& [name, node] : nodes_) listeners[name] = listen(node, false, true);
    for (auto& [name, z] : c.globalZ) nodes_[name]->setGlobalZOrder(z);
    for (auto& name : c.hidden) nodes_[name]->setVisible(false);
    for (auto& name : c.disabled) listeners[name]->setEnabled(false);

    EXPECT_EQ(askingOrder(), c.expected);
    touch().touchBegan({1, 1});
    std::vector<std::string> asked;
    for (const std::string& line : journal_) asked.push_back(line.substr(std::string("began ").size()));
    EXPECT_EQ(asked, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, AskingOrderTest,
    ::testing::Values(OrderCase{"tree_order", {}, {}, {}, {"b_child", "b", "a_over", "a", "a_under"}},
                      OrderCase{"global_z_lifts_one_node", {{"a_under", 5}}, {}, {}, {"a_under", "b_child", "b", "a_over", "a"}},
                      OrderCase{"equal_global_z_keep_tree_order",
                                {{"a_under", 5}, {"a", 5}},
                                {},
                                {},
                                {"a", "a_under", "b_child", "b", "a_over"}},
                      OrderCase{"negative_global_z_goes_last", {{"b", -1}}, {}, {}, {"b_child", "a_over", "a", "a_under", "b"}},
                      OrderCase{"hidden_subtree_skipped", {}, {"a"}, {}, {"b_child", "b"}},
                      OrderCase{"disabled_listener_skipped", {}, {}, {"a_over", "b"}, {"b_child", "a", "a_under"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchDispatchTest, ASwallowingClaimerTakesTheTouchAlone) {
    listen(add(scene_, "below"), true, true);
    listen(add(scene_, "above"), true, true);
    downMoveUp();
    EXPECT_EQ(journal_, (Journal{"began above", "moved above", "ended above"}));
    EXPECT_FALSE(touch().isTouchDown());
}

TEST_F(TouchDispatchTest, ANonSwallowingClaimerLetsTheTouchGoOnAndBothFollowIt) {
    listen(add(scene_, "bottom"), true, true);
    listen(add(scene_, "middle"), false, true);  // swallows, but declines: does not stop the touch
    listen(add(scene_, "top"), true, false);
    downMoveUp();
    EXPECT_EQ(journal_, (Journal{"began top", "began middle", "began bottom", "moved top", "moved bottom",
                                 "ended top", "ended bottom"}));
}

TEST_F(TouchDispatchTest, ClaimersHearTheCancelAndTheTouchCarriesItsPath) {
    Node* node = add(scene_, "node");
    TouchListener* listener = listen(node, true, true);
    std::vector<Vec2> seen;
    listener->onTouchMoved = [&seen](Touch* t) {
        seen.push_back(t->getStartLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getLocation());
    };
    touch().touchBegan({1, 2});
    touch().touchBegan({50, 50});  // a second finger is not a touch of its own
    touch().touchMoved({3, 4});
    touch().touchMoved({5, 6});
    touch().touchCancelled();
    touch().touchEnded({7, 8});    // nothing is down any more
    EXPECT_EQ(journal_, (Journal{"began node", "cancelled node"}));
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 2}, {1, 2}, {3, 4}, {1, 2}, {3, 4}, {5, 6}}));
}

TEST_F(TouchDispatchTest, OnlyNodesOfTheRunningSceneAreAsked) {
    RefPtr<Scene> other(Scene::create());
    listen(add(other.get(), "elsewhere"), true, true);
    RefPtr<Node> taken(add(scene_, "taken"));
    listen(taken.get(), true, true);
    taken->removeFromParentAndCleanup(false);  // keeps its listener, but no longer runs
    listen(add(scene_, "here"), false, true);
    downMoveUp();
    EXPECT_EQ(journal_, (Journal{"began here"}));
}

TEST_F(TouchDispatchTest, ANodeRemovedMidTouchHearsNoMoreAndNothingBreaks) {
    Node* bottom = add(scene_, "bottom");
    Node* top = add(scene_, "top");
    listen(bottom, true, true);
    TouchListener* upper = listen(top, true, false);
    // The top one's move handler removes the bottom node: it is not told of the move or the end.
    upper->onTouchMoved = [this, bottom](Touch*) {
        journal_.push_back("moved top");
        bottom->removeFromParent();
    };
    downMoveUp();
    EXPECT_EQ(journal_, (Journal{"began top", "began bottom", "moved top", "ended top"}));
}

TEST_F(TouchDispatchTest, ANodeHiddenByAHandlerIsNotAskedInThatRound) {
    // scene > box > {inside}, scene > top: top's handler hides box, so inside is not asked after it.
    Node* box = add(scene_, "box");
    listen(add(box, "inside"), true, true);
    TouchListener* upper = listen(add(scene_, "top"), false, false);
    upper->onTouchBegan = [this, box](Touch*) {
        journal_.push_back("began top");
        box->setVisible(false);
        return false;
    };
    downMoveUp();
    EXPECT_EQ(journal_, (Journal{"began top"}));
}

TEST_F(TouchDispatchTest, AHandlerMayDestroyItsOwnNode) {
    Node* node = ProbeNode::create("node", journal_);
    node->setContentSize({100, 100});
    scene_->addChild(node);
    TouchListener* listener = listen(node, true, true);
    testing_support::frames(1);  // only the scene holds the node now
    listener->onTouchEnded = [this, node](Touch*) {
        journal_.push_back("ended node");
        node->removeFromParent();
    };
    journal_.clear();
    testing_support::tap(10, 10);
    EXPECT_EQ(journal_, (Journal{"began node", "ended node", "exit node", "~node"}));
}

TEST_F(TouchDispatchTest, ASceneReplacedFromAHandlerEndsTheRound) {
    listen(add(scene_, "below"), true, true);
    TouchListener* above = listen(add(scene_, "above"), true, false);
    above->onTouchBegan = [this](Touch*) {
        journal_.push_back("began above");
        Director::instance().replaceScene(Scene::create());
        return true;
    };
    downMoveUp();
    // The old scene's listeners are gone with it: the claim is dropped and no one below is asked.
    EXPECT_EQ(journal_, (Journal{"began above"}));
    EXPECT_FALSE(touch().isTouchDown());
}

struct HitCase {
    const char* name;
    Vec2 point;
    const char* expected;   // "" for none
};

class TopmostNodeTest : public TouchDispatchTest, public ::testing::WithParamInterface<HitCase> {};

// blocker: swallowing, box (0,0)-(100,100) inside a parent at (200, 0) so it sits at x 200-300 in the
// world; glass: non-swallowing, over everything; hidden: swallowing but hidden, at (0,0)-(100,100).
TEST_P(TopmostNodeTest, TheFirstSwallowingListenerWhoseWorldBoxHoldsThePoint) {
    const HitCase& c = GetParam();
    Node* holder = add(scene_, "holder");
    holder->setPosition(200, 0);
    listen(add(holder, "blocker"), true, true);
    Node* hidden = add(scene_, "hidden");
    listen(hidden, true, true);
    hidden->setVisible(false);
    Node* glass = add(scene_, "glass", 5);
    glass->setContentSize({1000, 1000});
    listen(glass, true, false);

    Node* hit = touch().topmostNodeAt(c.point);
    EXPECT_EQ(hit ? hit->getName() : std::string(), c.expected);
    EXPECT_TRUE(journal_.empty());  // no handler was asked
}

INSTANTIATE_TEST_SUITE_P(Points, TopmostNodeTest,
                         ::testing::Values(HitCase{"inside_the_blocker", {250, 50}, "blocker"},
                                           HitCase{"on_its_edge", {300, 100}, "blocker"},
                                           HitCase{"in_its_local_box_but_not_in_the_world", {50, 50}, ""},
                                           HitCase{"outside", {301, 50}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key's tap: the node alone hears a down and an up at its centre, and only while it is on top there.
TEST_F(TouchDispatchTest, ATapIfOnTopPressesOnlyTheNodeATouchWouldReachFirst) {
    Node* button = add(scene_, "button");
    button->setPosition(100, 100);
    listen(button, true, true);
    EXPECT_TRUE(touch().tapIfOnTop(button));
    EXPECT_EQ(journal_, (Journal{"began button", "ended button"}));
    EXPECT_FALSE(touch().isTouchDown());

    journal_.clear();
    Node* cover = add(scene_, "cover", 1);
    cover->setContentSize({640, 1136});
    listen(cover, true, true);
    EXPECT_FALSE(touch().tapIfOnTop(button));
    cover->setVisible(false);
    touch().touchBegan({0, 0});
    EXPECT_FALSE(touch().tapIfOnTop(button));   // a finger is down
    touch().touchCancelled();
    journal_.clear();
    button->setVisible(false);
    EXPECT_FALSE(touch().tapIfOnTop(button));
    EXPECT_FALSE(touch().tapIfOnTop(nullptr));
    EXPECT_EQ(journal_, Journal{});
}

// A key reaches the handler only when a new touch would: not while one is down, in a transition or in
// the background; the handler's answer comes back, and the run's end drops the handler.
TEST_F(TouchDispatchTest, KeysReachTheHandlerOnlyWhenATouchWould) {
    KeyDispatcher& keys = Director::instance().getKeyDispatcher();
    std::vector<Key> heard;
    keys.setHandler([&heard](Key key) {
        heard.push_back(key);
        return key == Key::Back;
    });
    EXPECT_TRUE(keys.keyPressed(Key::Back));
    EXPECT_FALSE(keys.keyPressed(Key::Confirm));
    listen(add(scene_, "pad"), true, true);
    touch().touchBegan({10, 10});
    EXPECT_FALSE(keys.keyPressed(Key::Back));
    touch().touchEnded({10, 10});
    Director::instance().stopAnimation();
    EXPECT_FALSE(keys.keyPressed(Key::Left));
    Director::instance().startAnimation();
    Director::instance().replaceSceneWithFade(Scene::create(), 1, Color3B::BLACK);
    EXPECT_FALSE(keys.keyPressed(Key::Right));
    EXPECT_EQ(heard, (std::vector<Key>{Key::Back, Key::Confirm}));
    Director::instance().reset();
    EXPECT_FALSE(keys.hasHandler());
    EXPECT_FALSE(keys.keyPressed(Key::Back));
}

TEST(KeyNames, EveryKeyHasANameThatReadsBack) {
    for (Key key : {Key::Back, Key::Left, Key::Right, Key::Confirm}) {
        EXPECT_EQ(KeyDispatcher::fromName(KeyDispatcher::nameOf(key)), key);
    }
    EXPECT_EQ(KeyDispatcher::fromName("back"), Key::Back);
    EXPECT_EQ(KeyDispatcher::fromName("Back"), std::nullopt);
    EXPECT_EQ(KeyDispatcher::fromName(""), std::nullopt);
}

}  // namespace
