// The scenario runner: reading scripts, every command's effect on the engine and its frame clock, the
// exit codes and messages of failed expects and script errors, the dump with its since-the-last-dump
// lists and the game's fields and commands through the Inspector.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scenario/ScenarioRunner.h"
#include "desktop/scenario/Script.h"
#include "desktop/scenario/StateDump.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Inspector.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

using desktop::ScenarioRunner;
using desktop::Script;
using desktop::StateDump;
using engine::Value;

namespace {

// ---- Reading scripts ----

TEST(ScriptTest, KeepsCommandsWithTheirLineNumbersAndDropsCommentsAndBlankLines) {
    // The input packs several traps together: a UTF-8 byte order mark, CRLF and LF endings, a
    // blank line, runs of spaces and an indented comment. Six raw lines go in and three commands
    // come out.
    Script script = Script::parse("\xEF\xBB\xBFwait 1\r\n\n# a comment\n   tap   footer/back  \r\n\t# indented comment\necho  a # b ");
    ASSERT_EQ(script.lines().size(), 3u);
    EXPECT_EQ(script.lines()[0].number, 1);
    // The byte order mark has to be gone before the first word is cut, or this command would
    // compare unequal to "wait".
    EXPECT_EQ(script.lines()[0].command, "wait");
    EXPECT_EQ(script.lines()[0].rest, "1");
    EXPECT_EQ(script.lines()[1].number, 4);
    EXPECT_EQ(script.lines()[1].command, "tap");
    EXPECT_EQ(script.lines()[1].rest, "footer/back");
    // A "#" after a command is text, not a comment: JSON strings and echo texts may hold one.
    EXPECT_EQ(script.lines()[2].number, 6);
    // The space at the end is trimmed, while the spaces inside the rest stay as written.
    EXPECT_EQ(script.lines()[2].rest, "a # b");
}

TEST(ScriptTest, SplitsWordsWithQuotes) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    // An empty text gives no words at all, but a quoted "" gives one empty word, which lets a
    // command receive an empty argument. Outside quotes a backslash is an ordinary character, so
    // a\"b stays four characters long.
    const Case cases[] = {
        {"", {}},
        {"  a\tb  ", {"a", "b"}},
        {"item 1001 \"two words\"", {"item", "1001", "two words"}},
        {R"("say \"hi\"" "back\\slash" "")", {"say \"hi\"", "back\\slash", ""}},
        {R"(a\"b)", {"a\\\"b"}},  // escapes mean something inside quotes only
    };
    for (const Case& c : cases) {
        std::string error;
        auto words = Script::splitWords(c.text, &error);
        ASSERT_TRUE(words) << c.text << ": " << error;
        EXPECT_EQ(*words, c.words) << c.text;
    }
    std::string error;
    // Columns count from 1 and name the opening quote: "open" takes columns 1 to 4, the space is 5
    // and the quote is 6.
    EXPECT_FALSE(Script::splitWords("open \"Home", &error));
    EXPECT_NE(error.find("unclosed quote at column 6"), std::string::npos) << error;
}

TEST(ScriptTest, TextArgumentsMayBeJsonStrings) {
    EXPECT_EQ(Script::textArgument("Ann"), "Ann");
    EXPECT_EQ(Script::textArgument("\"Ann \""), "Ann ");
    EXPECT_EQ(Script::textArgument(R"("\u00e9\n")"), "\xC3\xA9\n");
    EXPECT_EQ(Script::textArgument("\"open"), "\"open");     // not closed: plain text
    // The text begins and ends with a quote, so it is held to JSON rules and refused. The unclosed
    // text above has no quote at its end and passes through unchanged.
    EXPECT_FALSE(Script::textArgument(R"("a" "b")"));         // looks like JSON but is not one string
}

TEST(ScriptTest, NumbersMustBeWholeWords) {
    EXPECT_EQ(Script::parseNumber("-1.5"), -1.5);
    EXPECT_EQ(Script::parseNumber("2e1"), 20.0);
    // The C library's number parsing would take "nan", "inf" and the leading space of " 1", and
    // would stop quietly at the x of "1x", so these check for a stricter rule than a plain
    // conversion gives.
    for (const char* bad : {"", "1x", " 1", "nan", "inf", "1 2"}) EXPECT_FALSE(Script::parseNumber(bad)) << bad;
    EXPECT_EQ(Script::parseInteger("-12"), -12);
    // "1.0" is refused although its value is whole, and the twenty-digit number because it does
    // not fit in 64 bits.
    for (const char* bad : {"1.0", "12a", "", "99999999999999999999"}) EXPECT_FALSE(Script::parseInteger(bad)) << bad;
}

// ---- Running scripts ----

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Engine services are process-wide, so each test starts by resetting them and installing its
    // own audio recorder and bridge. The scene and the runner come last, once those are in place.
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        engine::Inspector::clear();
        engine::Application::install(nullptr);
        engine::Audio::install(std::make_unique<engine::RecordingAudio>());
        auto bridge = std::make_unique<engine::InProcessBridge>();
        // The raw pointer is taken before the move below, which leaves the local unique_ptr empty.
        // Tests need it to register methods on the bridge.
        bridge_ = bridge.get();
        engine::NativeBridge::install(std::move(bridge));
        scene_ = testing_support::runNewScene();
        runner_ = std::make_unique<ScenarioRunner>(ScenarioRunner::Options{scratch_.file("shots"), &out_, &err_});
    }

    // What tests register can point into their own stack frames: the "give" command captures a
    // local vector by reference, and one test installs a local application object. Clearing both
    // here keeps them from reaching the next test.
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Inspector::clear();
        engine::Application::install(nullptr);
    }

    // Calls within a test share one runner, unless the test replaces it, and one engine. Frame
    // counts and output therefore carry on from one call to the next.
    int run(const std::string& text) { return runner_->run(Script::parse(text)); }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

    // A full-screen layer whose listener claims every touch without swallowing it and writes down each
    // phase with its point and the frame it came in.
    engine::Layer* addTouchRecorder() {
        engine::Layer* layer = engine::Layer::create();
        layer->setName("recorder");
        engine::TouchListener* listener = engine::TouchListener::create();
        // The callbacks below each hold a copy of this lambda, and each copy writes to the
        // fixture's touches_ through the captured this. The entries thus stand in the order the
        // phases arrived.
        auto note = [this](const char* phase, engine::Touch* touch) {
            engine::Vec2 p = touch->getLocation();
            // The cast drops the fraction, so expected strings can be written in whole points.
            touches_.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                               std::to_string(static_cast<int>(p.y)) + " @" +
                               std::to_string(engine::Director::instance().getFrameCount()));
        };
        listener->onTouchBegan = [note](engine::Touch* t) { note("down", t); return true; };
        listener->onTouchMoved = [note](engine::Touch* t) { note("move", t); };
        listener->onTouchEnded = [note](engine::Touch* t) { note("up", t); };
        listener->onTouchCancelled = [note](engine::Touch* t) { note("cancel", t); };
        layer->addTouchListener(listener);
        scene_->addChild(layer);
        return layer;
    }

    // The button is 100 by 100 with its position at the centre. At {200, 300} it covers x from 150
    // to 250 and y from 250 to 350.
    engine::Button* addButton(const std::string& name, engine::Vec2 position) {
        engine::Button* button = engine::Button::create();
        button->setName(name);
        button->setContentSize({100, 100});
        button->setPosition(position);
        button->addTouchEventListener([this, name](engine::Widget*, engine::Widget::TouchEventType type) {
            // Counting the ENDED event alone gives one entry for a completed press, stamped with
            // the frame in which the touch was released.
            if (type == engine::Widget::TouchEventType::ENDED) {
                taps_.push_back(name + " @" + std::to_string(engine::Director::instance().getFrameCount()));
            }
        });
        scene_->addChild(button);
        return button;
    }

    testing_support::ScratchDir scratch_;
    engine::Scene* scene_ = nullptr;
    // Not owned here: the installed NativeBridge holds the object, so this pointer is good only
    // while that bridge stays installed.
    engine::InProcessBridge* bridge_ = nullptr;
    // The runner keeps pointers to these streams. Members are destroyed in reverse order, so
    // declaring the streams before runner_ makes them outlive it.
    std::ostringstream out_, err_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::vector<std::string> touches_, taps_;
};

TEST_F(ScenarioRunnerTest, ScriptErrorsNameTheLineAndStopAtOnce) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait -1", "line 1: wait: expected a number of seconds"},
        {"wait 1 2", "line 1: wait: expected a number of seconds"},
        {"wait 100000", "line 1: wait: at most 3600 seconds"},
        {"wait 1e300", "line 1: wait: at most 3600 seconds"},           // too big for a frame count
        {"swipe 1 2 3 4 1e300", "line 1: swipe: at most 3600 seconds"},
        {"frames 1.5", "line 1: frames: expected a whole number of frames"},
        {"tap 10", "line 1: tap: node '10' not found"},
        {"tap 1 2 3", "line 1: tap: expected X Y in design points or a PATH"},
        {"tap x 2", "line 1: tap: expected X Y in design points or a PATH"},
        {"tap \"open", "line 1: tap: unclosed quote"},
        {"tap a//b", "line 1: tap: path 'a//b' has an empty part"},
        {"move 1 2", "line 1: move: no touch is down"},
        {"up", "line 1: up: no touch is down"},
        {"down 1 2\ncancel 3", "line 2: cancel: takes no arguments"},
        {"down 1 2\n\ndown 1 2", "line 3: down: a touch is already down"},
        {"down 1 2\ntap 1 2", "line 2: tap: a touch is already down"},
        {"swipe 1 2 3", "line 1: swipe: expected X1 Y1 X2 Y2 [S]"},
        {"swipe 1 2 3 4 -1", "line 1: swipe: expected X1 Y1 X2 Y2 [S]"},
        {"down 1 2\nswipe 1 2 3 4", "line 2: swipe: a touch is already down"},
        {"frames 216001", "line 1: frames: at most 216000 frames at a time"},
        {"type hi", "line 1: type: no edit box is open"},
        {"dump now", "line 1: dump: takes no arguments"},
        {"node", "line 1: node: expected one PATH"},
        {"node a b", "line 1: node: expected one PATH"},
        {"expect frame", "line 1: expect: expected KEY JSON"},
        {"expect frame {", "line 1: expect frame: '{' is not JSON"},
        {"shot picture.jpg", "line 1: shot: expected a file name ending in .png"},
        {"shot .png", "line 1: shot: expected a file name ending in .png"},
        {"background now", "line 1: background: takes no arguments"},
        {"foreground", "line 1: foreground: no application is running"},
        {"# exit: 2\njump 3", "line 2: unknown command 'jump'"},
    };
    for (const Case& c : cases) {
        // The checks below search the whole text, so output left from an earlier case could
        // satisfy or spoil them.
        out_.str("");
        err_.str("");
        runner_ = std::make_unique<ScenarioRunner>(ScenarioRunner::Options{"", &out_, &err_});
        // The added echo is a probe: if its text shows up in the output, the runner carried on
        // past the error.
        EXPECT_EQ(run(c.script + "\necho after"), desktop::kScriptError) << c.script;
        EXPECT_NE(err().find(c.message), std::string::npos) << c.script << " said: " << err();
        EXPECT_EQ(out().find("after"), std::string::npos) << c.script << ": the script went on";
        // Cases that start with "down" stop with the touch still held, and the engine is not reset
        // between cases. Without this cancel, the case after "cancel 3" would fail on its first
        // line instead of its third.
        if (engine::Director::instance().getTouchDispatcher().isTouchDown()) {
            engine::Director::instance().getTouchDispatcher().touchCancelled();
        }
    }
}

TEST_F(ScenarioRunnerTest, WaitAndFramesStepWholeFramesOfTheVirtualClock) {
    const struct {
        std::string script;
        // Seconds are turned into frames at 60 a second and rounded to the nearest: 0.26 s is 15.6
        // frames and gives 16, while 0.0083 s is 0.498 and gives none.
        uint64_t frames;
    } cases[] = {{"wait 0.5", 30}, {"wait 0.26", 16}, {"wait 0.0083", 0}, {"wait 0", 0}, {"frames 7", 7}};
    // The director's count is never reset between cases, so expectations add up: 30, 46, 46, 46,
    // then 53.
    uint64_t total = 0;
    for (const auto& c : cases) {
        ASSERT_EQ(run(c.script), desktop::kPassed) << c.script << ": " << err();
        total += c.frames;
        EXPECT_EQ(engine::Director::instance().getFrameCount(), total) << c.script;
    }
    // After 53 frames the clock should read about 0.8833 s. The tolerance allows for rounding in
    // the floating-point time.
    EXPECT_NEAR(engine::Director::instance().getTotalTime(), total / 60.0, 1e-6);

    // An hour is the most at a time, in seconds or in frames.
    for (const char* hour : {"wait 3600", "frames 216000"}) {
        // 3600 s at 60 frames a second is 216000 frames, so both spellings sit exactly on the
        // limit and must pass. One frame more is among the script errors above.
        ASSERT_EQ(run(hour), desktop::kPassed) << hour << ": " << err();
        total += 216000;
        EXPECT_EQ(engine::Director::instance().getFrameCount(), total) << hour;
    }
}

TEST_F(ScenarioRunnerTest, TapGoesDownAndUpBetweenFramesAtAPointOrANodesCentre) {
    addButton("play", {200, 300});
    engine::Button* hidden = addButton("play", {500, 900});
    hidden->setVisible(false);
    // The "expect frame 0" between the first taps proves that a tap runs no frame by itself.
    // Later, 205,250 lies on the button's lower edge and still counts, while 10,10 misses it, so
    // three of the four taps leave an entry.
    ASSERT_EQ(run("tap play\nexpect frame 0\ntap 200 300\nframes 2\ntap 205 250\ntap 10 10"), desktop::kPassed) << err();
    // Both taps came before any frame ran; the hidden button of the same name was never the target.
    EXPECT_EQ(taps_, (std::vector<std::string>{"play @0", "play @0", "play @2"}));
}

TEST_F(ScenarioRunnerTest, TouchPhasesOneAtATime) {
    addTouchRecorder();
    // "up" and "cancel" take no point and reuse the last one: the release reports 30,40 from the
    // move and the cancel reports 1,1 from the second down. Only "frames 1" advances the clock, so
    // what follows it happens in frame 1.
    ASSERT_EQ(run("down 10 20\nframes 1\nmove 30 40\nup\ndown 1 1\ncancel"), desktop::kPassed) << err();
    EXPECT_EQ(touches_, (std::vector<std::string>{"down 10,20 @0", "move 30,40 @1", "up 30,40 @1", "down 1,1 @1",
                                                  "cancel 1,1 @1"}));
}

TEST_F(ScenarioRunnerTest, SwipeMovesOnceAFrameAndEndsOnItsLastPoint) {
    addTouchRecorder();
    // 0.05 s is three frames, so each move covers a third of the way, 20 by 40 points. A frame
    // runs before each move, and the release shares the last move's frame and point.
    ASSERT_EQ(run("swipe 0 0 60 120 0.05"), desktop::kPassed) << err();
    EXPECT_EQ(touches_, (std::vector<std::string>{"down 0,0 @0", "move 20,40 @1", "move 40,80 @2", "move 60,120 @3",
                                                  "up 60,120 @3"}));
    touches_.clear();
    // A swipe of no time still takes one frame, and the default is 0.2 s.
    ASSERT_EQ(run("swipe 5 5 9 9 0\nswipe 0 0 12 0"), desktop::kPassed) << err();
    // The first swipe gives a down, one move and an up, which is 3. The second lasts 0.2 s, or 12
    // frames, and gives 12 moves plus its down and up.
    EXPECT_EQ(touches_.size(), 3u + 2u + 12u);
    // Three frames had already run in the first swipe, so the single frame of the zero-length one
    // is number 4, and its move lands straight on the end point.
    EXPECT_EQ(touches_[1], "move 9,9 @4");
    EXPECT_EQ(engine::Director::instance().getFrameCount(), 3u + 1u + 12u);
}

TEST_F(ScenarioRunnerTest, TypeFillsTheOpenEditBoxAndEndsEditing) {
    engine::EditBox* box = engine::EditBox::create({300, 60}, "");
    box->setName("memo");
    // The typed text decodes to exactly eight characters: two spaces, ab, a space and c in quotes.
    // It just fits this limit.
    box->setMaxLength(8);
    box->setPosition(320, 500);
    scene_->addChild(box);
    // The tap is what opens the box for editing. The text is sent as a JSON string because plain
    // text would lose its leading spaces and could not carry the escaped quotes.
    ASSERT_EQ(run("tap memo\ntype \"  ab \\\"c\\\"\"\ntype x"), desktop::kScriptError);
    // The text went in whole (clipped by the box) and editing ended, so the second type had no box.
    EXPECT_EQ(box->getText(), "  ab \"c\"");
    EXPECT_FALSE(box->isEditing());
    EXPECT_NE(err().find("line 3: type: no edit box is open"), std::string::npos) << err();
}

TEST_F(ScenarioRunnerTest, FailedExpectsAreAllReportedAndTheRunEndsWithOne) {
    engine::Text* label = engine::Text::create("Hello", 20);
    label->setName("label");
    // Positions are compared after rounding to three decimals: 1.23456 becomes 1.235 and -0.0004
    // becomes 0, which is what the first expect asks for.
    label->setPosition(1.23456f, -0.0004f);
    scene_->addChild(label);
    // A missing key matches null, so "nodes.gone null" passes, but it does not match false, so
    // "nodes.gone.visible false" fails. With the wrong label text that makes two failures out of
    // four.
    const std::string script =
        "expect nodes.label.pos [1.235, 0]\n"
        "expect nodes.label.text \"Bye\"\n"
        "expect nodes.gone.visible false\n"
        "expect nodes.gone null\n"
        "echo end\n";
    EXPECT_EQ(run(script), desktop::kExpectFailed);
    EXPECT_EQ(runner_->failedExpects(), 2);
    EXPECT_NE(err().find("line 2: expect nodes.label.text: expected \"Bye\", got \"Hello\""), std::string::npos) << err();
    EXPECT_NE(err().find("line 3: expect nodes.gone.visible: expected false, got nothing (no such key)"),
              std::string::npos) << err();
    EXPECT_NE(err().find("2 of 4 expects failed"), std::string::npos) << err();
    // Unlike a script error, a failed expect does not stop the script, so the echo after it still
    // runs.
    EXPECT_NE(out().find("end"), std::string::npos);

    // One failed expect is enough.
    err_.str("");
    // A new runner starts its tally from zero, so the summary speaks of the two expects below and
    // not of the four above.
    runner_ = std::make_unique<ScenarioRunner>(ScenarioRunner::Options{"", &out_, &err_});
    EXPECT_EQ(run("expect nodes.label.text \"Hello\"\nexpect nodes.label.text \"Bye\""), desktop::kExpectFailed);
    EXPECT_NE(err().find("1 of 2 expects failed"), std::string::npos) << err();
}

TEST_F(ScenarioRunnerTest, EffectsHostCallsLogAndMessagesCollectUntilTheNextDump) {
    // The handler does nothing because the test is about the record of the call. That record holds
    // the method name and its arguments, without the class or the signature.
    bridge_->registerMethod("org/orlun/Host", "vibrate", "(I)V", [](const engine::NativeArgs&) {});
    auto& audio = engine::Audio::get();
    // This volume is the 0.5 that appears in the effects entry below, since the effect itself is
    // played at full strength.
    audio.setEffectsVolume(0.5f);
    audio.playEffect("a.ogg", false, 1, 0, 1);
    engine::NativeBridge::get().callStaticVoid("org/orlun/Host", "vibrate", "(I)V", {engine::NativeArg(40)});
    runner_->state().recordMessage("Notice", "Saved");
    // Expects only read the lists, so the same effect can be checked twice and is still there for
    // the dump. Neither the three frames nor the echo clears them; the dump does, and the last
    // three expects find them empty.
    ASSERT_EQ(run("frames 3\n"
                  "expect effects [[\"a.ogg\", 0.5, 0]]\n"
                  "expect effects[0][0] \"a.ogg\"\n"
                  "expect host [[\"vibrate\", 40]]\n"
                  "expect messages [[\"Notice\", \"Saved\"]]\n"
                  "echo between\n"
                  "dump\n"
                  "expect effects []\n"
                  "expect host []\n"
                  "expect messages []\n"),
              desktop::kPassed)
        << err();
    // The echoed word comes first in the output, so parsing starts at the first brace. The expects
    // after the dump must print nothing when they pass, or the rest would not be valid JSON.
    auto dumped = Value::parse(out().substr(out().find('{')));
    ASSERT_TRUE(dumped) << out();
    // The dump itself still carries the effect, so the lists are emptied after they are written,
    // not before.
    EXPECT_EQ((*dumped)["effects"].size(), 1u);
    EXPECT_EQ((*dumped)["frame"].asInt(), 3);
}

TEST_F(ScenarioRunnerTest, GameFieldsReplaceEngineFieldsAndGameCommandsGetTheirWords) {
    engine::Inspector::addField("scene", [] { return Value("TITLE"); });
    engine::Inspector::addField("ginger", [] { return Value(3); });
    std::vector<std::string> heard;
    // A command reports through its return value: an empty string means success, and other text is
    // an error that the runner prefixes with the line and ends the script on.
    engine::Inspector::addCommand("give", "give ID", [&heard](const std::vector<std::string>& args) {
        heard = args;
        return args.empty() ? std::string("give: expected an item id") : std::string();
    });
    ASSERT_EQ(run("expect scene \"TITLE\"\nexpect ginger 3\ngive 1001 \"a b\"\ndump"), desktop::kPassed) << err();
    // Words reach the handler already split and without their quotes, so "a b" arrives as one
    // argument.
    EXPECT_EQ(heard, (std::vector<std::string>{"1001", "a b"}));
    // The game's value takes the engine field's place, not a second key.
    EXPECT_EQ(out().find("\"scene\":null"), std::string::npos) << out();
    // Equal positions mean that the last "scene" key in the output is the one holding the game's
    // value.
    EXPECT_EQ(out().find("\"scene\":\"TITLE\""), out().rfind("\"scene\":")) << out();

    EXPECT_EQ(run("give"), desktop::kScriptError);
    EXPECT_NE(err().find("line 1: give: expected an item id"), std::string::npos) << err();
}

TEST_F(ScenarioRunnerTest, BackgroundAndForegroundReachTheApplication) {
    struct App : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { calls.push_back("background"); }
        void applicationWillEnterForeground() override { calls.push_back("foreground"); }
        std::vector<std::string> calls;
    } app;
    engine::Application::install(&app);
    // The second "background" is passed on as well: the runner does not track the application's
    // state or drop repeats.
    ASSERT_EQ(run("background\nbackground\nforeground"), desktop::kPassed) << err();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "background", "foreground"}));
}

TEST_F(ScenarioRunnerTest, NodePrintsOneNodesStateWithItsCentre) {
    engine::Button* button = addButton("ok", {100, 200});
    button->setTitleText("OK");
    // Scaling tells the fields apart: the size stays the unscaled 100 by 100 and the centre stays
    // at the button's position, with the factor reported on its own.
    button->setScale(2);
    ASSERT_EQ(run("node ok"), desktop::kPassed) << err();
    auto printed = Value::parse(out());
    ASSERT_TRUE(printed) << out();
    EXPECT_EQ((*printed)["node"], Value("ok"));
    EXPECT_EQ((*printed)["text"], Value("OK"));
    EXPECT_EQ((*printed)["scale"], Value(2));
    EXPECT_EQ((*printed)["centre"], Value(Value::Array{100, 200}));
    EXPECT_EQ((*printed)["size"], Value(Value::Array{100, 100}));
}

TEST_F(ScenarioRunnerTest, ShotNamesGoUnderTheShotsFolderUnlessAbsolute) {
    EXPECT_EQ(runner_->shotPath("a.png"), scratch_.file("shots") + "/a.png");
    EXPECT_EQ(runner_->shotPath("sub/a.png"), scratch_.file("shots") + "/sub/a.png");
    EXPECT_EQ(runner_->shotPath("/tmp/a.png"), "/tmp/a.png");
    ScenarioRunner here({"", &out_, &err_});
    // With an empty shots folder the name is used as given. Joining it with a slash would turn it
    // into a path from the root.
    EXPECT_EQ(here.shotPath("a.png"), "a.png");
}

// ---- The dump ----

TEST_F(ScenarioRunnerTest, NodesListEveryNamedNodeOnceFirstInTreeOrder) {
    // Two nested nodes share a name to show which one wins. A parent comes before its children in
    // tree order, so the entry must hold the outer position, 1,1.
    engine::Node* outer = engine::Node::create();
    outer->setName("box");
    outer->setPosition(1, 1);
    engine::Node* inner = engine::Node::create();
    inner->setName("box");
    inner->setPosition(2, 2);
    outer->addChild(inner);
    engine::Node* hidden = engine::Node::create();
    hidden->setName("lid");
    hidden->setVisible(false);
    // Just off a whole number on purpose: the dump rounds it, so the comparison with -90 below is
    // exact.
    hidden->setRotation(-90.00001f);
    scene_->addChild(outer);
    scene_->addChild(hidden);
    scene_->addChild(engine::Node::create());  // unnamed: not listed
    Value nodes = StateDump::namedNodes(scene_);
    // Two entries remain from the five nodes in the tree: the inner "box" is a repeat, and the
    // scene and the last child have no name.
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes["box"]["pos"], Value(Value::Array{1, 1}));
    // Hidden nodes are listed too, with their visibility as a field, so a script can check that
    // something is not shown.
    EXPECT_EQ(nodes["lid"]["visible"], Value(false));
    EXPECT_EQ(nodes["lid"]["rotation"], Value(-90));
    EXPECT_EQ(nodes["lid"]["touch"], Value(false));
}

TEST_F(ScenarioRunnerTest, BlockedMeansAFullScreenSwallowerTakesTheCentre) {
    EXPECT_FALSE(StateDump::isBlocked());
    addButton("small", {320, 568});  // swallows at the centre, but covers a small box only
    EXPECT_FALSE(StateDump::isBlocked());

    engine::Layer* curtain = engine::Layer::create();
    curtain->setContentSize({2000, 2000});
    curtain->setPosition(-500, 0);
    // The small button also swallows touches at the centre, so the curtain is lifted above it to
    // be the one that receives the touch first.
    curtain->setGlobalZOrder(1000);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    curtain->addTouchListener(listener);
    scene_->addChild(curtain);
    EXPECT_FALSE(StateDump::isBlocked()) << "a listener that does not swallow blocks nothing";
    // The swallow flag is the one thing changed since the last check, so it alone accounts for the
    // new answer.
    listener->setSwallowTouches(true);
    EXPECT_TRUE(StateDump::isBlocked());
    // Hiding the layer is enough to unblock the screen, although its listener stays attached and
    // still swallows.
    curtain->setVisible(false);
    EXPECT_FALSE(StateDump::isBlocked());
}

}  // namespace
