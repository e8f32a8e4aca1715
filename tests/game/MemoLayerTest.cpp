// MemoLayer: what a finger leaves on the sheet (segments, dots, their tags), undo and clear, the pens,
// and the typed note with its scaling.
#include "tests/game/MemoFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

using Kind = engine::DrawCommand::Kind;
using testing_support::advance;
using testing_support::frames;

// Draws and types on an open memo pad by sending touches and tool bar taps, then reads the canvas
// nodes, the stroke count and the note back. A finished touch is one stroke and takes the next
// number as its tag; all its segments share that tag, and undo removes by it. Typing shares the
// sheet with drawing: while text mode is on, strokes are counted but not drawn, so cases that type
// wait for it to end before they go on.
class MemoLayerTest : public MemoFixture {
protected:
    // The base set-up must run first, since it builds the scene and enables the pad. The sounds of
    // opening are thrown away, so that later checks see only those of the case.
    void SetUp() override {
        MemoFixture::SetUp();
        pad_ = openPad();
        ASSERT_NE(pad_, nullptr);
        effectFiles();
    }

    // Opens the keyboard through the tool bar's "label" button, replaces the note with `text` and ends
    // editing.
    void typeNote(const std::string& text) {
        tapTool("label");
        engine::EditBox* box = engine::EditBox::getActive();
        ASSERT_EQ(box, pad_->getEditBox());
        // insertText adds to what the box already holds, so the old note is emptied first.
        box->setText("");
        box->insertText(text);
        box->endEditing();
    }

    // Line breaks go between the lines, not after the last, so lines(2) has one break and exactly
    // two lines.
    static std::string lines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += i ? "\nline" : "line";
        return text;
    }

    MemoLayer* pad_ = nullptr;
};

TEST_F(MemoLayerTest, ATapWithoutMovementLeavesADotTheSizeOfThePen) {
    struct Case {
        const char* pen;
        float radius;
        engine::Color4B color;
    };
    const Case cases[] = {
        {"black", 3, {0, 0, 0, 255}},
        {"white", 15, {241, 238, 233, 255}},   // the paper's colour
    };
    int tag = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen);
        tapTool(c.pen);
        tap({200, 600});
        const std::vector<Stroke> drawn = strokes();
        ASSERT_EQ(drawn.size(), static_cast<size_t>(tag + 1));
        const Stroke& dot = drawn.back();
        EXPECT_EQ(dot.kind, Kind::Dot);
        EXPECT_FLOAT_EQ(dot.radius, c.radius);
        EXPECT_EQ(dot.color, c.color);
        EXPECT_EQ(dot.tag, tag);
        EXPECT_EQ(dot.z, 20);
        EXPECT_EQ(pad_->getStrokeCount(), ++tag);
    }
}

TEST_F(MemoLayerTest, AStrokeIsSegmentsFromPointToPointAfterTheFirstMove) {
    // The first move only gives the stroke its previous point; each later one draws up to itself.
    stroke({{100, 400}, {110, 400}, {120, 410}, {130, 430}});
    const std::vector<Stroke> drawn = strokes();
    ASSERT_EQ(drawn.size(), 2u);
    for (const Stroke& segment : drawn) {
        EXPECT_EQ(segment.kind, Kind::Segment);
        EXPECT_EQ(segment.tag, 0);
        EXPECT_EQ(segment.z, 20);
        EXPECT_EQ(segment.opacity, 216);
        EXPECT_FLOAT_EQ(segment.radius, 3);
        EXPECT_EQ(segment.shapes, 1u);
    }
    EXPECT_EQ(pad_->getStrokeCount(), 1);

    // A stroke that only ever moves onto its touch-down point draws nothing, so it ends in a dot.
    stroke({{300, 300}, {300, 300}, {300, 300}});
    ASSERT_EQ(strokes().size(), 3u);
    EXPECT_EQ(strokes().back().kind, Kind::Dot);
    EXPECT_EQ(strokes().back().tag, 1);
}

TEST_F(MemoLayerTest, UndoRemovesOnlyTheLastStrokeAndStopsAtZero) {
    stroke({{100, 400}, {110, 400}, {120, 400}});
    tap({200, 200});
    stroke({{300, 400}, {310, 400}, {320, 400}, {330, 400}});
    // Three points leave one segment, the tap one dot, and four points two segments, which share
    // tag 2.
    ASSERT_EQ(strokeTags(), (std::vector<int>{0, 1, 2, 2}));

    tapTool("back");
    // One undo takes both segments of tag 2 together and lowers the count by one, not by the
    // number of nodes.
    EXPECT_EQ(strokeTags(), (std::vector<int>{0, 1}));
    EXPECT_EQ(pad_->getStrokeCount(), 2);

    tapTool("back");
    tapTool("back");
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(pad_->getStrokeCount(), 0);
    tapTool("back");
    EXPECT_EQ(pad_->getStrokeCount(), 0);
    // The edit box is a child of the canvas like the strokes, so undo must pick out its nodes and
    // not simply drop the last child.
    EXPECT_EQ(pad_->getEditBox()->getParent(), pad_->getCanvas());

    // Counting starts again from the bottom: the next stroke is tag 0.
    tap({250, 250});
    EXPECT_EQ(strokeTags(), std::vector<int>{0});
}

TEST_F(MemoLayerTest, ClearEmptiesSheetAndNoteAndLocksTheButtonForASecond) {
    stroke({{100, 400}, {110, 400}, {120, 400}});
    tap({200, 200});
    typeNote("note");
    effectFiles();

    tapTool("trash");
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(pad_->getStrokeCount(), 0);
    EXPECT_EQ(pad_->getLabel()->getString(), "");
    EXPECT_EQ(pad_->getEditBox()->getText(), "");
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{SoundManager::fileName::TRASH, 1.0f}}));

    auto* trash = static_cast<engine::Widget*>(pad_->getToolBar()->getChildByName("trash"));
    EXPECT_FALSE(trash->isTouchEnabled());
    advance(0.9);
    tapTool("trash");
    EXPECT_TRUE(effectFiles().empty());
    advance(0.2);
    EXPECT_TRUE(trash->isTouchEnabled());
    tapTool("trash");
    EXPECT_EQ(effectFiles(), std::vector<std::string>{SoundManager::fileName::TRASH});
}

TEST_F(MemoLayerTest, PensSetColourAndWidthAndCarryTheMarker) {
    engine::Node* tools = pad_->getToolBar();
    tapTool("white");
    EXPECT_EQ(pad_->getPenColor(), (engine::Color4F{0.94509804f, 0.93333334f, 0.9137255f, 1}));
    EXPECT_FLOAT_EQ(pad_->getPenWidth(), 15);
    EXPECT_EQ(pad_->getMarker()->getPosition(), tools->getChildByName("white")->getPosition());
    tapTool("black");
    EXPECT_EQ(pad_->getPenColor(), (engine::Color4F{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(pad_->getPenWidth(), 3);
    EXPECT_EQ(pad_->getMarker()->getPosition(), tools->getChildByName("black")->getPosition());
}

TEST_F(MemoLayerTest, TypingShowsTheBoxAndTheDoneButtonThenTheNote) {
    tapTool("label");
    engine::EditBox* box = pad_->getEditBox();
    ASSERT_EQ(engine::EditBox::getActive(), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(pad_->getLabel()->isVisible());
    EXPECT_TRUE(pad_->isTextMode());
    engine::Button* done = pad_->getDoneButton();
    EXPECT_TRUE(done->isVisible());
    EXPECT_EQ(done->getOpacity(), 0);
    advance(0.18);      // it fades in over 0.2 s
    EXPECT_LT(done->getOpacity(), 255);
    advance(0.04);
    EXPECT_EQ(done->getOpacity(), 255);

    box->insertText("门的密码是 4213");
    tapNode(done);      // the done button ends typing
    EXPECT_EQ(engine::EditBox::getActive(), nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(done->isVisible());
    EXPECT_TRUE(pad_->getLabel()->isVisible());
    EXPECT_EQ(pad_->getLabel()->getString(), "门的密码是 4213");
    EXPECT_FLOAT_EQ(pad_->getLabel()->getScale(), 1);

    // Text mode lingers for 0.1 s, so the tap that ended typing draws nothing.
    EXPECT_TRUE(pad_->isTextMode());
    advance(0.08);
    EXPECT_TRUE(pad_->isTextMode());
    advance(0.04);
    EXPECT_FALSE(pad_->isTextMode());
}

TEST_F(MemoLayerTest, StrokesWhileTypingAreNotDrawnButCount) {
    tap({100, 700});
    tapTool("label");
    stroke({{100, 400}, {110, 400}, {120, 400}, {130, 400}});
    tap({300, 300});
    EXPECT_EQ(strokeTags(), std::vector<int>{0});
    // The dot is stroke 0; the drag and the tap made while typing count as 1 and 2 without leaving
    // a node.
    EXPECT_EQ(pad_->getStrokeCount(), 3);

    ASSERT_NE(engine::EditBox::getActive(), nullptr);
    engine::EditBox::getActive()->endEditing();
    advance(0.2);
    // Undo right after typing takes away an invisible stroke: the dot drawn before stays.
    tapTool("back");
    EXPECT_EQ(strokeTags(), std::vector<int>{0});
    EXPECT_EQ(pad_->getStrokeCount(), 2);
}

TEST_F(MemoLayerTest, ATallNoteIsScaledToFit936Points) {
    // Fixed-width metrics: a line of font size 30 is 37.5 points tall, and a line wraps at 630 points
    // (21 wide characters).
    struct Case {
        const char* what;
        std::string text;
        float height;
    };
    const std::string wide = "森";
    std::string wrapped;
    // 21 characters of 30 points fill the 630-point width, so 630 characters give 30 lines, or
    // 1125 points.
    for (int i = 0; i < 21 * 30; ++i) wrapped += wide;
    const Case cases[] = {
        {"one line", "key", 37.5f},
        {"24 lines fit", lines(24), 900},
        {"25 lines", lines(25), 937.5f},
        {"40 lines", lines(40), 1500},
        {"one long line wraps into 30", wrapped, 1125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeNote(c.text);
        EXPECT_FLOAT_EQ(MemoLayer::measureNote(c.text), c.height);
        // A note of 24 lines, 900 points, keeps scale 1. 25 lines shrink to 936 / 937.5, about
        // 0.998, and 40 lines to 936 / 1500 = 0.624.
        const float expected = c.height > 936 ? 936 / c.height : 1;
        EXPECT_FLOAT_EQ(pad_->getLabel()->getScale(), expected);
        EXPECT_EQ(pad_->getLabel()->getString(), pad_->getEditBox()->getText());
        // Lets text mode run out before the next case opens the keyboard again.
        advance(0.2);
    }
}

TEST_F(MemoLayerTest, TheNoteKeepsAtMost1000Characters) {
    std::string text;
    for (int i = 0; i < 1200; ++i) text += "字";
    typeNote(text);
    const std::string& shown = pad_->getLabel()->getString();
    // The limit counts characters, not bytes: this one takes three bytes in UTF-8, so 3000 of the
    // 3600 bytes typed remain.
    EXPECT_EQ(shown.size(), 1000u * std::string("字").size());
}

TEST_F(MemoLayerTest, ACancelledStrokeIsOneUndoStep) {
    touches().touchBegan({100, 400});
    for (float x : {110.0f, 120.0f, 130.0f}) {
        frames(1);
        touches().touchMoved({x, 400});
    }
    touches().touchCancelled();
    tap({300, 300});
    EXPECT_EQ(strokeTags(), (std::vector<int>{0, 0, 1}));
    tapTool("back");
    EXPECT_EQ(strokeTags(), (std::vector<int>{0, 0}));

    // A touch cancelled before it drew anything is no step at all: the next undo takes the stroke before.
    touches().touchBegan({200, 200});
    touches().touchCancelled();
    tapTool("back");
    EXPECT_TRUE(strokes().empty());
}

}  // namespace
