// MemoManager: the pad opens only while available, on the current scene, once; the sheet slides in and
// out with its blocks, fades, flag and sound, and keeps its contents across close and reopen.
#include "tests/game/MemoFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

using testing_support::advance;
using testing_support::frames;
using Effects = std::vector<std::pair<std::string, float>>;

// Drives the pad through its manager. Each test starts from the base SetUp: a title scene running,
// the pad enabled, no sheet built yet, and the log and effects already drained, so the first
// show() is the one that creates the sheet.
class MemoManagerTest : public MemoFixture {
protected:
    // A swallowing input block over the screen centre that is not the sheet itself.
    static bool blocked() {
        // The point is the centre of the 640 by 1136 design. The z threshold tells the input block
        // from the sheet's own nodes, such as the done button at global z 110; with no node there
        // the answer is false.
        engine::Node* top = touches().topmostNodeAt({320, 568});
        return top && top->getGlobalZOrder() >= 1000;
    }
};

// The refused show() must leave no trace: no sheet, no flag, no sound, no block. The second half
// proves that the refusal does not spoil a later call.
TEST_F(MemoManagerTest, UnavailablePadOpensNothingUntilMadeAvailable) {
    MemoManager* memo = MemoManager::getInstance();
    memo->setEnabled(false);
    memo->show();
    frames(1);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_TRUE(effectFiles().empty());
    EXPECT_FALSE(blocked());

    memo->setEnabled(true);
    memo->show();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->getParent(), scene());
    EXPECT_EQ(sheet()->getLocalZOrder(), 200);
}

// Covers the other road through show(): the sheet is already built and merely hidden, so the
// availability check has to come before reopening as well as before creating.
TEST_F(MemoManagerTest, AnUnavailablePadStaysShutEvenWhenItsSheetExists) {
    MemoLayer* pad = openPad();
    tapTool("close");
    advance(0.4);
    ASSERT_FALSE(pad->isVisible());
    MemoManager::getInstance()->setEnabled(false);
    MemoManager::getInstance()->show();
    advance(0.4);
    EXPECT_FALSE(pad->isVisible());
}

TEST_F(MemoManagerTest, TheSheetSlidesInFromTheRightEdge) {
    MemoManager::getInstance()->show();
    MemoLayer* pad = sheet();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_FLOAT_EQ(pad->getPositionX(), 640);
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_TRUE(blocked());
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::PAPER, 0.7f}}));

    // A third of the way through, the slide is where ease-in-out at rate 2 puts it.
    frames(6);
    // With the usual ease-in-out curve, 0.5 * (2/3)^2 is about 0.22 at a third of the time, so the
    // sheet is near x = 498 where a linear slide would be at 427.
    EXPECT_NEAR(pad->getPositionX(), 640 * (1 - testing_support::easeInOut(1 / 3.0, 2)), 2);
    EXPECT_TRUE(GameManager::isTouch);

    // The slide, the fade and the block last 0.3 s.
    advance(0.18);
    // Six frames and 0.18 s make about 0.28 s, just short of the end; the next 0.04 s carries the
    // slide past 0.3 s.
    EXPECT_GT(pad->getPositionX(), 0);
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_TRUE(blocked());
    advance(0.04);
    EXPECT_EQ(pad->getPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(pad->getRoot()->getOpacity(), 255);
}

TEST_F(MemoManagerTest, TheSheetIsBuiltFromItsFileWithoutAMissingNode) {
    MemoLayer* pad = openPad();
    // SetUp emptied the log after the title scene started, so a line found here comes from opening
    // the pad. Each one is reported as its own failure, not just the first.
    for (const std::string& line : engine::LogBook::takeNew()) ADD_FAILURE() << line;
    EXPECT_EQ(pad->getName(), "MemoLayer");
    EXPECT_FLOAT_EQ(pad->getToolBar()->getPositionY(), -100);
    EXPECT_FALSE(pad->getRoot()->getChildByName("animal")->isVisible());
    EXPECT_FALSE(pad->getDoneButton()->isVisible());
    EXPECT_EQ(pad->getDoneButton()->getGlobalZOrder(), 110);
    EXPECT_EQ(pad->getLabel()->getTextAreaSize(), engine::Size(630, 2272));

    engine::EditBox* box = pad->getEditBox();
    EXPECT_EQ(box->getParent(), pad->getCanvas());
    // The box shares the canvas with the strokes, which are tagged from 0 upwards and removed by
    // tag on undo. A negative tag keeps the box out of their reach.
    EXPECT_EQ(box->getTag(), -2);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getMaxLength(), 1000);
    // Anchored at its top left, the box hangs from 10 points above the label's top.
    const engine::Rect frame = box->getBoundingBox();
    // The top edge is 876 + 250 = 1126, which is the label's 1116 plus 10.
    EXPECT_EQ(frame, engine::Rect(0, 876, 640, 250));
    EXPECT_FLOAT_EQ(pad->getLabel()->getPositionY(), 1116);
}

TEST_F(MemoManagerTest, ShowingAVisibleSheetDoesNothing) {
    MemoLayer* pad = openPad();
    effectFiles();
    // Counted before both calls, since a second sheet or an input block would show up as an extra
    // child of the scene. Both the manager's show() and the layer's own have to be harmless.
    const size_t children = scene()->getChildrenCount();
    MemoManager::getInstance()->show();
    pad->show();
    EXPECT_EQ(scene()->getChildrenCount(), children);   // no second sheet, no input block
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_TRUE(effectFiles().empty());
    EXPECT_EQ(sheet(), pad);
}

TEST_F(MemoManagerTest, ClosingSlidesTheSheetOutAndHidesIt) {
    MemoLayer* pad = openPad();
    effectFiles();
    tapTool("close");
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::PAPER, 0.7f}}));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(pad->isVisible());
    frames(6);      // a third of the way out, eased in and out at rate 2
    const double eased = testing_support::easeInOut(1 / 3.0, 2);
    // Closing mirrors opening: with the eased share at about 0.22, x is near 142 and the opacity
    // near 198.
    EXPECT_NEAR(pad->getPositionX(), 640 * eased, 2);
    EXPECT_NEAR(pad->getRoot()->getOpacity(), 255 * (1 - eased), 2);
    advance(0.18);
    EXPECT_LT(pad->getPositionX(), 640);
    EXPECT_GT(pad->getRoot()->getOpacity(), 0);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_TRUE(blocked());
    advance(0.04);
    EXPECT_FALSE(pad->isVisible());
    // The sheet is parked at x = 640, the same place from which the next opening starts.
    EXPECT_EQ(pad->getPosition(), engine::Vec2(640, 0));
    EXPECT_EQ(pad->getRoot()->getOpacity(), 0);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(MemoManagerTest, DrawingAndNoteSurviveCloseAndReopen) {
    MemoLayer* pad = openPad();
    stroke({{100, 500}, {120, 500}, {140, 520}});
    tap({300, 300});
    tapTool("label");
    engine::EditBox::getActive()->insertText("钥匙在树下");
    engine::EditBox::getActive()->endEditing();
    // Three touch points give one segment with tag 0, and the tap gives a dot with tag 1, so this
    // holds {0, 1} and the stroke count is 2.
    const std::vector<int> before = strokeTags();

    tapTool("close");
    advance(0.4);
    MemoManager::getInstance()->show();
    advance(0.4);

    EXPECT_EQ(sheet(), pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->getRoot()->getOpacity(), 255);
    EXPECT_EQ(strokeTags(), before);
    EXPECT_EQ(pad->getStrokeCount(), 2);
    EXPECT_EQ(pad->getLabel()->getString(), "钥匙在树下");
    EXPECT_TRUE(pad->getLabel()->isVisible());
}

TEST_F(MemoManagerTest, ClosingWhileTypingKeepsTheNoteAsTyped) {
    MemoLayer* pad = openPad();
    tapTool("label");
    engine::EditBox::getActive()->insertText("half a thought");
    // Nothing ends the editing here but the close button itself. The note must reach the label at
    // once, before the slide has run a frame.
    tapTool("close");
    EXPECT_EQ(engine::EditBox::getActive(), nullptr);
    EXPECT_EQ(pad->getLabel()->getString(), "half a thought");
    advance(0.4);
    EXPECT_FALSE(pad->isTextMode());
}

TEST_F(MemoManagerTest, TheSheetGoesWithItsScene) {
    openPad();
    tap({300, 600});
    ASSERT_EQ(sheet()->getStrokeCount(), 1);
    // The old sheet dies with its scene, so from here on the test asks the manager for the sheet
    // and keeps no pointer of its own. The manager must report null rather than a stale sheet, and
    // the next show() builds an empty one.
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    frames(2);
    EXPECT_EQ(sheet(), nullptr);
    MemoManager::getInstance()->setEnabled(true);
    MemoManager::getInstance()->show();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->getStrokeCount(), 0);
}

TEST_F(MemoManagerTest, ASceneLeftWhileTheSheetSlidesInGivesTheTapsBack) {
    MemoManager::getInstance()->show();
    // Five frames are well inside the 0.3 s slide, so the scene goes before the slide can finish
    // and clear the flag. The flag is static and outlives the scene; left set, it would carry over
    // into the next one.
    frames(5);
    ASSERT_TRUE(GameManager::isTouch);
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    frames(2);
    EXPECT_FALSE(GameManager::isTouch);
}

}  // namespace
