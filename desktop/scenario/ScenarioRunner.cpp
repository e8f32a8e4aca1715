/*
 * Plays a parsed script against the live engine, one line at a time. run passes each line to
 * execute, which picks a handler by the command word; a non-empty string coming back is a script
 * error and ends the run. Handlers reach the engine through its singletons: touches and keys go
 * straight to the dispatchers, text to the open edit box, while the runner's own frames all go
 * through step. What carries over from line to line is the touch (down or not, and its last
 * point), the expect counters, the state dump and the offscreen renderer.
 */
#include "desktop/scenario/ScenarioRunner.h"

#include <cmath>
#include <filesystem>
#include <iostream>

#include "desktop/scenario/NodePath.h"
#include "engine/core/Director.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Inspector.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

namespace desktop {
namespace {

using engine::Value;

// A script that waits longer than this is far more likely a typo than a story.
constexpr long long kMaxFrames = 60LL * 3600;

// An unclosed quote gives an empty list here, so callers that check the word count refuse it with
// their own usage message and do not look at the reason.
std::vector<std::string> wordsOf(const std::string& rest, std::string* reason) {
    auto words = Script::splitWords(rest, reason);
    return words ? *words : std::vector<std::string>{};
}

std::string inQuotes(const std::string& word) { return "'" + word + "'"; }

}  // namespace

ScenarioRunner::ScenarioRunner(Options options) : options_(std::move(options)) {
    // Filled in once here, so the rest of the class uses both streams without a null check.
    if (!options_.out) options_.out = &std::cout;
    if (!options_.err) options_.err = &std::cerr;
}

// Defined here because the header only forward-declares SdlRenderer, and destroying the unique_ptr
// needs the complete type.
ScenarioRunner::~ScenarioRunner() = default;

// A script error wins over failed expects: the run returns kScriptError at once, even when earlier
// expects had already failed. A script with no lines passes.
int ScenarioRunner::run(const Script& script) {
    for (const ScriptLine& line : script.lines()) {
        std::string reason = execute(line);
        if (!reason.empty()) {
            *options_.err << "line " << line.number << ": " << reason << std::endl;
            return kScriptError;
        }
    }
    if (failed_ > 0) {
        *options_.err << failed_ << " of " << expects_ << " expects failed" << std::endl;
        return kExpectFailed;
    }
    return kPassed;
}

std::string ScenarioRunner::execute(const ScriptLine& line) {
    using Handler = std::string (ScenarioRunner::*)(const ScriptLine&);
    // Words that share a handler are told apart inside it by line.command. The table is searched
    // before the inspector's commands, so a game command named like one of these words is not
    // reached from a script.
    static const std::pair<const char*, Handler> kCommands[] = {
        {"wait", &ScenarioRunner::waitCommand},         {"frames", &ScenarioRunner::framesCommand},
        {"tap", &ScenarioRunner::touchCommand},         {"down", &ScenarioRunner::touchCommand},
        {"move", &ScenarioRunner::touchCommand},        {"up", &ScenarioRunner::touchCommand},
        {"cancel", &ScenarioRunner::touchCommand},      {"swipe", &ScenarioRunner::swipeCommand},
        {"type", &ScenarioRunner::typeCommand},         {"background", &ScenarioRunner::lifecycleCommand},
        {"foreground", &ScenarioRunner::lifecycleCommand}, {"dump", &ScenarioRunner::dumpCommand},
        {"node", &ScenarioRunner::nodeCommand},         {"shot", &ScenarioRunner::shotCommand},
        {"expect", &ScenarioRunner::expectCommand},     {"echo", &ScenarioRunner::echoCommand},
        {"key", &ScenarioRunner::keyCommand},
    };
    for (const auto& [name, handler] : kCommands) {
        if (line.command == name) return (this->*handler)(line);
    }
    return inspectorCommand(line);
}

// The clock moves by the same kFrameSeconds whatever the real time taken. A count of 0 runs
// nothing, so "wait 0" and "frames 0" are valid and do nothing.
void ScenarioRunner::step(long long frames) {
    auto& director = engine::Director::instance();
    auto& textures = engine::TextureCache::instance();
    for (long long i = 0; i < frames; ++i) {
        // A picture asked for in the background arrives exactly one frame later, however fast the
        // decoder thread runs, so that a script's dumps are the same from run to run.
        textures.waitForAsync();
        director.mainLoop(kFrameSeconds);
    }
}

void ScenarioRunner::print(const std::string& text) { *options_.out << text << std::endl; }

std::string ScenarioRunner::waitCommand(const ScriptLine& line) {
    std::string reason;
    auto words = wordsOf(line.rest, &reason);
    auto seconds = words.size() == 1 ? Script::parseNumber(words[0]) : std::nullopt;
    if (!seconds || *seconds < 0) return "wait: expected a number of seconds (wait S), got " + inQuotes(line.rest);
    // Compared before rounding: a number too big for the frame count would wrap round.
    if (*seconds / kFrameSeconds > kMaxFrames + 0.5) {
        // kMaxFrames is 216000, so the message says 3600 seconds. The extra half frame in the test
        // matches the rounding below: whatever passes rounds to the limit at most.
        return "wait: at most " + std::to_string(kMaxFrames / 60) + " seconds at a time";
    }
    // Rounded, not cut off: kFrameSeconds is a float slightly above 1/60, so "wait 1" divides to
    // about 59.999997 and truncation would run 59 frames instead of 60.
    long long frames = std::llround(*seconds / kFrameSeconds);
    step(frames);
    return "";
}

std::string ScenarioRunner::framesCommand(const ScriptLine& line) {
    std::string reason;
    auto words = wordsOf(line.rest, &reason);
    auto frames = words.size() == 1 ? Script::parseInteger(words[0]) : std::nullopt;
    if (!frames || *frames < 0) return "frames: expected a whole number of frames (frames N), got " + inQuotes(line.rest);
    if (*frames > kMaxFrames) return "frames: at most " + std::to_string(kMaxFrames) + " frames at a time";
    step(*frames);
    return "";
}

// Two words are coordinates, one word is a PATH, so a node name containing blanks has to be quoted
// to stay one word. The point is written only on success, and the reason comes back without the
// command's name, which the caller puts in front.
std::string ScenarioRunner::pointFrom(const std::vector<std::string>& words, engine::Vec2* point) const {
    if (words.size() == 2) {
        auto x = Script::parseNumber(words[0]);
        auto y = Script::parseNumber(words[1]);
        if (!x || !y) return "expected X Y in design points or a PATH";
        *point = {static_cast<float>(*x), static_cast<float>(*y)};
        return "";
    }
    if (words.size() != 1) return "expected X Y in design points or a PATH";
    std::string reason;
    engine::Node* node = NodePath::resolve(engine::Director::instance().getRunningScene(), words[0], &reason);
    if (!node) return reason;
    *point = NodePath::centreOf(node);
    return "";
}

// Serves tap, down, move, up and cancel. All checks come before the first change, so a refused
// command leaves touchDown_, lastPoint_ and the dispatcher as they were.
std::string ScenarioRunner::touchCommand(const ScriptLine& line) {
    const std::string& phase = line.command;
    std::string reason;
    auto words = Script::splitWords(line.rest, &reason);
    if (!words) return phase + ": " + reason;
    if (phase == "cancel" && !words->empty()) return "cancel: takes no arguments";
    // The script has a single touch, so a new one may start only after the last has ended, and the
    // phases below need one that is down.
    if ((phase == "tap" || phase == "down") && touchDown_) {
        return phase + ": a touch is already down (end it with up or cancel first)";
    }
    if ((phase == "move" || phase == "up" || phase == "cancel") && !touchDown_) {
        return phase + ": no touch is down (start one with down)";
    }
    // cancel and a bare "up" keep this point, so "down 10 20", "move 30 40", "up" ends at (30,
    // 40). The other phases must name a point; without words pointFrom refuses them.
    engine::Vec2 point = lastPoint_;
    if (phase != "cancel" && !(phase == "up" && words->empty())) {
        reason = pointFrom(*words, &point);
        if (!reason.empty()) return phase + ": " + reason;
    }
    auto& touches = engine::Director::instance().getTouchDispatcher();
    lastPoint_ = point;
    // Began and ended in one go, so touchDown_ stays false and the next line may start another
    // touch.
    if (phase == "tap") {
        touches.touchBegan(point);
        touches.touchEnded(point);
    } else if (phase == "down") {
        touches.touchBegan(point);
        touchDown_ = true;
    } else if (phase == "move") {
        touches.touchMoved(point);
    } else if (phase == "up") {
        touches.touchEnded(point);
        touchDown_ = false;
    } else {
        touches.touchCancelled();
        touchDown_ = false;
    }
    return "";
}

// Plays a whole touch within one command, running its own frames. touchDown_ is never set, because
// the touch has ended by the time the next line is read.
std::string ScenarioRunner::swipeCommand(const ScriptLine& line) {
    std::string reason;
    auto words = wordsOf(line.rest, &reason);
    std::vector<double> numbers;
    // Stopping at the first word that is no number leaves the two lists different in length, which
    // the check below reports along with a wrong count or a negative duration.
    for (const auto& word : words) {
        auto n = Script::parseNumber(word);
        if (!n) break;
        numbers.push_back(*n);
    }
    if (numbers.size() != words.size() || (numbers.size() != 4 && numbers.size() != 5) ||
        (numbers.size() == 5 && numbers[4] < 0)) {
        return "swipe: expected X1 Y1 X2 Y2 [S], got " + inQuotes(line.rest);
    }
    if (touchDown_) return "swipe: a touch is already down (end it with up or cancel first)";
    // Without a duration the swipe takes 0.2 seconds, which rounds to 12 frames.
    double seconds = numbers.size() == 5 ? numbers[4] : 0.2;
    if (seconds / kFrameSeconds > kMaxFrames + 0.5) {
        return "swipe: at most " + std::to_string(kMaxFrames / 60) + " seconds";
    }
    // At least one frame, so a duration of 0 still gives a frame and a move between the start and
    // the end.
    long long frames = std::max(1LL, std::llround(seconds / kFrameSeconds));
    engine::Vec2 from(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
    engine::Vec2 to(static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
    auto& touches = engine::Director::instance().getTouchDispatcher();
    touches.touchBegan(from);
    // Each frame runs first and the move follows it. "swipe 0 0 120 0 0.1" takes 6 frames, with
    // moves to about x 20, 40, 60, 80 and 100, then 120. The last move uses the end point itself,
    // so no rounding creeps in, and the touch ends there with no frame between.
    for (long long i = 1; i <= frames; ++i) {
        step(1);
        float t = static_cast<float>(i) / static_cast<float>(frames);
        touches.touchMoved(i == frames ? to : from + (to - from) * t);
    }
    touches.touchEnded(to);
    lastPoint_ = to;
    return "";
}

// The text is inserted and editing ended in the same command, with no frame between them. The
// active box is looked up on each call, so the script must have opened one beforehand.
std::string ScenarioRunner::typeCommand(const ScriptLine& line) {
    auto text = Script::textArgument(line.rest);
    if (!text) return "type: " + inQuotes(line.rest) + " is not a valid JSON string";
    engine::EditBox* box = engine::EditBox::getActive();
    if (!box) return "type: no edit box is open (tap one first)";
    box->insertText(*text);
    box->endEditing();
    return "";
}

// The whole argument text has to be the key's name; blanks around it are already gone. The press
// is refused while a script touch is down or an edit box is open, and no frame runs afterwards.
std::string ScenarioRunner::keyCommand(const ScriptLine& line) {
    auto key = engine::KeyDispatcher::fromName(line.rest);
    if (!key) return "key: expected back, left, right or confirm, got " + inQuotes(line.rest);
    if (touchDown_) return "key: a touch is down (end it with up or cancel first)";
    // In the window the keys of an open edit box are its own (TextEntry); a script types with `type`.
    if (engine::EditBox::getActive()) return "key: an edit box is open (its keys are the box's: use type)";
    engine::Director::instance().getKeyDispatcher().keyPressed(*key);
    return "";
}

std::string ScenarioRunner::lifecycleCommand(const ScriptLine& line) {
    if (!line.rest.empty()) return line.command + ": takes no arguments";
    engine::Application* app = engine::Application::instance();
    if (!app) return line.command + ": no application is running";
    // Only "background" and "foreground" are routed here, so the other branch is foreground. The
    // runner keeps no record of which state the application is in: each command makes its call,
    // even when repeated.
    if (line.command == "background") {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
    }
    return "";
}

std::string ScenarioRunner::dumpCommand(const ScriptLine& line) {
    if (!line.rest.empty()) return "dump: takes no arguments (use expect KEY JSON for one value)";
    print(state_.take().dump());
    return "";
}

std::string ScenarioRunner::nodeCommand(const ScriptLine& line) {
    std::string reason;
    auto words = wordsOf(line.rest, &reason);
    if (words.size() != 1) return "node: expected one PATH, got " + inQuotes(line.rest);
    engine::Node* node = NodePath::resolve(engine::Director::instance().getRunningScene(), words[0], &reason);
    if (!node) return "node: " + reason;
    Value out = Value::object();
    out.set("node", words[0]);
    // Held in a local: looping directly over nodeState(node).asObject() could destroy the
    // temporary value before the loop body reads it.
    const Value state = StateDump::nodeState(node);
    for (const auto& [key, value] : state.asObject()) out.set(key, value);
    engine::Vec2 centre = NodePath::centreOf(node);
    out.set("centre", Value(Value::Array{StateDump::number(centre.x), StateDump::number(centre.y)}));
    const engine::Size& size = node->getContentSize();
    out.set("size", Value(Value::Array{StateDump::number(size.width), StateDump::number(size.height)}));
    out.set("tag", node->getTag());
    print(out.dump());
    return "";
}

// With shotsDir "out", "a/b.png" becomes "out/a/b.png"; an absolute name, or any name when
// shotsDir is empty, is used as given.
std::string ScenarioRunner::shotPath(const std::string& name) const {
    std::filesystem::path path(name);
    if (path.is_absolute() || options_.shotsDir.empty()) return path.string();
    return (std::filesystem::path(options_.shotsDir) / path).string();
}

std::string ScenarioRunner::shotCommand(const ScriptLine& line) {
    auto name = Script::textArgument(line.rest);
    // Five characters is the shortest name with something before ".png". Testing the length first
    // also keeps size() - 4 from wrapping round on a short name. The ending is case-sensitive, so
    // "a.PNG" is refused.
    if (!name || name->size() < 5 || name->substr(name->size() - 4) != ".png") {
        return "shot: expected a file name ending in .png, got " + inQuotes(line.rest);
    }
    std::string path = shotPath(*name);
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The error code keeps this from throwing on a file system error; the code is not examined,
    // and the command's result rests on the save below.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    auto& director = engine::Director::instance();
    if (!shots_) {
        // Made at the first shot only: runs that take none never start a renderer.
        engine::Size frame = director.getFrameSize();
        // Falls back to the design size when the director has no frame size yet. The renderer is
        // kept for later shots, so the size chosen at the first one holds for the whole run.
        if (frame.width <= 0 || frame.height <= 0) frame = director.getDesignSize();
        shots_ = engine::SdlRenderer::createOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
        if (!shots_) return "shot: the offscreen renderer could not be created";
    }
    // The director is lent the offscreen renderer for one draw and gets its own back before the
    // save is checked, so a failed save cannot leave the wrong one in place. Drawing directly
    // instead of through step keeps a shot from advancing the script's clock.
    engine::Renderer* previous = director.getRenderer();
    director.setRenderer(shots_.get());
    director.drawFrame();
    director.setRenderer(previous);
    if (!shots_->saveScreenshot(path)) return "shot: could not write " + inQuotes(path);
    return "";
}

std::string ScenarioRunner::expectCommand(const ScriptLine& line) {
    // The key ends at the first blank and everything after it is the JSON, which may hold blanks
    // itself: "expect a.b [1, 2]" compares the key a.b with [1, 2].
    size_t split = line.rest.find_first_of(" \t");
    if (split == std::string::npos) return "expect: expected KEY JSON, got " + inQuotes(line.rest);
    std::string key = line.rest.substr(0, split);
    // There is something to find here: the text has no blanks at its end, so a blank inside it is
    // followed by another character.
    std::string json = line.rest.substr(line.rest.find_first_not_of(" \t", split));
    std::string reason;
    auto expected = Value::parse(json, &reason);
    if (!expected) return "expect " + key + ": " + inQuotes(json) + " is not JSON (" + reason + ")";
    // Counted only once the JSON has parsed, so the total in the closing message covers expects
    // that were really compared.
    ++expects_;
    // This local must outlive the comparison and the message below, since actual is a pointer
    // obtained from it.
    Value dump = state_.peek();
    const Value* actual = dump.path(key);
    // An absent key reads as null, so "expect nodes.x null" says that no node x is listed.
    if (actual ? *actual == *expected : expected->isNull()) return "";
    // The failure is only counted and printed. Returning a reason instead would make run treat it
    // as a script error and stop.
    ++failed_;
    *options_.err << "line " << line.number << ": expect " << key << ": expected " << expected->dump() << ", got "
                  << (actual ? actual->dump() : std::string("nothing (no such key)")) << std::endl;
    return "";
}

// Prints the text as written, so quotes and escapes in it are not decoded.
std::string ScenarioRunner::echoCommand(const ScriptLine& line) {
    print(line.rest);
    return "";
}

// The last resort for a word not in the table. The name is looked up before the arguments are
// split, so an unknown command is reported as such even when its quotes are broken. The command's
// returned string is passed on unchanged, so a non-empty one stops the script.
std::string ScenarioRunner::inspectorCommand(const ScriptLine& line) {
    const engine::Inspector::Command* command = engine::Inspector::findCommand(line.command);
    if (!command) return "unknown command " + inQuotes(line.command);
    std::string reason;
    auto words = Script::splitWords(line.rest, &reason);
    if (!words) return line.command + ": " + reason;
    return (*command)(*words);
}

}  // namespace desktop
