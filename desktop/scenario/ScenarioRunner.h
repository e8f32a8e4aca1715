// ScenarioRunner: executes a scenario script against the running engine, frame by frame on a virtual
// clock of exactly 1/60 s per frame, and reports 0 (every expect held), 1 (an expect failed) or 2 (a
// script error: unknown command, bad arguments, a path not found).
// Needs: Director, TouchDispatcher, KeyDispatcher, Application, EditBox, Inspector (the game's commands), StateDump,
// NodePath, SdlRenderer (offscreen, created at the first shot only).
//
// Touch commands act between two frames and run no frame themselves: `tap` goes down and up at once,
// so an `expect` right after it sees what the handlers did at once, and the actions they started step
// from the next frame on. A failed expect is reported and the script goes on; the run then ends with 1.
// A script error stops the script at once with 2. The language is described in docs/scenarios.md.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "desktop/scenario/Script.h"
#include "desktop/scenario/StateDump.h"
#include "engine/base/Geometry.h"

namespace engine {
class SdlRenderer;
}

namespace desktop {

enum ExitCode { kPassed = 0, kExpectFailed = 1, kScriptError = 2 };

class ScenarioRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    struct Options {
        std::string shotsDir;           // where relative shot names go ("" = the current folder)
        std::ostream* out = nullptr;    // dump, node and echo lines (default: standard output)
        std::ostream* err = nullptr;    // failures and errors (default: standard error)
    };

    explicit ScenarioRunner(Options options);
    ~ScenarioRunner();

    int run(const Script& script);                  // runs every line; the exit code
    StateDump& state() { return state_; }           // hosts record message boxes here
    int failedExpects() const { return failed_; }

    // Where a shot named `name` is written.
    std::string shotPath(const std::string& name) const;

private:
    // A command returns "" when it went well, or the reason it could not run (a script error).
    std::string execute(const ScriptLine& line);
    std::string waitCommand(const ScriptLine& line);
    std::string framesCommand(const ScriptLine& line);
    std::string touchCommand(const ScriptLine& line);
    std::string swipeCommand(const ScriptLine& line);
    std::string typeCommand(const ScriptLine& line);
    std::string lifecycleCommand(const ScriptLine& line);
    std::string keyCommand(const ScriptLine& line);
    std::string dumpCommand(const ScriptLine& line);
    std::string nodeCommand(const ScriptLine& line);
    std::string shotCommand(const ScriptLine& line);
    std::string expectCommand(const ScriptLine& line);
    std::string echoCommand(const ScriptLine& line);
    std::string inspectorCommand(const ScriptLine& line);

    // A point from "X Y" or a PATH; "" when it was found, else the reason.
    std::string pointFrom(const std::vector<std::string>& words, engine::Vec2* point) const;
    void step(long long frames);
    void print(const std::string& text);

    Options options_;
    StateDump state_;
    std::unique_ptr<engine::SdlRenderer> shots_;
    bool touchDown_ = false;            // a script's down not yet ended by up or cancel
    engine::Vec2 lastPoint_;            // where the script's touch last was
    int failed_ = 0;
    int expects_ = 0;
};

}  // namespace desktop
