/*
 * Cuts script text into numbered command lines and offers the helpers that read a command's
 * argument text. parse() rejects nothing: it keeps any first word as the command and leaves the
 * rest uninterpreted. The helpers share no state and answer nullopt for malformed input, so the
 * caller decides how to report it.
 */
#include "desktop/scenario/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/Value.h"

namespace desktop {
namespace {

// '\r' counts as a blank, which is how trim() takes the CR off a CRLF line; '\n' is absent because
// parse() has already cut there.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

}  // namespace

Script Script::parse(const std::string& text) {
    Script script;
    size_t start = 0;
    // A byte-order mark would otherwise glue itself to the first command word.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    int number = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Counted before blank and comment lines are skipped, so a command below two comment lines
        // is still number 3.
        ++number;
        std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        size_t split = 0;
        while (split < line.size() && !isBlank(line[split])) ++split;
        script.lines_.push_back({number, line.substr(0, split), trim(line.substr(split))});
    }
    return script;
}

std::optional<std::vector<std::string>> Script::splitWords(const std::string& text, std::string* error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        std::string word;
        // A quote is special only at the start of a word: ab"c d" gives ab"c and d". The closing
        // quote ends the word, so "" yields an empty word.
        if (text[i] == '"') {
            size_t opened = i++;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays in the word as written.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
                word += c;
            }
            if (!closed) {
                if (error) *error = "unclosed quote at column " + std::to_string(opened + 1);
                return std::nullopt;
            }
        } else {
            while (i < text.size() && !isBlank(text[i])) word += text[i++];
        }
        words.push_back(word);
    }
    return words;
}

std::optional<std::string> Script::textArgument(const std::string& rest) {
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return rest;
    auto parsed = engine::Value::parse(rest);
    if (!parsed || !parsed->isString()) return std::nullopt;
    return parsed->asString();
}

std::optional<double> Script::parseNumber(const std::string& word) {
    if (word.empty() || isBlank(word[0])) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(word.c_str(), &end);
    // strtod accepts "inf" and "nan", hence the finite check; the end check turns down "12px".
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<long long> Script::parseInteger(const std::string& word) {
    if (word.empty() || isBlank(word[0])) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // With base 10 fixed, "010" is 10 and "0x10" fails because reading stops at the x.
    long long value = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || end != word.c_str() + word.size()) return std::nullopt;
    return value;
}

}  // namespace desktop
