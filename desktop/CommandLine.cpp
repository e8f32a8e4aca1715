/*
 * Turns the program's words into a HostOptions in one pass from left to right. Flags set a field
 * at once, while an option with a value picks a target string that shared code below then fills.
 * The mode is settled after the loop, so the order of the options does not matter to it. A failure
 * writes the reason to the caller's string and gives no options.
 */
#include "desktop/CommandLine.h"

#include "desktop/scenario/Script.h"

namespace desktop {

// `error` is written on failure alone and must not be null. An option given twice keeps its last
// value.
std::optional<HostOptions> CommandLine::parse(const std::vector<std::string>& args, std::string* error) {
    HostOptions options;
    bool script = false, demo = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help wins at once: words after it are not checked, and neither is the clash of
            // --script with --demo. A bad word before it still fails first.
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
        // An empty value is refused because "" in these fields means "use the default". The next
        // word is otherwise taken as it stands, so "--script --demo" names a file called "--demo",
        // and "-" passes.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            *error = arg + " needs a value";
            return std::nullopt;
        }
        *target = args[++i];
        // The seed goes through a local string because its field is a number. Checking the range
        // before the cast makes 4294967296 an error; the cast would wrap it to 0.
        if (target == &seedWord) {
            auto seed = Script::parseInteger(seedWord);
            if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL) {
                *error = "--seed needs a whole number from 0 to 4294967295, got '" + seedWord + "'";
                return std::nullopt;
            }
            options.seed = static_cast<uint32_t>(*seed);
        }
    }
    if (script && demo) {
        *error = "--script and --demo cannot be used together";
        return std::nullopt;
    }
    if (script) options.mode = HostOptions::Mode::Script;
    if (demo) options.mode = HostOptions::Mode::Demo;
    return options;
}

std::string CommandLine::usage() {
    return R"(Candy Forest, a room-escape game.

Usage:
  candy-forest [options]                 play in a window
  candy-forest --script FILE [options]   run a scenario script headless (FILE "-" reads standard input)
  candy-forest --demo [options]          run the built-in demo headless and take screenshots
  candy-forest --help                    show this text

Options:
  --res-dir DIR    the folder that holds res/ (default: the executable's folder)
  --data-dir DIR   writable data: tables and settings (default: the per-user data folder;
                   --demo: a fresh folder under the system temp folder). A fresh folder is a first start.
  --seed N         seed of the random generator (headless default 1)
  --shots DIR      where shots with relative names go (--script default: the current folder;
                   --demo default: a folder under the system temp folder)
  --language CODE  play in that language (en, ja, zh, ...) instead of the system's
  --placeholder    run the engine's placeholder application instead of the game

Headless runs exit with 0 when every expect held, 1 when one failed, 2 for a script error.
The script language is described in docs/scenarios.md.
)";
}

}  // namespace desktop
