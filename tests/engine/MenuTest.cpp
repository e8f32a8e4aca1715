// Menus: which touches a menu claims, the selected look while the touch is over the item it began on,
// and activation only on release over that same item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchListener.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Items are 40 × 20 pictures centred on their positions.
constexpr Vec2 kA{100, 100}, kB{300, 100}, kNowhere{200, 400};

// Each test sends touches through the inherited down, move, up and tap helpers into a scene
// holding a listener node and, added after it, a menu of two items. The item callbacks append
// their names to activated_, and the listener counts in belowReached_ the touches that got past
// the menu. Those two records and isSelected() are what the tests judge. scene_ comes from the
// base fixture, so its SetUp has to run before anything is added here.
class MenuTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A listener under the menu that takes every touch the menu lets through.
        Node* below = Node::create();
        // Added before the menu and with the same z, so the menu lies on top and gets the first
        // chance at a touch.
        scene_->addChild(below);
        TouchListener* listener = TouchListener::create();
        // Returning true claims the touch. Counting in the began phase alone means a tap that gets
        // through adds one, however many moves it has.
        listener->onTouchBegan = [this](Touch*) {
            ++belowReached_;
            return true;
        };
        below->addTouchListener(listener);

        a_ = item("A", kA);
        b_ = item("B", kB);
        menu_ = Menu::create({a_, b_});
        scene_->addChild(menu_);
    }

    MenuItemImage* item(const std::string& name, Vec2 at) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        MenuItemImage* it = MenuItemImage::create("widget_wide.png", "widget_pressed.png",
                                                  [this, name](MenuItemImage*) { activated_.push_back(name); });
        it->setPosition(at);
        return it;
    }

    Menu* menu_ = nullptr;
    MenuItemImage *a_ = nullptr, *b_ = nullptr;
    std::vector<std::string> activated_;
    int belowReached_ = 0;
};

// The path needs at least one point, since the test reads both front() and back(). A tap is the
// same point given twice.
struct PathCase {
    const char* name;
    std::vector<Vec2> path;        // down at the first point, moves through the middle ones, up at the last
    std::vector<std::string> activated;
};

class MenuPathTest : public MenuTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MenuPathTest, ActivatesOnlyOnReleaseOverTheItemTheTouchBeganOn) {
    const auto& path = GetParam().path;
    down(path.front());
    // The first and last points are left out here. {kA, kA} sends no move at all, while {kA,
    // kNowhere, kB, kA} sends moves to kNowhere and kB before the release on A.
    for (size_t i = 1; i + 1 < path.size(); ++i) move(path[i]);
    up(path.back());
    EXPECT_EQ(activated_, GetParam().activated);
    // Whatever the path, the release has to leave both items unselected, including when nothing
    // was activated.
    EXPECT_FALSE(a_->isSelected());
    EXPECT_FALSE(b_->isSelected());
}

// B covers x 280 to 320 and y 90 to 110, so (318, 108) lies two points inside two of its edges.
// OffAndBackOnA also crosses B, which must neither activate nor end A's hold on the touch.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuPathTest,
    ::testing::Values(PathCase{"TapOnA", {kA, kA}, {"A"}},
                      PathCase{"TapNearTheEdgeOfB", {{318, 108}, {318, 108}}, {"B"}},
                      PathCase{"DownOnAUpOnB", {kA, kB}, {}},
                      PathCase{"DownOnAUpOutside", {kA, kNowhere}, {}},
                      PathCase{"OffAndBackOnA", {kA, kNowhere, kB, kA}, {"A"}},
                      PathCase{"DownOutsideUpOnA", {kNowhere, kA}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ItemLooksSelectedWhileTheTouchIsOnIt) {
    down(kA);
    EXPECT_TRUE(a_->isSelected());
    move(kB);
    EXPECT_FALSE(a_->isSelected());
    EXPECT_FALSE(b_->isSelected());     // only the item the touch began on can be selected
    move(kA);
    EXPECT_TRUE(a_->isSelected());
    // The touch is over A at this moment, so a release would have activated it. Cancelling drops
    // the selected look and runs no callback.
    touches().touchCancelled();
    EXPECT_FALSE(a_->isSelected());
    EXPECT_TRUE(activated_.empty());
}

// arrange changes the finished menu just before the tap, and at is a point in the scene, not in
// the menu.
struct ClaimCase {
    const char* name;
    std::function<void(Menu* menu, MenuItemImage* a)> arrange;
    Vec2 at;
    bool claimed;
};

class MenuClaimTest : public MenuTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(MenuClaimTest, ClaimsAndSwallowsOnlyTouchesOnEnabledVisibleItems) {
    GetParam().arrange(menu_, a_);
    tap(GetParam().at);
    // Exactly one side sees the tap: a claimed one activates an item and stays hidden from the
    // listener, an unclaimed one does the reverse.
    EXPECT_EQ(belowReached_, GetParam().claimed ? 0 : 1);
    EXPECT_EQ(activated_.size(), GetParam().claimed ? 1u : 0u);
}

// MovedMenu shifts the menu by 50, which carries A from x 100 to 150, so the hit test has to
// follow the parent's position.
INSTANTIATE_TEST_SUITE_P(
    States, MenuClaimTest,
    ::testing::Values(ClaimCase{"OnAnItem", [](Menu*, MenuItemImage*) {}, kA, true},
                      ClaimCase{"BetweenItems", [](Menu*, MenuItemImage*) {}, kNowhere, false},
                      ClaimCase{"DisabledItem", [](Menu*, MenuItemImage* a) { a->setEnabled(false); }, kA, false},
                      ClaimCase{"HiddenItem", [](Menu*, MenuItemImage* a) { a->setVisible(false); }, kA, false},
                      ClaimCase{"HiddenMenu", [](Menu* m, MenuItemImage*) { m->setVisible(false); }, kA, false},
                      ClaimCase{"MovedMenu", [](Menu* m, MenuItemImage*) { m->setPosition(50, 0); }, {150, 100}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // This extra reference keeps A alive past the menu's removal and is given back at the end of
    // the test.
    a_->retain();
    // The callback removes the menu that holds the item being activated, then still uses its
    // captured this. Item and callback therefore have to outlive the removal until the callback
    // returns.
    MenuItemImage* gone = MenuItemImage::create("widget_wide.png", "", [this](MenuItemImage*) {
        menu_->removeFromParent();
        activated_.push_back("gone");
    });
    gone->setPosition(200, 200);
    menu_->addItem(gone);
    tap({200, 200});
    EXPECT_EQ(activated_, std::vector<std::string>{"gone"});
    EXPECT_EQ(scene_->getChildrenCount(), 1u);   // only the listener node below is left
    tap(kA);
    EXPECT_EQ(activated_.size(), 1u);           // the removed menu takes no more taps
    a_->release();
}

TEST_F(MenuTest, ItemDrawsItsSelectedPictureWhileSelected) {
    DrawList list;
    a_->draw(list, Affine::identity());
    a_->setSelected(true);
    a_->draw(list, Affine::identity());
    // Both draws append to the same list, unselected first. The size is asserted before the two
    // commands are indexed.
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands()[0].texture->getSource(), "widget_wide.png");
    EXPECT_EQ(list.commands()[1].texture->getSource(), "widget_pressed.png");
    // The rectangle is in the item's own coordinates. The item stands at (100, 100), but draw was
    // handed the identity transform and the position does not enter dest.
    EXPECT_EQ(list.commands()[1].dest, Rect(0, 0, 40, 20));
}

}  // namespace
