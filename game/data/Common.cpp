/*
 * Stateless text helpers that keep nothing between calls and report bad input through their result
 * rather than by throwing an error of their own. Splitting and joining mirror each other, which
 * lets table text be taken apart and rebuilt with the same separator. The number parser and the
 * UTF-8 check walk the bytes themselves, so their results do not depend on a caller having tidied
 * the text first.
 */
#include "game/data/Common.h"

#include <cctype>
#include <climits>
#include <sstream>

namespace Orlun {
namespace Common {

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter) {
    if (delimiter.empty()) return {text};
    std::vector<std::string> parts;
    size_t start = 0;
    // The search resumes after the whole delimiter, so matches never overlap: "a,,b" at "," gives
    // "a", "" and "b".
    for (size_t found = text.find(delimiter); found != std::string::npos;
         found = text.find(delimiter, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    // The tail is added even when empty, so "a," gives two parts and an empty text gives one empty
    // part.
    parts.push_back(text.substr(start));
    return parts;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += list[i];
    }
    return joined;
}

std::string replaceString(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

template <class T>
std::string to_string(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The template body is visible only here, so a type used elsewhere needs its own line in this list
// or the program will not link.
template std::string to_string<int>(int);
template std::string to_string<long>(long);
template std::string to_string<float>(float);
template std::string to_string<char>(char);
template std::string to_string<unsigned int>(unsigned int);

int stoi(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // One past INT_MAX is let through because "-2147483648" needs that magnitude. Stopping at
        // the first larger value also keeps the long long from overflowing on a long run of
        // digits.
        if (value > static_cast<long long>(INT_MAX) + 1) break;     // already out of range: clamp below
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead < 0xC2 || lead > 0xF4 || i + length > n) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        }
        // Every sequence that gets here has at least two bytes, all inside the text. ED A0 80, for
        // example, has valid continuation bytes but encodes U+D800, so only the second byte gives
        // it away.
        unsigned char second = bytes[i + 1];
        if (lead == 0xE0 && second < 0xA0) return false;    // overlong
        if (lead == 0xED && second > 0x9F) return false;    // surrogate
        if (lead == 0xF0 && second < 0x90) return false;    // overlong
        if (lead == 0xF4 && second > 0x8F) return false;    // above U+10FFFF
        i += length;
    }
    return true;
}

}  // namespace Common
}  // namespace Orlun
