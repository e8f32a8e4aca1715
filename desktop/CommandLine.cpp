/*
 * Turns the program's argument words into a HostOptions in one left-to-right pass, and holds the
 * help text. Plain flags take effect as they are met. Options with a value share one path: a
 * pointer to the destination string is chosen first, then the next word is stored through it. The
 * mode is settled only after the loop, once it is known which of the modes were asked for.
 */
#include "desktop/CommandLine.h"

#include "desktop/scenario/Script.h"

namespace desktop {

// `error` is written only when the result is null, and without a null check, so callers must pass
// a valid pointer. A repeated option keeps its last value.
std::optional<HostOptions> CommandLine::parse(const std::vector<std::string>& args, std::string* error) {
    HostOptions options;
    bool script = false, demo = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once, so later words go unchecked: "--help --bogus" gives Help, while
        // "--bogus --help" fails on the first word.
        if (arg == "--help" || arg == "-h") {
            options.mode = HostOptions::Mode::Help;
            return options;
        }
        if (arg == "--demo") {
            demo = true;
            continue;
        }
        if (arg == "--placeholder") {
            options.placeholder = true;
            continue;
        }
        std::string* target = nullptr;
        // Holds the seed's text until it is parsed, since options.seed is a number and `target`
        // needs a string.
        std::string seedWord;
        if (arg == "--script") {
            target = &options.script;
            script = true;
        } else if (arg == "--res-dir") {
            target = &options.resDir;
        } else if (arg == "--data-dir") {
            target = &options.dataDir;
        } else if (arg == "--shots") {
            target = &options.shotsDir;
        } else if (arg == "--language") {
            target = &options.language;
        } else if (arg == "--seed") {
            target = &seedWord;
        } else {
            *error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
        // An empty value counts as missing, but one that looks like an option is accepted:
        // "--shots --demo" stores "--demo" as the folder and does not select the demo.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        *target = args[++i];
        if (target == &seedWord) {
            auto seed = Script::parseInteger(seedWord);
            // The range is checked before the narrowing cast, which would turn 4294967296 into 0.
            if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL) {
                *error = "--seed needs a whole number from 0 to 4294967295, got '" + seedWord + "'";
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(*seed);
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (script && demo) {
        *error = "--script and --demo cannot be used together";
        return std::nullopt;
    }
    // With neither option given, the mode stays at its default, Window.
    if (script) options.mode = HostOptions::Mode::Script;
    if (demo) options.mode = HostOptions::Mode::Demo;
    return options;
}

// The raw string is returned exactly as typed, line breaks included. Nothing ties it to parse(),
// so a changed option must be edited in both.
std::string CommandLine::usage() {
    return R"(Candy Forest, a room-escape game.

Usage:
  candy-forest [options]                 play in a window
  candy-forest --script FILE [options]   run a scenario script headless (FILE "-" reads standard input)
  candy-forest --demo [options]          run the built-in demo headless and take screenshots
  candy-forest --help                    show this text

Options:
  --res-dir DIR    the folder that holds res/ (default: found from the program's own location)
  --data-dir DIR   writable data: tables and settings. Default for the window: the per-user data
                   folder; for --script and --demo: a fresh folder under the system temp folder,
                   removed afterwards (a script never touches the player's progress). A fresh
                   folder is a first start.
  --seed N         seed of the random generator (headless default 1)
  --shots DIR      where shots with relative names go (--script default: the current folder;
                   --demo default: a folder under the system temp folder)
  --language CODE  the device language the game reports to its host (en, ja, zh, ...), in place
                   of the system's; the game's own texts are Chinese whatever it is
  --placeholder    run the engine's placeholder application instead of the game

Keys in the window:
  mouse                  the finger: click to tap, drag to swipe
  Escape, Backspace      back: the footer's back, else close the close-up, menu, settings, hint or
                         memo pad on top (in the memo's note, Escape ends typing)
  Left, Right            turn in the room when the arrows show
  Enter, Space           press the only button of a notice
  F11                    full screen on and off
  F12                    save a screenshot into the pictures folder (its path is logged)
  Ctrl+Q                 quit (as closing the window: progress is saved)

Headless runs exit with 0 when every expect held, 1 when one failed, 2 for a script error.
The script language is described in docs/scenarios.md.
)";
}

}  // namespace desktop
