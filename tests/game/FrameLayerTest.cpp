// The notice and question frame: its two types, the buttons and their sounds, the debounce, the picture
// messages, and a broken scene file.
#include "game/framework/FrameLayer.h"

#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/constants/MessageConstants.h"
#include "game/data/SaveNotices.h"
#include "tests/game/ShellFixture.h"

namespace {

using testing_support::advance;
namespace Message = MessageConstants::FrameLayer;

// Opens notices and questions over a title scene whose content has been cleared, taps them, and
// checks what they show, what they play and whether the scene gets taps again. Most tests go
// through open(), which steps one frame because a tap right after opening would be blocked.
// Closing takes a frame out of its parent, so tests that look at it afterwards hold a RefPtr of
// their own. Later tests swap the resource folder or the scene file before opening, and the last
// one lets SaveNotices open the frames.
class FrameLayerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        run(SceneManager::TITLE);
        clearContent();
    }
    // Does a tap at the screen centre reach a widget under everything in the scene?
    bool sceneGetsTap() { return tapGetsThrough(0); }
    // A new frame, one frame later: opening blocks all input until the next frame.
    static FrameLayer* open(FrameLayer::FrameType type, const std::string& text) {
        FrameLayer* frame = FrameLayer::createWithText(type, text, FrameLayer::fileName::WARNING);
        // Keeps the frame alive while the engine steps. This reference ends on return, so from
        // then on the frame lives by its parent's reference until the caller takes one.
        engine::RefPtr<FrameLayer> held(frame);
        testing_support::frames(1);
        return frame;
    }
    static bool visible(engine::Node* parent, const char* name) {
        // A missing node and a hidden one both give false, so a false result does not prove that
        // the node exists.
        engine::Node* node = parent->getChildByName(name);
        return node && node->isVisible();
    }
};

TEST_F(FrameLayerTest, AnOkFrameShowsOneCentredButtonThatClosesItAtOnce) {
    FrameLayer* frame = open(FrameLayer::OK_ONLY, Message::NOT_HINT_MOVIE);
    ASSERT_NE(frame, nullptr);
    // The tap below removes the frame from the scene, and its parent is read after that.
    engine::RefPtr<FrameLayer> held(frame);
    EXPECT_EQ(frame->getParent(), SceneManager::getInstance()->getCurrentScene());
    EXPECT_EQ(frame->getLocalZOrder(), 100);
    EXPECT_EQ(frame->getFrame()->getOpacity(), 255);
    EXPECT_EQ(frame->getTextLabel()->getString(), Message::NOT_HINT_MOVIE);
    EXPECT_EQ(frame->getTextLabel()->getScale(), 1.0f);
    EXPECT_FALSE(visible(frame->getFrame(), "ad"));
    auto* icon = frame->getFrame()->getChildByName<engine::ImageView>(Constants::FrameLayer::IMAGE);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPicture(), FrameLayer::fileName::WARNING);

    engine::Button* yes = frame->getYesButton();
    EXPECT_TRUE(yes->isVisible());
    EXPECT_FALSE(frame->getNoButton()->isVisible());
    EXPECT_FALSE(frame->getCloseButton()->isVisible());
    EXPECT_EQ(yes->getTitleText(), "好");
    // The button's position is relative to the frame node, so half of that node's width is its
    // centre.
    EXPECT_FLOAT_EQ(yes->getPositionX(), frame->getFrame()->getContentSize().width / 2);

    tapNode(yes);
    EXPECT_EQ(frame->getParent(), nullptr) << "closed at once";
    EXPECT_EQ(effects(), (Effects{{"se_on.mp3", 0.5f}}));
    testing_support::frames(1);
    EXPECT_TRUE(sceneGetsTap()) << "a closed frame leaves nothing behind that takes touches";
}

// A caller that blanks a title (the start-again question, the clear scene's notice) leaves the button
// marked all the same: its word shows as a picture from the next frame on, and only then.
TEST_F(FrameLayerTest, AButtonWithABlankTitleShowsItsWordAsAPicture) {
    engine::RefPtr<FrameLayer> question(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    engine::Button* yes = question->getYesButton();
    engine::Button* no = question->getNoButton();
    EXPECT_FALSE(visible(yes, "wordYes") || visible(yes, "wordOk") || visible(no, "wordNo")) << "titled: no words drawn";
    yes->setTitleText("");
    no->setTitleText("");
    testing_support::frames(1);
    EXPECT_TRUE(visible(yes, "wordYes"));
    EXPECT_FALSE(visible(yes, "wordOk"));
    EXPECT_TRUE(visible(no, "wordNo"));

    engine::RefPtr<FrameLayer> notice(open(FrameLayer::OK_ONLY, Message::EN_GINGER));
    // A notice uses the same Yes button as a question, but with another word picture: wordOk in
    // place of wordYes.
    notice->getYesButton()->setTitleText("");
    testing_support::frames(1);
    EXPECT_TRUE(visible(notice->getYesButton(), "wordOk")) << "a notice's one button reads 好";
    EXPECT_FALSE(visible(notice->getYesButton(), "wordYes"));
}

// The callers blank through blankTitles, so the very frame the frame first shows in already carries the
// words: no frame ever draws an unmarked button.
TEST_F(FrameLayerTest, BlankedTitlesShowTheirWordsInTheSameFrame) {
    engine::RefPtr<FrameLayer> question(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    question->blankTitles();
    EXPECT_EQ(question->getYesButton()->getTitleText(), "");
    EXPECT_EQ(question->getNoButton()->getTitleText(), "");
    EXPECT_TRUE(visible(question->getYesButton(), "wordYes"));
    EXPECT_TRUE(visible(question->getNoButton(), "wordNo"));

    engine::RefPtr<FrameLayer> notice(open(FrameLayer::OK_ONLY, Message::EN_GINGER));
    // No frame is stepped between this call and the checks, so blankTitles() itself has to show
    // the word that fits the frame's type.
    notice->blankTitles();
    EXPECT_TRUE(visible(notice->getYesButton(), "wordOk"));
    EXPECT_FALSE(visible(notice->getYesButton(), "wordYes"));
}

TEST_F(FrameLayerTest, AYesNoFrameTitlesBothButtonsAndEitherClosesItWithItsSound) {
    struct Case {
        const char* button;
        const char* sound;
    };
    for (const Case& c : {Case{"Yes", "se_on.mp3"}, Case{"No", "se_off.mp3"}}) {
        SCOPED_TRACE(c.button);
        engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
        EXPECT_EQ(frame->getYesButton()->getTitleText(), "是");
        EXPECT_EQ(frame->getNoButton()->getTitleText(), "否");
        EXPECT_TRUE(frame->getNoButton()->isVisible());
        EXPECT_FALSE(frame->getCloseButton()->isVisible()) << "as the scene file has it";
        // This tap at the centre must also leave the question open, as the button is tapped next.
        EXPECT_FALSE(sceneGetsTap()) << "an open frame keeps taps from the scene below";
        // Compared as a std::string, since == on two char pointers would compare addresses.
        tapNode(std::string(c.button) == "Yes" ? frame->getYesButton() : frame->getNoButton());
        EXPECT_EQ(frame->getParent(), nullptr);
        EXPECT_EQ(effects(), (Effects{{c.sound, 0.5f}}));
        testing_support::frames(1);
    }
}

TEST_F(FrameLayerTest, TheYesCallbackRunsBeforeTheFrameCloses) {
    engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    // Starts as false, so a callback that never ran fails the check as well as one that ran after
    // the frame had left the scene.
    bool openDuringCallback = false;
    int calls = 0;
    frame->setTouchEvent([&] {
        ++calls;
        openDuringCallback = frame->getParent() != nullptr;
    });
    tapNode(frame->getYesButton());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(openDuringCallback);
    EXPECT_EQ(frame->getParent(), nullptr);
    EXPECT_EQ(effectFiles(), std::vector<std::string>{"se_on.mp3"});
}

TEST_F(FrameLayerTest, ASecondTapWithinOneSecondDoesNothing) {
    engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    int taps = 0;
    // Counts taps through the widget's own event so that the same button can be tapped three
    // times. With setTouchEvent() the frame closes after the first callback.
    frame->setWidgetEvent(frame->getYesButton(), [&] { ++taps; });
    tapNode(frame->getYesButton());
    advance(0.9);
    tapNode(frame->getYesButton());
    EXPECT_EQ(taps, 1);
    // The third tap comes 1.05 s after the first but only 0.15 s after the refused one. It must
    // count, so a refused tap does not start the second anew.
    advance(0.15);
    tapNode(frame->getYesButton());
    EXPECT_EQ(taps, 2);
}

TEST_F(FrameLayerTest, SetMessageShowsOnlyThePictureOfItsKeyAndEmptiesTheLabel) {
    struct Case {
        const char* key;
        const char* picture;    // null: none
    };
    const Case cases[] = {
        {Message::NEW_GAME, "restart"},
        {Message::ITEM_MAX, "item"},
        {Message::GINGER, "bonus"},
        {Message::EN_ITEM_MAX, nullptr},
        {"anything else", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Opened with a text, so an empty label afterwards shows that setMessage() cleared it,
        // also for keys that have no picture.
        engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, "some text"));
        frame->setMessage(c.key);
        EXPECT_EQ(frame->getTextLabel()->getString(), "");
        engine::Node* node = frame->getFrame();
        for (const char* picture : {"hint", "restart", "item", "movie", "bonus"}) {
            // The null test comes first because building a std::string from a null pointer is
            // undefined. For a row without a picture the expected value is false for all five
            // names.
            EXPECT_EQ(visible(node, picture), c.picture && std::string(c.picture) == picture) << picture;
        }
        EXPECT_FALSE(visible(frame->getYesButton(), "hint"));
        EXPECT_FALSE(visible(frame->getNoButton(), "hint"));
        // No button is tapped in this loop, so the frame is taken out by hand; otherwise the
        // frames would pile up over the scene.
        frame->removeFromParent();
    }
}

TEST_F(FrameLayerTest, TheGingerbreadTextsAreDrawnLarger) {
    struct Case {
        const char* text;
        float scale;
    };
    // The rows share one frame type, so the text alone decides between 1.2 and 1.0. The label must
    // keep the text itself unchanged.
    for (const Case& c : {Case{Message::GINGER, 1.2f}, Case{Message::EN_GINGER, 1.2f}, Case{Message::EN_ITEM_MAX, 1.0f}}) {
        SCOPED_TRACE(c.text);
        engine::RefPtr<FrameLayer> frame(open(FrameLayer::OK_ONLY, c.text));
        EXPECT_FLOAT_EQ(frame->getTextLabel()->getScale(), c.scale);
        EXPECT_EQ(frame->getTextLabel()->getString(), c.text);
        frame->removeFromParent();
    }
}

TEST_F(FrameLayerTest, AFrameIsShownOnceAndFramesStayIndependent) {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    // Counted before the first frame opens, as the base for the check further down.
    const size_t before = content->getChildrenCount();
    engine::RefPtr<FrameLayer> first(open(FrameLayer::OK_ONLY, Message::EN_ITEM_MAX));
    // open() has already put the frame into the scene, so these two calls must add nothing. With
    // the second frame the count is before + 2; if each show() added a child it would be before +
    // 4.
    first->show();
    first->show();
    engine::RefPtr<FrameLayer> second(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    EXPECT_EQ(content->getChildrenCount(), before + 2);
    tapNode(second->getNoButton());
    EXPECT_EQ(second->getParent(), nullptr);
    // Closing the second frame must not take the first one with it.
    EXPECT_EQ(first->getParent(), content);
}

// The pictures carry the main-language words: drawn, they put dark text into the message area, where an
// emptied label alone leaves none.
TEST_F(FrameLayerTest, ThePictureMessagesCanBeRead) {
    auto renderer = engine::SdlRenderer::createOffscreen(640, 1136);
    ASSERT_NE(renderer, nullptr);
    auto darkPixelsInMessageArea = [&] {
        auto& director = engine::Director::instance();
        director.setRenderer(renderer.get());
        director.drawFrame();
        // The renderer belongs to this test and is only lent to the director, so it is taken back
        // after each drawing and no pointer to it outlives the test.
        director.setRenderer(nullptr);
        int dark = 0;
        // pixelAt() counts rows from the top while the area is measured from the bottom, hence the
        // subtraction: rows 476 to 655. With columns 80 to 559 that makes 180 x 480 = 86400
        // pixels.
        for (int y = 1136 - 660; y < 1136 - 480; ++y) {      // the message area, 480 to 660 from the bottom
            for (int x = 80; x < 560; ++x) {
                engine::Color4B c = renderer->pixelAt(x, y);
                // The comparisons join into one bool, which adds 1 for a dark pixel and 0 for any
                // other. All three channels must be below their limits.
                dark += c.r < 160 && c.g < 120 && c.b < 130;
            }
        }
        return dark;
    };
    struct Case {
        const char* key;
        bool words;
    };
    // The last row is the control: its key has no picture, so it shows how dark the area is with
    // an emptied label and nothing else.
    const Case cases[] = {{Message::NEW_GAME, true}, {Message::ITEM_MAX, true}, {Message::GINGER, true},
                          {"no picture", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, "English words"));
        // Empties the label, so the dark pixels counted next cannot come from the English words
        // the frame was opened with.
        frame->setMessage(c.key);
        const int dark = darkPixelsInMessageArea();
        if (c.words) {
            EXPECT_GT(dark, 200);
        } else {
            EXPECT_LT(dark, 20);
        }
        frame->removeFromParent();
    }
}

TEST_F(FrameLayerTest, AMissingSceneFileIsLoggedAndGivesAFrameThatDoesNotCrash) {
    testing_support::ScratchDir empty;
    resourceRoot = empty.path();
    // Starts the engine again on the empty folder. That ends the scene made in SetUp(), so the
    // title scene is run and cleared once more.
    restart();
    run(SceneManager::TITLE);
    clearContent();
    engine::RefPtr<FrameLayer> frame(open(FrameLayer::YES_NO, Message::EN_NEW_GAME));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getYesButton(), nullptr);
    // Neither call has an expectation after it: the test is that they get by without the nodes the
    // scene file would have brought.
    frame->setMessage(Message::ITEM_MAX);
    frame->setTouchEvent([] {});
    EXPECT_TRUE(engine::LogBook::contains("FrameLayer.csb"));
}

// A frame whose scene file lacks a node it needs still shows its text and lets the player out: the
// file's key nodes are broken in turn (renamed), for both types, and a tap closes the frame each time.
TEST_F(FrameLayerTest, ABrokenSceneFileNeverTrapsThePlayer) {
    // Read before the search paths are changed below, so this is the intact file from which each
    // pass makes its own broken copy.
    std::string shipped = engine::FileSystem::instance().readResource(Constants::FrameLayer::NAME);
    ASSERT_FALSE(shipped.empty());
    struct Break {
        std::vector<const char*> names;     // renamed in the file
        FrameLayer::FrameType type;
        bool anyTapCloses;                  // else the button that is left closes it
    };
    // A question that lost only Yes or only No can still be closed by a button. Without both No
    // and close, any tap closes it although Yes is still there. A notice has just the Yes button,
    // so losing that one is enough. A lost text node leaves the buttons working.
    const Break breaks[] = {
        {{"frame"}, FrameLayer::OK_ONLY, true},      {{"frame"}, FrameLayer::YES_NO, true},
        {{"Yes"}, FrameLayer::OK_ONLY, true},        {{"Yes"}, FrameLayer::YES_NO, false},
        {{"No", "close"}, FrameLayer::YES_NO, true}, {{"No"}, FrameLayer::YES_NO, false},
        {{"text"}, FrameLayer::OK_ONLY, false},
    };
    testing_support::ScratchDir broken;
    std::filesystem::create_directories(broken.path() + "GameScene");
    for (const Break& b : breaks) {
        std::string names;
        std::string file = shipped;
        for (const char* name : b.names) {
            names += std::string(name) + " ";
            // The closing quote is part of the pattern, so No matches only a node of exactly that
            // name. It also matches the file's spacing, one blank after the colon; written
            // otherwise, nothing would be renamed.
            std::string from = std::string("\"name\": \"") + name + "\"";
            // Renames each occurrence. The new text, such as No-gone, no longer contains the
            // pattern because the quote has moved, so the search cannot find the same place again.
            for (size_t at = file.find(from); at != std::string::npos; at = file.find(from, at + 1))
                file.replace(at, from.size(), std::string("\"name\": \"") + name + "-gone\"");
        }
        SCOPED_TRACE(names + (b.type == FrameLayer::OK_ONLY ? "(notice)" : "(question)"));
        broken.write("GameScene/FrameLayer.csb", file);
        engine::FileSystem::instance().setSearchPaths({broken.path() + "GameScene/"});
        // Cleared in each pass, so that the entry looked for below comes from this broken file and
        // not from an earlier one.
        engine::LogBook::clear();
        engine::RefPtr<FrameLayer> frame(open(b.type, Message::NOT_HINT_MOVIE));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(engine::LogBook::contains(Constants::FrameLayer::NAME));
        ASSERT_NE(frame->getTextLabel(), nullptr);
        EXPECT_EQ(frame->getTextLabel()->getString(), Message::NOT_HINT_MOVIE);
        EXPECT_EQ(frame->closesOnAnyTap(), b.anyTapCloses);
        engine::Button* out = b.type == FrameLayer::OK_ONLY ? frame->getYesButton() : frame->getNoButton();
        // With No renamed there may be no such button to tap, and Yes is then the way out.
        if (!out) out = frame->getYesButton();
        if (b.anyTapCloses) {
            tapAt({kWidth / 2, kHeight / 4});
        } else {
            ASSERT_NE(out, nullptr);
            tapNode(out);
        }
        EXPECT_EQ(frame->getParent(), nullptr) << "the frame stayed";
        testing_support::frames(1);
        // The frame being gone is not enough: whatever caught the tap for it must be gone too, or
        // the scene would stay deaf to touches.
        EXPECT_TRUE(sceneGetsTap()) << "something still covers the scene";
    }
}

// A failed save and a start that met damage are each told once per run, in a notice over the scene.
TEST_F(FrameLayerTest, TheSaveNoticesAreShownOncePerRun) {
    FrameLayer::registerSaveNotices();
    // Each kind is counted on its own: having told of the failed save must not silence the notice
    // about damage.
    for (SaveNotices::Kind kind : {SaveNotices::SAVE_FAILED, SaveNotices::DAMAGE_RECOVERED}) {
        SaveNotices::report(kind);
        testing_support::frames(1);
        auto frames = layersOf<FrameLayer>();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]->getTextLabel()->getString(), kind == SaveNotices::SAVE_FAILED
                                                              ? Message::SAVE_FAILED
                                                              : Message::DAMAGE_RECOVERED);
        tapNode(frames[0]->getYesButton());
        // Reported again after the first notice was closed, so an empty list means that the second
        // report opened nothing, not that it was hidden behind the first.
        SaveNotices::report(kind);
        testing_support::frames(1);
        EXPECT_TRUE(layersOf<FrameLayer>().empty()) << "told twice in one run";
    }
    // Found before any scene could show it: told on the first scene built.
    restart();
    // The presenter is registered again for the new run, before the report and before there is a
    // scene.
    FrameLayer::registerSaveNotices();
    SaveNotices::report(SaveNotices::DAMAGE_RECOVERED);
    // A report made without a scene must not use up its one telling, or the title scene below
    // would open without the notice.
    EXPECT_FALSE(SaveNotices::told(SaveNotices::DAMAGE_RECOVERED));
    run(SceneManager::TITLE);
    EXPECT_EQ(layersOf<FrameLayer>().size(), 1u);
    // The presenter is not tied to this fixture object, so it is taken off here to keep later
    // reports from opening frames.
    SaveNotices::setPresenter(nullptr);
}

}  // namespace
