// Orlun::Common: the string helpers of the tables and of the rest of the game: split, join, replace,
// number to text and text to number, and the UTF-8 check of a saved text.
// Needs: the standard library only.
#pragma once

#include <string>
#include <vector>

namespace Orlun {
namespace Common {

// The parts between occurrences of `delimiter`, left to right; at least one part, empty parts kept.
// An empty delimiter gives the whole text as the one part.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);

// The entries with `separator` between them, none after the last.
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);

// Every occurrence of `from` replaced by `to`; an inserted `to` is never rescanned. An empty `from`
// changes nothing.
std::string replaceString(const std::string& text, const std::string& from, const std::string& to);

// The value as a default-formatted output string stream writes it (int, long, float, char, unsigned int).
template <class T>
std::string to_string(T value);

// The leading decimal integer, as "%d" reads it (leading white space, an optional sign); 0 when the text
// does not start with a number; clamped to the int range.
int stoi(const std::string& text);

// True when the text is well-formed UTF-8 (no stray continuation byte, no cut or overlong sequence, no
// surrogate, nothing above U+10FFFF).
bool isUtf8(const std::string& text);

}  // namespace Common
}  // namespace Orlun
