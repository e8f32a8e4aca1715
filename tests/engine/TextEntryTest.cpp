// TextEntry: the window host's keyboard and input method reach the open edit box: committed text,
// compositions that stay out of the box, the editing keys (held back while composing), pasting.
#include "desktop/TextEntry.h"

#include "engine/ui/EditBox.h"
#include "support/SceneFixture.h"

namespace {

using desktop::TextEntry;
using Key = TextEntry::Key;

// Plays the window host against an edit box that holds "abc" and is open for editing. The
// TextEntry is never handed the box: it reaches whichever one is being edited, so openKeyboard and
// endEditing switch the path on and off. Committed and pasted text goes into the box, while a
// composition stays in the TextEntry and holds back the editing keys until it is committed or
// stopped. The listener counts how often the box reports the end of editing.
class TextEntryTest : public testing_support::SceneFixture {
protected:
    // Hears what the box reports, as the memo pad does.
    struct Listener : engine::EditBoxDelegate {
        int began = 0, ended = 0;
        void editBoxEditingDidBegin(engine::EditBox*) override { ++began; }
        void editBoxEditingDidEnd(engine::EditBox*) override { ++ended; }
    };

    void SetUp() override {
        SceneFixture::SetUp();
        box_ = engine::EditBox::create({400, 100}, "");
        box_->setDelegate(&listener_);
        scene_->addChild(box_);
        box_->setText("abc");
        box_->openKeyboard();
    }

    void TearDown() override {
        // The listener is taken off before the scene is torn down, so nothing the box reports on
        // its way out reaches it.
        box_->setDelegate(nullptr);
        SceneFixture::TearDown();
    }

    engine::EditBox* box_ = nullptr;
    Listener listener_;
    TextEntry entry_;
};

TEST_F(TextEntryTest, CommittedTextGoesIntoTheOpenBoxOnly) {
    entry_.commit("森の");
    entry_.commit("d");
    EXPECT_EQ(box_->getText(), "abc森のd");

    box_->endEditing();
    entry_.commit("lost");
    // Text committed with no open box is dropped.
    EXPECT_EQ(box_->getText(), "abc森のd");
}

TEST_F(TextEntryTest, TheKeysEditTheBox) {
    struct Case {
        const char* what;
        Key key;
        bool shift;
        const char* text;
        bool editing;
    };
    // Return appears twice because shift alone decides: plain Return closes the box and leaves the
    // text, Shift+Return adds a line break and keeps the box open.
    const Case cases[] = {
        {"backspace", Key::Backspace, false, "ab", true},
        {"return", Key::Return, false, "abc", false},
        {"shift+return", Key::Return, true, "abc\n", true},
        {"escape", Key::Escape, false, "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box_->setText("abc");
        // Return and Escape close the box, so each case has to open it again.
        box_->openKeyboard();
        // The counter runs on through all the cases, so only the difference shows what this key
        // press did.
        const int endedBefore = listener_.ended;
        EXPECT_TRUE(entry_.press(c.key, c.shift));
        EXPECT_EQ(box_->getText(), c.text);
        EXPECT_EQ(box_->isEditing(), c.editing);
        EXPECT_EQ(listener_.ended - endedBefore, c.editing ? 0 : 1);
    }
}

// Each of these characters takes three bytes in UTF-8, so removing a single byte would leave a
// broken sequence. The third press meets an empty box and must change nothing.
TEST_F(TextEntryTest, BackspaceTakesAWholeCharacter) {
    box_->setText("写字");
    entry_.press(Key::Backspace, false);
    EXPECT_EQ(box_->getText(), "写");
    entry_.press(Key::Backspace, false);
    entry_.press(Key::Backspace, false);
    EXPECT_EQ(box_->getText(), "");
}

TEST_F(TextEntryTest, AnInputMethodComposesOutsideTheBoxUntilItCommits) {
    // Typing "shu" in a pinyin input method, then choosing 书.
    for (const char* step : {"s", "sh", "shu"}) entry_.compose(step);
    // Each call replaces the composition with its full current text. Appending would have given
    // "sshshu".
    EXPECT_EQ(entry_.composition(), "shu");
    EXPECT_EQ(box_->getText(), "abc");

    // The input method's own keys: backspace shortens the composition, return picks the letters.
    for (Key key : {Key::Backspace, Key::Return, Key::Escape}) EXPECT_FALSE(entry_.press(key, false));
    EXPECT_EQ(box_->getText(), "abc");
    // Return or Escape would have closed the box if either had been passed on.
    EXPECT_TRUE(box_->isEditing());

    entry_.commit("书");
    // Committing must clear the composition too. Otherwise the Return below would still be refused
    // as belonging to the input method.
    EXPECT_EQ(entry_.composition(), "");
    EXPECT_EQ(box_->getText(), "abc书");
    EXPECT_TRUE(entry_.press(Key::Return, false));
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(listener_.ended, 1);
}

TEST_F(TextEntryTest, ACompositionLeftWhenEditingStopsIsDropped) {
    entry_.compose("zhong");
    box_->endEditing();
    // Without this, "zhong" would still count as being composed and the Backspace after reopening
    // would be refused.
    entry_.stop();
    box_->openKeyboard();
    EXPECT_TRUE(entry_.press(Key::Backspace, false));
    EXPECT_EQ(box_->getText(), "ab");
}

TEST_F(TextEntryTest, PastingMakesLineBreaksPlainAndKeepsTheLimit) {
    box_->setText("");
    box_->setMaxLength(6);
    entry_.paste("a\r\nb\rc\nde");
    // CR LF and a lone CR each become one line break, which gives eight characters. The limit of
    // six then cuts off "de".
    EXPECT_EQ(box_->getText(), "a\nb\nc\n");
    // The box is already full, so nothing of this fits.
    entry_.paste("more");
    EXPECT_EQ(box_->getText(), "a\nb\nc\n");
}

TEST_F(TextEntryTest, KeysWithoutAnOpenBoxDoNothing) {
    box_->endEditing();
    for (Key key : {Key::Backspace, Key::Return, Key::Escape}) EXPECT_FALSE(entry_.press(key, false));
    EXPECT_EQ(box_->getText(), "abc");
    // The single report comes from endEditing above. The keys add none, and their false result
    // tells the host that they were not used.
    EXPECT_EQ(listener_.ended, 1);
}

}  // namespace
