/*
 * Re-encodes text one character at a time: decodeOne turns bytes into a code point or kInvalid,
 * the caller swaps kInvalid for U+FFFD and counts it, and an append function writes the code point
 * in the target form. Surrogates are handled on the modified side only: appendModified splits a
 * character beyond U+FFFF into a pair, and fromModifiedUtf8 joins the pair again.
 */
#include "engine/bridge/JavaText.h"

namespace engine {
namespace {

// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Reads one encoded character at `at` and moves past it; on a broken sequence moves one byte and gives
// kInvalid. `modified` also lets through what modified UTF-8 has and UTF-8 forbids: C0 80 and surrogates.
char32_t decodeOne(const unsigned char* s, size_t size, size_t& at, bool modified) {
    unsigned char lead = s[at];
    size_t length;
    char32_t c;
    char32_t least;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kInvalid;
    }
    // Callers pass at below size, so the subtraction cannot wrap. The check keeps the loop below
    // inside the buffer.
    if (size - at < length) {
        ++at;
        return kInvalid;
    }
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(s[at + i])) {
            // Only the lead byte is skipped, so good text after a cut sequence survives: E2 41 42
            // gives kInvalid, then A and B.
            ++at;
            return kInvalid;
        }
        c = (c << 6) | (s[at + i] & 0x3F);
    }
    bool encodedNul = modified && length == 2 && c == 0;
    // The least value rejects overlong forms: C1 81 decodes to 0x41, which is below 0x80. C0 80
    // would fail the same test without its exception.
    if ((c < least && !encodedNul) || c > 0x10FFFF || (isSurrogate(c) && !modified)) {
        ++at;
        return kInvalid;
    }
    at += length;
    return c;
}

void appendThreeBytes(std::string& out, char32_t c) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        appendThreeBytes(out, c);
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendModified(std::string& out, char32_t c) {
    if (c == 0) {
        out += static_cast<char>(0xC0);
        out += static_cast<char>(0x80);
    } else if (c < 0x10000) {
        appendUtf8(out, c);
    } else {
        // For U+1F600 the offset is 0xF600, which gives D83D and DE00, written as ED A0 BD ED B8
        // 80.
        char32_t offset = c - 0x10000;
        appendThreeBytes(out, 0xD800 + (offset >> 10));
        appendThreeBytes(out, 0xDC00 + (offset & 0x3FF));
    }
}

}  // namespace

std::string JavaText::toModifiedUtf8(const std::string& utf8, int* repaired) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 4);
    int broken = 0;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = decodeOne(s, utf8.size(), at, false);
        // The count goes by failed decodes, each one byte long: a text ending in the cut sequence
        // E2 82 adds two replacements.
        if (c == kInvalid) {
            ++broken;
            c = kReplacement;
        }
        appendModified(out, c);
    }
    if (repaired) *repaired = broken;
    return out;
}

std::string JavaText::fromModifiedUtf8(const char* text, size_t size, int* repaired) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    std::string out;
    out.reserve(size);
    int broken = 0;
    for (size_t at = 0; at < size;) {
        char32_t c = decodeOne(s, size, at, true);
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Looks ahead with a copy of the position, so nothing more is consumed unless a low
            // surrogate really follows.
            size_t next = at;
            char32_t low = next < size ? decodeOne(s, size, next, true) : kInvalid;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at = next;
            } else {
                c = kInvalid;  // a high surrogate alone; what follows is read on its own
            }
        } else if (isSurrogate(c)) {
            c = kInvalid;  // a low surrogate alone
        }
        if (c == kInvalid) {
            ++broken;
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    if (repaired) *repaired = broken;
    return out;
}

}  // namespace engine
