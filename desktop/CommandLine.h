// CommandLine: the options of candy-forest and their help text.
// Needs: nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    enum class Mode { Window, Script, Demo, Help };
    Mode mode = Mode::Window;
    std::string script;         // --script: a file, or "-" for standard input
    std::string resDir;         // --res-dir: the folder that holds res/ ("" = found from the executable's place)
    std::string dataDir;        // --data-dir: writable data ("" = the per-user folder; a fresh one for --demo)
    std::string shotsDir;       // --shots: where relative shot names go
    std::optional<uint32_t> seed;   // --seed (headless default 1; the window seeds from the clock)
    std::string language;       // --language: a language code that overrides the system's
    bool placeholder = false;   // --placeholder: the engine's placeholder application instead of the game
};

class CommandLine {
public:
    // The options of `args` (without the program name), or null with the reason in `error`.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args, std::string* error);
    static std::string usage();
};

}  // namespace desktop
