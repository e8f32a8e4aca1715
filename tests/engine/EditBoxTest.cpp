// Edit boxes: beginning and ending editing (by tap, by openKeyboard, by another box, by leaving the
// scene) as the delegate hears it, the maximum length in UTF-8 characters, and what is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/EditBox.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Writes down what it hears as "begin NAME", "end NAME", "text NAME TEXT".
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override { heard.push_back("begin " + box->getName()); }
    void editBoxEditingDidEnd(EditBox* box) override { heard.push_back("end " + box->getName()); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        heard.push_back("text " + box->getName() + " " + text);
    }
    // One list for all callbacks, so a test can compare the order across several boxes as well as
    // the content.
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

class EditBoxTest : public testing_support::SceneFixture {
protected:
    // A 200 × 60 box centred on `at`.
    EditBox* box(const std::string& name, Vec2 at = {320, 500}) {
        EditBox* b = EditBox::create({200, 60}, "widget_square.png");
        b->setName(name);
        b->setPosition(at);
        // The same recorder listens to each box made here, which is why every line it writes
        // carries the box's name.
        b->setDelegate(&recorder_);
        scene_->addChild(b);
        return b;
    }
    Recorder recorder_;
};

TEST_F(EditBoxTest, TapInsideBeginsEditingAndEndEditingEndsIt) {
    EditBox* memo = box("memo");
    down({320, 500});
    EXPECT_FALSE(memo->isEditing());                // not before the touch ends
    // The release need not be where the press was. It only has to fall inside the box, which
    // covers x 220 to 420 and y 470 to 530.
    up({330, 510});
    EXPECT_TRUE(memo->isEditing());
    EXPECT_EQ(EditBox::getActive(), memo);
    tap({320, 500});                                // already editing: no second begin
    memo->endEditing();
    memo->endEditing();                             // and no second end
    EXPECT_FALSE(memo->isEditing());
    EXPECT_EQ(EditBox::getActive(), nullptr);
    EXPECT_EQ(recorder_.heard, (Lines{"begin memo", "end memo"}));
}

TEST_F(EditBoxTest, TouchReleasedOutsideDoesNotBeginEditing) {
    EditBox* memo = box("memo");
    down({320, 500});
    // The press was inside, but this release is far outside those bounds, so the gesture does not
    // count as a tap on the box.
    up({600, 900});
    EXPECT_FALSE(memo->isEditing());
    EXPECT_TRUE(recorder_.heard.empty());
}

TEST_F(EditBoxTest, OpeningAnotherBoxEndsTheFirst) {
    EditBox* first = box("first");
    EditBox* second = box("second", {320, 200});
    // The first box is opened from code and the second by a tap, so the handover is checked across
    // both ways of starting.
    first->openKeyboard();
    tap({320, 200});
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(EditBox::getActive(), second);
    // The first box ends before the second begins, so a delegate never sees two boxes being edited
    // at once.
    EXPECT_EQ(recorder_.heard, (Lines{"begin first", "end first", "begin second"}));
}

TEST_F(EditBoxTest, HiddenBoxOpensFromCode) {
    EditBox* memo = box("memo");
    memo->setVisible(false);
    tap({320, 500});
    EXPECT_FALSE(memo->isEditing());                // hidden: takes no taps
    memo->openKeyboard();
    EXPECT_TRUE(memo->isEditing());
    EXPECT_EQ(recorder_.heard, (Lines{"begin memo"}));
}

TEST_F(EditBoxTest, LeavingTheSceneEndsEditing) {
    EditBox* memo = box("memo");
    memo->openKeyboard();
    memo->removeFromParent();                       // the last reference goes too
    EXPECT_EQ(EditBox::getActive(), nullptr);
    // The recorder copied the name into its strings during the callback, so they can still be read
    // after the box is gone.
    EXPECT_EQ(recorder_.heard, (Lines{"begin memo", "end memo"}));
}

TEST_F(EditBoxTest, DestroyedActiveBoxIsNoLongerActive) {
    EditBox* loose = EditBox::create({100, 40}, "");    // never in a scene
    // This extra reference carries the box past the pool. Running a frame drops the pool's share,
    // and the release below then destroys the box while it is still active.
    loose->retain();
    loose->openKeyboard();
    EXPECT_EQ(EditBox::getActive(), loose);
    testing_support::frames(1);                     // the pool lets go of it
    loose->release();
    // The active box must be forgotten on destruction as well as on leaving a scene, or getActive
    // would return a dangling pointer.
    EXPECT_EQ(EditBox::getActive(), nullptr);
}

struct LengthCase {
    // Becomes the suffix of the generated test's name, so it has to be unique and made of
    // characters GoogleTest accepts there.
    const char* name;
    int maxLength;
    std::string before, typed, after;
};

// Combines the scene fixture with the parameter interface, so the parameterised test can use box()
// and recorder_ too.
class EditBoxLengthTest : public EditBoxTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(EditBoxLengthTest, TypedTextIsClippedToTheMaximumInCharacters) {
    const LengthCase& c = GetParam();
    EditBox* memo = box("memo");
    memo->setMaxLength(c.maxLength);
    memo->setText(c.before);
    memo->insertText(c.typed);
    EXPECT_EQ(memo->getText(), c.after);
    // A change is reported once, with the resulting text rather than the typed part, and only if
    // the text really changed. AlreadyFull and ZeroTakesNothing therefore expect silence.
    const Lines changed = c.after == c.before ? Lines{} : Lines{"text memo " + c.after};
    EXPECT_EQ(recorder_.heard, changed);
}

// The limit counts characters, not bytes: "日本語" takes nine bytes in UTF-8 but fills a maximum of
// 3, and "aé日x" takes seven but fills 4. A maximum of -1 means no limit, while 0 accepts nothing.
INSTANTIATE_TEST_SUITE_P(
    Lengths, EditBoxLengthTest,
    ::testing::Values(LengthCase{"Unlimited", -1, "abc", "defghij", "abcdefghij"},
                      LengthCase{"FitsExactly", 5, "ab", "cde", "abcde"},
                      LengthCase{"ClippedLatin", 5, "abc", "defg", "abcde"},
                      LengthCase{"ClippedJapanese", 3, "", "日本語テキスト", "日本語"},
                      LengthCase{"ClippedMixed", 4, "a", "é日xy", "aé日x"},
                      LengthCase{"AlreadyFull", 2, "ab", "c", "ab"},
                      LengthCase{"ZeroTakesNothing", 0, "", "a", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, SetTextKeepsToTheMaximumToo) {
    EditBox* memo = box("memo");
    memo->setMaxLength(2);
    memo->setText("日本語");
    EXPECT_EQ(memo->getText(), "日本");
    EXPECT_TRUE(recorder_.heard.empty());           // set by code: no change reported
}

TEST_F(EditBoxTest, BackspaceRemovesOneWholeCharacter) {
    EditBox* memo = box("memo");
    memo->setText("aé日");
    // Removes the three bytes of "日" together. The next call removes the two bytes of "é", so no
    // partial sequence is left behind.
    memo->deleteBackward();
    EXPECT_EQ(memo->getText(), "aé");
    memo->deleteBackward();
    EXPECT_EQ(memo->getText(), "a");
    memo->deleteBackward();
    memo->deleteBackward();                         // nothing left: nothing to report
    EXPECT_EQ(memo->getText(), "");
    // Four calls give three reports. The last line ends in a space because the text after the name
    // is empty.
    EXPECT_EQ(recorder_.heard, (Lines{"text memo aé", "text memo a", "text memo "}));
}

TEST_F(EditBoxTest, DrawsBackgroundThenTextOrPlaceholderInItsColour) {
    EditBox* memo = box("memo");
    memo->setPlaceHolder("type here");
    memo->setFontColor({0, 0, 255});
    memo->setPlaceholderFontColor({128, 128, 128});
    // Calls draw directly with the identity transform, so the rectangles come out relative to the
    // box's own corner, not to its place in the scene. The commands are returned as a copy, since
    // the list dies with the lambda.
    auto draw = [memo] {
        DrawList list;
        memo->draw(list, Affine::identity());
        return list.commands();
    };
    auto commands = draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].dest, Rect(0, 0, 200, 60));           // background stretched
    EXPECT_EQ(commands[1].color, (Color4B{128, 128, 128, 255}));
    // Text takes the place of the placeholder instead of joining it, so the count stays at two and
    // only the colour of the second command changes.
    memo->setText("hi");
    commands = draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].color, (Color4B{0, 0, 255, 255}));
    // Inside the box, one line centred in its height.
    const Rect& text = commands[1].dest;
    EXPECT_GE(text.minX(), 0);
    EXPECT_LE(text.maxX(), 200);
    // Half of the box's height of 60.
    EXPECT_FLOAT_EQ(text.midY(), 30);
}

}  // namespace
