// Fuzz target: the scenario-script reader (desktop/scenario/Script) on any bytes: the lines, their
// words, text arguments and number words, as the runner reads each command's arguments. In memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "desktop/scenario/Script.h"
#include "engine/base/Value.h"

using desktop::Script;

namespace {

// As the runner reads `expect KEY JSON`: the key is a path into the dump, the rest a JSON value.
void readExpect(const std::string& rest) {
    size_t split = rest.find_first_of(" \t");
    if (split == std::string::npos) return;
    std::string error;
    engine::Value::parse(rest.substr(rest.find_first_not_of(" \t", split)), &error);
    engine::Value::object().path(rest.substr(0, split));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Script script = Script::parse(text);
    int previous = 0;
    for (const desktop::ScriptLine& line : script.lines()) {
        if (line.number <= previous) fuzz::fail("script line numbers do not increase");
        previous = line.number;
        if (line.command.empty()) fuzz::fail("a script line without a command word");
        std::string error;
        if (auto words = Script::splitWords(line.rest, &error)) {
            for (const std::string& word : *words) {
                Script::parseNumber(word);
                Script::parseInteger(word);
            }
        } else if (error.empty()) {
            fuzz::fail("splitWords refused a text without saying why");
        }
        Script::textArgument(line.rest);
        if (line.command == "expect") readExpect(line.rest);
    }
    fuzz::forgetLog();
    return 0;
}
