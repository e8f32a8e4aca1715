// The action manager through real nodes and frames: order, when new actions first step, pausing with the
// node, stopping on removal, references, and actions that change other actions while they step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "support/ActionFixture.h"

using namespace engine;

namespace {

// A node that says when it is destroyed.
class Tracked : public Node {
public:
    // The flag must outlive the node, because the destructor writes through the pointer. The node
    // is autoreleased like one from create(), so the pool holds it until it is next drained.
    static Tracked* make(bool* gone) {
        auto* node = new Tracked();
        node->init();
        node->gone_ = gone;
        node->autorelease();
        return node;
    }
    ~Tracked() override { *gone_ = true; }

private:
    bool* gone_ = nullptr;
};

using Manager = testing_support::ActionFixture;

// Two moves of equal length compete for the same position. Both write it in every frame, and the
// later one writes last, so x ends at 20; the reverse order would leave 10.
TEST_F(Manager, ActionsOfANodeStepInTheOrderTheyWereStarted) {
    std::string order;
    for (char c : std::string("abc")) node_->runAction(CallFunc::create([&, c] { order += c; }));
    node_->runAction(MoveTo::create(0.05f, Vec2(10, 0)));
    node_->runAction(MoveTo::create(0.05f, Vec2(20, 0)));  // started later, so it has the last word
    run(3);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(node_->getPositionX(), 20);
}

// Wherever an action is run, during a frame or between two, it first steps in the next frame.
TEST_F(Manager, AnActionRunDuringAFrameFirstStepsInTheNextOne) {
    // Each case arranges for go() to be called at the same point, so that one expected result fits
    // all three.
    struct Case {
        const char* where;
        std::function<void(Node*, std::function<void()>)> start;  // calls the second argument in frame 3
    };
    const Case cases[] = {
        {"from_a_timer",
         [](Node* n, std::function<void()> go) { n->scheduleOnce([go](float) { go(); }, 0.05f, "go"); }},
        {"from_another_action",
         [](Node* n, std::function<void()> go) {
             n->runAction(Sequence::create(Delay::create(0.05f), CallFunc::create(go)));
         }},
        {"between_frames", [](Node*, std::function<void()>) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Node* host = Node::create();
        scene_->addChild(host);
        std::vector<int> calls;
        // The first mark shows when the sequence first steps, and the second shows whether that
        // step already counted its full frame time.
        auto go = [&] { host->runAction(Sequence::create(mark(calls), Delay::create(0.05f), mark(calls))); };
        // Frame numbers keep growing from case to case, so the results are compared relative to
        // this base.
        const int base = frame();
        c.start(host, go);
        run(3);
        // Here nothing was scheduled, so the test itself makes the call after frame 3 has ended.
        if (std::string(c.where) == "between_frames") go();
        run(4);
        for (int& f : calls) f -= base;
        // The sequence starts in frame 4, and its 0.05 s wait uses up frames 4, 5 and 6. A start
        // in frame 3 would give 3 and 5, and a first step without time would put the second mark
        // in frame 7.
        EXPECT_EQ(calls, (std::vector<int>{4, 6}));
    }
}

// The node has no parent at first, so its action is registered but gets no time.
TEST_F(Manager, ActionsWaitPausedWhileTheirNodeIsNotRunning) {
    RefPtr<Node> outside(Node::create());
    std::vector<int> calls;
    outside->runAction(Sequence::create(Delay::create(0.05f), mark(calls)));
    run(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(outside->getNumberOfRunningActions(), 1u);
    scene_->addChild(outside.get());
    run(3);
    // Ten paused frames and then the three of the wait: 10 + 3 = 13.
    EXPECT_EQ(calls, (std::vector<int>{13}));

    // Taken out without cleanup half-way, a wait keeps the time it has left.
    node_->runAction(Sequence::create(Delay::create(0.1f), mark(calls)));
    run(3);
    // Holds the node while it has no parent, so the test does not depend on the manager's own
    // reference.
    RefPtr<Node> keep(node_);
    // Passing false keeps the actions; removal with cleanup would stop them.
    node_->removeFromParentAndCleanup(false);
    run(20);
    scene_->addChild(node_);
    run(3);
    // The 0.1 s wait takes six frames. Three run up to frame 16, twenty pass while the node is
    // out, up to 36, and the last three end it in frame 39.
    EXPECT_EQ(calls, (std::vector<int>{13, 39}));
}

// An endless action is included because it could never end by itself and let the node go.
TEST_F(Manager, RemovingTheNodeStopsItsActionsAndReleasesIt) {
    bool gone = false;
    Tracked* doomed = Tracked::make(&gone);
    scene_->addChild(doomed);
    std::vector<int> calls;
    doomed->runAction(Sequence::create(Delay::create(0.05f), mark(calls)));
    doomed->runAction(RepeatForever::create(RotateBy::create(0.1f, 90)));
    // One frame also drains the pool, which leaves the parent and the manager as the only holders,
    // so the node must die inside removeFromParent().
    run(1);
    doomed->removeFromParent();
    EXPECT_TRUE(gone) << "nothing but its parent and its actions held it";
    run(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Manager, ARunningActionHoldsItsNodeUntilItEndsOrStops) {
    RefPtr<Node> held(Node::create());
    run(1);  // empties the pool, so the count below is ours plus the manager's
    const int alone = held->getReferenceCount();
    held->runAction(Delay::create(0.05f));
    held->runAction(Delay::create(0.1f));
    // The count is compared with a measured start value, so the test does not rely on how many
    // references a new node has.
    EXPECT_EQ(held->getReferenceCount(), alone + 1) << "one hold per node, however many actions";
    scene_->addChild(held.get());
    // The parent adds one reference of its own, apart from the manager's.
    const int inScene = alone + 1;
    // The 0.05 s action ends here, but the 0.1 s one has three frames left, so the manager must
    // still hold the node.
    run(3);
    EXPECT_EQ(held->getReferenceCount(), inScene + 1);
    run(3);
    EXPECT_EQ(held->getReferenceCount(), inScene) << "released when the last action ended";
    held->runAction(RepeatForever::create(Delay::create(0.1f)));
    // The release has to happen at once, as no frame runs between this call and the check.
    held->stopAllActions();
    EXPECT_EQ(held->getReferenceCount(), inScene) << "released when the actions were stopped";
}

TEST_F(Manager, RemoveSelfTakesTheNodeAwayWithoutSkippingOthers) {
    bool gone = false;
    Tracked* first = Tracked::make(&gone);
    Node* second = Node::create();
    scene_->addChild(first);
    scene_->addChild(second);
    std::vector<int> firstCalls, secondCalls;
    // The mark after RemoveSelf and the one in the node's other sequence fall due in the same
    // frame 3, so neither may fire once the node has been removed.
    first->runAction(Sequence::create(Delay::create(0.05f), RemoveSelf::create(), mark(firstCalls)));
    second->runAction(Sequence::create(Delay::create(0.05f), mark(secondCalls)));
    first->runAction(Sequence::create(Delay::create(0.05f), mark(firstCalls)));
    run(5);
    EXPECT_TRUE(gone);
    EXPECT_EQ(scene_->getChildrenCount(), 2u);  // node_ and second
    EXPECT_TRUE(firstCalls.empty())
        << "removal with cleanup stops every action of the node, in the same step";
    // The second node steps after the removed one, and still gets its turn in frame 3, not a frame
    // later.
    EXPECT_EQ(secondCalls, (std::vector<int>{3}));
}

// Actions that stop or start actions while they step.
TEST_F(Manager, ActionsMayStopAndStartActionsFromInsideAStep) {
    struct Case {
        const char* name;
        std::function<void(Node* a, Node* b, std::string& log)> start;
        std::string expected;  // after 10 frames
    };
    // The word is copied, while the log is held by reference and must live until the frames have
    // run.
    auto say = [](std::string& log, const char* word) {
        return CallFunc::create([&log, word] { log += word; });
    };
    const Case cases[] = {
        {"a_call_stops_its_own_sequence",
         [&](Node* a, Node*, std::string& log) {
             // The sequence is stopped while it is itself stepping, so it must survive the call
             // and then not go on to the next step.
             a->runAction(Sequence::create(say(log, "1"), CallFunc::create([a] { a->stopAllActions(); }),
                                           say(log, "never")));
         },
         "1"},
        {"a_call_stops_a_later_action_due_in_the_same_frame",
         [&](Node* a, Node* b, std::string& log) {
             // Node a has its action first and so steps first: b is stopped in frame 3 just before
             // its own call would fire. The other action of a is untouched and still logs its
             // word.
             a->runAction(
                 Sequence::create(Delay::create(0.05f), CallFunc::create([b] { b->stopAllActions(); })));
             b->runAction(Sequence::create(Delay::create(0.05f), say(log, "never")));
             a->runAction(Sequence::create(Delay::create(0.05f), say(log, "a")));
         },
         "a"},
        {"a_call_stops_an_earlier_action_of_its_node",
         [&](Node* a, Node*, std::string& log) {
             // The pointer is still good when it is used, because this action needs 0.1 s and is
             // stopped after 0.05 s.
             Action* earlier = a->runAction(Sequence::create(Delay::create(0.1f), say(log, "never")));
             a->runAction(Sequence::create(Delay::create(0.05f),
                                           CallFunc::create([a, earlier] { a->stopAction(earlier); }),
                                           say(log, "b")));
         },
         "b"},
        {"a_call_replaces_every_action_of_its_node",
         [&](Node* a, Node*, std::string& log) {
             // The node pointer is captured by value because the parameter is gone by the time the
             // call runs. The stop comes before the new action, which would otherwise be stopped
             // as well.
             a->runAction(Sequence::create(CallFunc::create([&, a] {
                                               a->stopAllActions();
                                               a->runAction(Sequence::create(
                                                   say(log, "new"), Delay::create(0.05f), say(log, "!")));
                                           }),
                                           say(log, "never")));
         },
         "new!"},
        {"a_call_removes_the_other_node",
         [&](Node* a, Node* b, std::string& log) {
             a->runAction(
                 Sequence::create(Delay::create(0.05f), CallFunc::create([b] { b->removeFromParent(); })));
             b->runAction(Sequence::create(Delay::create(0.05f), say(log, "never")));
             // The 0.02 s round ends once in frame 2, at about 0.033 s. The next would end at 0.04
             // s, in frame 3, but by then a has removed the node, so only one "r" is logged.
             b->runAction(RepeatForever::create(Sequence::create(Delay::create(0.02f), say(log, "r"))));
         },
         "r"},
        {"a_repeat_stopped_by_its_own_call",
         [&](Node* a, Node*, std::string& log) {
             // Four rounds are still to come when the call stops the repeat, and none of them may
             // begin.
             a->runAction(Repeat::create(
                 Sequence::create(say(log, "x"), CallFunc::create([a] { a->stopAllActions(); })), 5));
         },
         "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* a = Node::create();
        Node* b = Node::create();
        scene_->addChild(a);
        scene_->addChild(b);
        std::string log;
        c.start(a, b, log);
        run(10);
        EXPECT_EQ(log, c.expected);
        // Besides the log, this checks that no stopped or finished action is left registered.
        EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Manager, TagsFindAndStopOneAction) {
    std::vector<int> calls;
    Action* tagged = Sequence::create(Delay::create(0.05f), mark(calls));
    tagged->setTag(7);
    node_->runAction(tagged);
    // An identical sequence without a tag acts as the control: one call in frame 3 proves that
    // only the tagged one was stopped.
    node_->runAction(Sequence::create(Delay::create(0.05f), mark(calls)));
    EXPECT_EQ(node_->getActionByTag(7), tagged);
    EXPECT_EQ(node_->getActionByTag(8), nullptr);
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    run(3);
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

// The time left over from one round must carry into the next: 1 s / 0.25 s gives four rounds in a
// single frame. The main loop is called directly, not through run(), so the fixture's frame count
// stays at 0 in all four marks.
TEST_F(Manager, ALongFrameRunsEveryRoundOfARepeatForever) {
    std::vector<int> calls;
    node_->runAction(RepeatForever::create(Sequence::create(Delay::create(0.25f), mark(calls))));
    Director::instance().mainLoop(1.0f);
    EXPECT_EQ(calls, (std::vector<int>{0, 0, 0, 0}));
}

// A manager of its own (not the director's) counts each update as a frame.
TEST(StandaloneManager, StepsWhatWasRunBeforeEachUpdateAndReleasesOnRemoveAll) {
    testing_support::ScratchDir scratch;
    testing_support::resetEngine(scratch.path());
    RefPtr<Node> node(Node::create());
    // Drops the pool's reference to the new node, so that the count below does not change later
    // for reasons unrelated to the manager.
    AutoreleasePool::current().drain();
    const int alone = node->getReferenceCount();
    int fired = 0;
    {
        ActionManager manager;
        manager.addAction(Sequence::create(Delay::create(0.1f), CallFunc::create([&] { ++fired; })),
                          node.get(), false);
        manager.addAction(RepeatForever::create(Delay::create(0.1f)), node.get(), false);
        // The first update already counts in full: 0.05 s leaves the wait half done, and the
        // second update completes 0.1 s and fires the call.
        manager.update(0.05f);
        EXPECT_EQ(fired, 0);
        manager.update(0.05f);
        EXPECT_EQ(fired, 1);
        // The finished sequence is gone and the endless one remains, so removeAll() still has
        // something to release.
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 1u);
        manager.removeAll();
        EXPECT_EQ(node->getReferenceCount(), alone);
        // Still registered when the block ends, so this time the manager's destructor has to
        // release the node.
        manager.addAction(Delay::create(1), node.get(), true);
    }
    EXPECT_EQ(node->getReferenceCount(), alone) << "a manager releases what it holds when it goes";
    AutoreleasePool::current().drain();
}

}  // namespace
