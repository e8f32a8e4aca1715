// Touches on widgets: which touches a widget claims (visibility, opacity, touch and enabled state, its
// transformed box), how a claimed touch ends, swallowing, and handlers that change or remove their widget
// in the middle of a touch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

using namespace engine;
using Event = Widget::TouchEventType;

namespace {

// Feeds touches to widgets in a scene and compares the events their handlers record with an
// expected list. The fixture's place helper sets up a touchable widget and wires it to a record;
// tables then vary how the touch ends, the widget's state, its transform, swallowing, or a change
// made from inside the handler. Touches go through the scene's dispatcher and not straight to the
// widget, so claiming and order are tested too. A widget has to be in the scene before the touch
// begins.
constexpr Vec2 kCentre{100, 100};   // every test widget's position; its box is 100 × 100 around it
// Off the centre in both directions but within the box, which spans 50 to 150 on each axis.
constexpr Vec2 kInside{130, 70};
constexpr Vec2 kOutside{300, 300};
const std::vector<Event> kTap{Event::BEGAN, Event::ENDED};   // what a claimed tap reports
const std::vector<Event> kNothing;

class WidgetTest : public testing_support::SceneFixture {
protected:
    // A touchable 100 × 100 widget centred on kCentre, recording what it reports.
    template <class W = ImageView>
    W* place(Node* parent = nullptr, std::vector<Event>* into = nullptr) {
        W* widget = W::create();
        widget->setContentSize({100, 100});
        // Set explicitly because panels are anchored at their corner by default; the box would
        // then start at kCentre instead of surrounding it.
        widget->setAnchorPoint({0.5f, 0.5f});
        widget->setPosition(kCentre);
        // Only buttons accept touches from the start, so other widget types need this to report
        // anything.
        widget->setTouchEnabled(true);
        std::vector<Event>* events = into ? into : &events_;
        // The handler keeps a copy of the pointer, not the vector, so a record passed in must
        // outlive every touch sent to the widget.
        widget->addTouchEventListener([events](Widget*, Event e) { events->push_back(e); });
        (parent ? parent : scene_)->addChild(widget);
        return widget;
    }

    // The record used when a test passes none; it starts empty because each test gets its own
    // fixture object.
    std::vector<Event> events_;
};

// ---- How a claimed touch ends ----

struct Step {
    enum Phase { Down, Move, Up, Cancel } phase;
    // Ignored for Cancel, which carries no position.
    Vec2 at;
};

struct EndingCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Event> expected;
};

class WidgetEndingTest : public WidgetTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(WidgetEndingTest, ReportsEndedOnlyWhenReleasedInsideItsBox) {
    place();
    for (const Step& s : GetParam().steps) {
        switch (s.phase) {
            case Step::Down: down(s.at); break;
            case Step::Move: move(s.at); break;
            case Step::Up: up(s.at); break;
            case Step::Cancel: touches().touchCancelled(); break;
        }
    }
    // Compares the whole list, so a missing, extra or misordered event fails as well as a wrong
    // ending.
    EXPECT_EQ(events_, GetParam().expected);
}

// Only the place of the release decides between ENDED and CANCELED: OutAndBackIn still ends
// normally, and moves outside the box are reported as MOVED. The edge belongs to the box, as the
// corners (50, 150) and (150, 50) show. A touch that begins outside stays unclaimed even when it
// later moves over the widget.
INSTANTIATE_TEST_SUITE_P(
    Phases, WidgetEndingTest,
    ::testing::Values(
        EndingCase{"ReleasedInside", {{Step::Down, kCentre}, {Step::Up, kInside}}, {Event::BEGAN, Event::ENDED}},
        EndingCase{"ReleasedOutside", {{Step::Down, kCentre}, {Step::Up, kOutside}}, {Event::BEGAN, Event::CANCELED}},
        EndingCase{"OutAndBackIn",
                   {{Step::Down, kCentre}, {Step::Move, kOutside}, {Step::Move, kInside}, {Step::Up, kInside}},
                   {Event::BEGAN, Event::MOVED, Event::MOVED, Event::ENDED}},
        EndingCase{"InAndOut",
                   {{Step::Down, kCentre}, {Step::Move, kInside}, {Step::Up, kOutside}},
                   {Event::BEGAN, Event::MOVED, Event::CANCELED}},
        EndingCase{"Cancelled", {{Step::Down, kCentre}, {Step::Cancel, {}}}, {Event::BEGAN, Event::CANCELED}},
        EndingCase{"EdgeOfTheBoxIsInside", {{Step::Down, {50, 150}}, {Step::Up, {150, 50}}},
                   {Event::BEGAN, Event::ENDED}},
        EndingCase{"BeganOutside", {{Step::Down, kOutside}, {Step::Move, kCentre}, {Step::Up, kCentre}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, HighlightFollowsTheClaimedTouch) {
    Widget* w = place();
    EXPECT_FALSE(w->isHighlighted());
    down(kCentre);
    EXPECT_TRUE(w->isHighlighted());
    move(kOutside);
    // The touch is still claimed while outside; only the highlight goes, and it returns when the
    // finger does.
    EXPECT_FALSE(w->isHighlighted());
    move(kInside);
    EXPECT_TRUE(w->isHighlighted());
    up(kInside);
    EXPECT_FALSE(w->isHighlighted());
    // Both positions remain readable after the touch is over, and the end position is that of the
    // release, not of the last move outside.
    EXPECT_EQ(w->getTouchBeganPosition(), kCentre);
    EXPECT_EQ(w->getTouchEndPosition(), kInside);
}

// ---- Which touches a widget claims ----

struct ClaimCase {
    const char* name;
    // Runs once the widget is already in the tree, so it tests changes to a live widget and not
    // only its initial settings.
    std::function<void(Widget* widget, Node* parent)> arrange;
    bool claimed;
    bool button = false;    // a Button rather than an ImageView
};

class WidgetClaimTest : public WidgetTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(WidgetClaimTest, ClaimsOnlyWhenTouchableAndVisibleInTheTree) {
    Node* parent = Node::create();
    scene_->addChild(parent);
    // The cast gives both branches a common type, since a Button pointer and an ImageView pointer
    // do not convert to each other.
    Widget* widget = GetParam().button ? static_cast<Widget*>(place<Button>(parent)) : place(parent);
    GetParam().arrange(widget, parent);
    tap(kCentre);
    EXPECT_EQ(events_, GetParam().claimed ? kTap : kNothing);
}

// Opacity plays no part in claiming: a widget at 0 draws nothing yet still takes the tap. Being
// hidden does prevent it, whether the widget itself or its parent is hidden. Switching touch or a
// button off and on again must restore claiming in full.
INSTANTIATE_TEST_SUITE_P(
    States, WidgetClaimTest,
    ::testing::Values(
        ClaimCase{"Plain", [](Widget*, Node*) {}, true},
        ClaimCase{"FullyTransparent", [](Widget* w, Node*) { w->setOpacity(0); }, true},
        ClaimCase{"UnderATransparentCascadingParent",
                  [](Widget*, Node* p) {
                      // Needed for the parent's opacity of 0 to reach the widget at all.
                      p->setCascadeOpacityEnabled(true);
                      p->setOpacity(0);
                  },
                  true},
        ClaimCase{"Hidden", [](Widget* w, Node*) { w->setVisible(false); }, false},
        ClaimCase{"UnderAHiddenParent", [](Widget*, Node* p) { p->setVisible(false); }, false},
        ClaimCase{"TouchDisabled", [](Widget* w, Node*) { w->setTouchEnabled(false); }, false},
        ClaimCase{"TouchOffAndOnAgain",
                  [](Widget* w, Node*) {
                      w->setTouchEnabled(false);
                      w->setTouchEnabled(true);
                  },
                  true},
        ClaimCase{"Button", [](Widget*, Node*) {}, true, true},
        ClaimCase{"DisabledButton", [](Widget* w, Node*) { static_cast<Button*>(w)->setEnabled(false); }, false, true},
        ClaimCase{"ReenabledButton",
                  [](Widget* w, Node*) {
                      static_cast<Button*>(w)->setEnabled(false);
                      static_cast<Button*>(w)->setEnabled(true);
                  },
                  true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, OnlyButtonsAreTouchableByDefault) {
    EXPECT_TRUE(Button::create()->isTouchEnabled());
    EXPECT_FALSE(ImageView::create()->isTouchEnabled());
    EXPECT_FALSE(Text::create()->isTouchEnabled());
    EXPECT_FALSE(Panel::create()->isTouchEnabled());
}

// ---- The transformed box ----

struct BoxCase {
    const char* name;
    // The rotation is in degrees and, like the scale, is applied about the widget's centre anchor.
    float rotation, scale;
    float parentScale;
    // In world coordinates, where the unrotated, unscaled box spans 250 to 350 across and 280 to
    // 320 upwards.
    Vec2 point;
    bool inside;
};

class WidgetBoxTest : public WidgetTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(WidgetBoxTest, HitBoxFollowsTheWorldTransform) {
    const BoxCase& c = GetParam();
    // A 100 × 40 box centred on (300, 300) in the world, whatever the parent's scale.
    Node* parent = Node::create();
    parent->setPosition(300, 300);
    parent->setScale(c.parentScale);
    scene_->addChild(parent);
    Widget* w = place(parent);
    // Undoes the position given by place, which would be an offset of (100, 100) inside the parent
    // and would move the box away from (300, 300).
    w->setPosition(0, 0);
    w->setContentSize({100, 40});
    w->setRotation(c.rotation);
    w->setScale(c.scale);
    // The direct test and the tap below must agree, so the dispatcher cannot use a different box
    // from the one hitTest reports.
    EXPECT_EQ(w->hitTest(c.point), c.inside);
    tap(c.point);
    EXPECT_EQ(events_.empty(), !c.inside);
}

// The box reaches 50 across and 20 up from its centre, and these swap at 90 degrees.
// RotatedCornerMissed also fixes the direction of the turn: its offset (45, 18) lies about 19
// along the turned length but 45 across it, outside the 20, while a turn the other way would hit.
// A parent scale of 0.5 leaves 25 by 10, so an offset of 30 misses and (20, 8) hits.
INSTANTIATE_TEST_SUITE_P(
    Transforms, WidgetBoxTest,
    ::testing::Values(BoxCase{"AlongTheWidth", 0, 1, 1, {345, 300}, true},
                      BoxCase{"PastTheHeight", 0, 1, 1, {300, 325}, false},
                      BoxCase{"RotatedAlongTheOldWidth", 90, 1, 1, {345, 300}, false},
                      BoxCase{"RotatedAlongTheNewHeight", 90, 1, 1, {300, 345}, true},
                      BoxCase{"RotatedCornerMissed", 45, 1, 1, {345, 318}, false},
                      BoxCase{"ScaledUp", 0, 2, 1, {390, 300}, true},
                      BoxCase{"ScaledUpPastTheHeight", 0, 2, 1, {300, 345}, false},
                      BoxCase{"ParentScaledDown", 0, 1, 0.5f, {330, 300}, false},
                      BoxCase{"ParentScaledDownInside", 0, 1, 0.5f, {320, 308}, true},
                      // No area at all: neither where it stands nor where its box would lie untransformed.
                      BoxCase{"ScaledToNothing", 0, 0, 1, {300, 300}, false},
                      BoxCase{"ScaledToNothingNotAtTheWorldsCorner", 0, 0, 1, {50, 20}, false},
                      BoxCase{"ParentScaledToNothing", 0, 1, 0, {50, 20}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Swallowing ----

struct SwallowCase {
    const char* name;
    bool swallow;
    bool upperVisible;
    bool lowerReached;
};

class WidgetSwallowTest : public WidgetTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(WidgetSwallowTest, ASwallowingWidgetKeepsTheTouchFromTheListenersBelow) {
    // Separate records, as both widgets cover the same box and a shared one could not tell who got
    // the tap.
    std::vector<Event> lower, upper;
    place(nullptr, &lower);                     // drawn first, so asked after the upper one
    Widget* top = place(nullptr, &upper);
    top->setSwallowTouches(GetParam().swallow);
    top->setVisible(GetParam().upperVisible);
    EXPECT_EQ(top->isSwallowTouches(), GetParam().swallow);
    tap(kCentre);
    EXPECT_EQ(upper.empty(), !GetParam().upperVisible);
    EXPECT_EQ(lower, GetParam().lowerReached ? kTap : kNothing);
}

// A hidden widget claims nothing and therefore swallows nothing, even with its flag set.
INSTANTIATE_TEST_SUITE_P(Flags, WidgetSwallowTest,
                         ::testing::Values(SwallowCase{"Swallowing", true, true, false},
                                           SwallowCase{"NotSwallowing", false, true, true},
                                           SwallowCase{"HiddenSwallower", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, NonSwallowingWidgetPassesTheTouchToAPlainListener) {
    Node* below = Node::create();
    scene_->addChild(below);
    int reached = 0;
    TouchListener* listener = TouchListener::create();
    // Always true, since the counter is raised before it is compared; the listener thus claims
    // each touch it is offered.
    listener->onTouchBegan = [&reached](Touch*) { return ++reached > 0; };
    below->addTouchListener(listener);
    Widget* top = place();
    tap(kCentre);
    // Nothing has been set on the upper widget yet, so this also shows that swallowing is on by
    // default.
    EXPECT_EQ(reached, 0);
    top->setSwallowTouches(false);
    tap(kCentre);
    EXPECT_EQ(reached, 1);
}

// ---- Handlers that change the widget during a touch ----

TEST_F(WidgetTest, NewHandlerReplacesTheOld) {
    Widget* w = place();
    std::vector<Event> second;
    w->addTouchEventListener([&second](Widget*, Event e) { second.push_back(e); });
    tap(kCentre);
    // The handler installed by place must be gone, not called alongside the new one.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(second, kTap);
}

struct ChangeCase {
    const char* name;
    // The change runs inside the handler for this event, while the touch is still being
    // dispatched.
    Event when;
    std::function<void(Widget* w)> change;
    std::vector<Event> expected;     // what the widget reports for that touch
    bool takesTheNextTap;
};

class WidgetChangeTest : public WidgetTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WidgetChangeTest, ChangeDuringATouchLeavesAWellFormedReport) {
    const ChangeCase& c = GetParam();
    Node* parent = Node::create();
    scene_->addChild(parent);
    std::vector<Event> events;
    Button* w = place<Button>(parent, &events);
    // Replaces the recording handler from place, so events are not stored twice. The case is
    // captured by copy, the record by reference.
    w->addTouchEventListener([&events, c](Widget* sender, Event e) {
        // Recorded before the change, so the triggering event appears in the list even if the
        // change removes the widget.
        events.push_back(e);
        if (e == c.when) c.change(sender);
    });
    down(kCentre);
    // After a removal on BEGAN the widget may no longer exist, so from here on the test sends
    // touches and reads its own record but never uses the widget pointer.
    move(kInside);
    up(kInside);
    EXPECT_EQ(events, c.expected);
    events.clear();
    tap(kCentre);
    EXPECT_EQ(!events.empty(), c.takesTheNextTap);
}

// Switching touch off, disabling or removing the widget cuts the touch short without a CANCELED,
// so the list just stops at the triggering event. Hiding is different: visibility matters when a
// touch is claimed, so the running one goes on to ENDED and only the next tap is refused.
INSTANTIATE_TEST_SUITE_P(
    Changes, WidgetChangeTest,
    ::testing::Values(
        ChangeCase{"TouchOffOnBegan", Event::BEGAN, [](Widget* w) { w->setTouchEnabled(false); }, {Event::BEGAN}, false},
        ChangeCase{"ButtonDisabledOnBegan", Event::BEGAN, [](Widget* w) { static_cast<Button*>(w)->setEnabled(false); },
                   {Event::BEGAN}, false},
        ChangeCase{"TouchOffOnMoved", Event::MOVED, [](Widget* w) { w->setTouchEnabled(false); },
                   {Event::BEGAN, Event::MOVED}, false},
        ChangeCase{"RemovedOnBegan", Event::BEGAN, [](Widget* w) { w->removeFromParent(); }, {Event::BEGAN}, false},
        ChangeCase{"RemovedOnEnded", Event::ENDED, [](Widget* w) { w->removeFromParent(); },
                   {Event::BEGAN, Event::MOVED, Event::ENDED}, false},
        ChangeCase{"ParentRemovedOnBegan", Event::BEGAN, [](Widget* w) { w->getParent()->removeFromParent(); },
                   {Event::BEGAN}, false},
        ChangeCase{"HiddenOnBegan", Event::BEGAN, [](Widget* w) { w->setVisible(false); },
                   {Event::BEGAN, Event::MOVED, Event::ENDED}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, ReaddedWidgetTakesTapsAgain) {
    Widget* w = place();
    // Keeps the widget alive while it is out of the tree, as removal gives up the parent's
    // reference.
    w->retain();
    w->removeFromParent();                      // with cleanup: its listener is dropped
    tap(kCentre);
    EXPECT_TRUE(events_.empty());
    scene_->addChild(w);
    // Only after adding it back, when the scene holds a reference again; released earlier, the
    // widget could be destroyed.
    w->release();
    tap(kCentre);
    EXPECT_EQ(events_, kTap);
}

TEST_F(WidgetTest, WorldCentreIsTheMiddleOfTheTransformedBox) {
    Node* parent = Node::create();
    parent->setPosition(40, 60);
    parent->setScale(2);
    scene_->addChild(parent);
    Widget* w = place(parent);
    w->setAnchorPoint({0, 0});
    w->setPosition(10, 10);
    // With a corner anchor the middle lies at 10 + 50 = 60 in the parent, so doubling and shifting
    // gives (160, 180) in the world.
    const Vec2 centre = w->getWorldCentre();
    EXPECT_FLOAT_EQ(centre.x, 40 + 2 * (10 + 50));
    EXPECT_FLOAT_EQ(centre.y, 60 + 2 * (10 + 50));
}

}  // namespace
