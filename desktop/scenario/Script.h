// Script: a scenario script read into numbered lines, each a command word and the text after it.
// Comment lines (# ...) and blank lines are dropped; the argument text is interpreted by the command.
// Needs: nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// One command of a script.
struct ScriptLine {
    int number = 0;         // 1-based line number in the script text
    std::string command;    // the first word
    std::string rest;       // everything after it, blanks at both ends removed
};

class Script {
public:
    // Reads a whole script (LF or CRLF line ends, an optional UTF-8 byte-order mark).
    static Script parse(const std::string& text);
    const std::vector<ScriptLine>& lines() const { return lines_; }

    // Splits an argument text into words at blanks. A word in double quotes keeps its blanks; inside
    // quotes \" and \\ stand for " and \. Null (with the reason) for an unclosed quote.
    static std::optional<std::vector<std::string>> splitWords(const std::string& text, std::string* error);

    // A text argument: the text itself, or, when it is written as a JSON string ("..."), the decoded
    // string, so leading and trailing blanks and escapes can be given. Null for a broken JSON string.
    static std::optional<std::string> textArgument(const std::string& rest);

    // Strict number words: the whole word must be the number.
    static std::optional<double> parseNumber(const std::string& word);
    static std::optional<long long> parseInteger(const std::string& word);

private:
    std::vector<ScriptLine> lines_;
};

}  // namespace desktop
