#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Kinsoku: marks that must not open a line ...
bool mustNotStartLine(char32_t c) {
    static constexpr std::u32string_view marks =
        U",.;:!?)]}%\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\uFF09\u300D\u300F\u3011"
        U"\u3015\u3009\u300B\u201D\u2019\u309D\u309E\u30FD\u30FE\u3005\u3041\u3043\u3045\u3047\u3049"
        U"\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u2026";
    return marks.find(c) != std::u32string_view::npos;
}

// ... and marks that must not close one.
bool mustNotEndLine(char32_t c) {
    static constexpr std::u32string_view marks = U"([{\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u201C\u2018";
    return marks.find(c) != std::u32string_view::npos;
}

// The order of the tests matters: a space or a joining mark before the gap allows a break even
// where the line-start rules would forbid it. Otherwise a break needs a wide character on at least
// one side, so "ab" stays whole, while two ideographs may part.
bool canBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;          // spaces hang at the end of a line
    if (before == U' ') return true;
    if (before == U'-' || before == U'_' || before == U'/') return true;    // file names and compounds
    if (mustNotStartLine(after) || mustNotEndLine(before)) return false;
    return TextLayout::isWide(before) || TextLayout::isWide(after);
}

size_t trimmedEnd(std::u32string_view s, size_t start, size_t end) {
    while (end > start && s[end - 1] == U' ') --end;
    return end;
}

// The last position in text(start, end] where the line may wrap; 0 when there is none.
size_t lastBreak(std::u32string_view text, size_t start, size_t end) {
    for (size_t p = end; p > start; --p) {
        if (canBreakBetween(text[p - 1], text[p])) return p;
    }
    return 0;
}

// Wraps one paragraph. The line grows a character at a time; it is too wide once its width passes the
// wrap width, which the advances added up (and the measure's slack) rule out for most characters without
// measuring it. The widths measured of the line's beginnings are kept for its own width.
class ParagraphWrap {
public:
    ParagraphWrap(std::u32string_view paragraph, float wrapWidth, const TextLayout::Measure& measure)
        : text_(paragraph), wrap_(wrapWidth), measure_(measure), advances_(paragraph.size()) {
        if (measure.advances && !paragraph.empty()) measure.advances(paragraph, advances_.data());
    }

    void into(std::vector<TextLayout::Line>& lines) {
        for (size_t i = 0; i < text_.size(); ++i) {
            sum_ += advances_[i];
            while (i > start_ && text_[i] != U' ' && overflows(i)) {
                size_t p = lastBreak(text_, start_, i);
                if (p == 0) p = i;    // no soft break: cut the word before its last character
                emit(trimmedEnd(text_, start_, p), lines);
                start_ = p;           // a break never comes before a space: nothing to drop here
                sum_ = 0;
                for (size_t k = start_; k <= i; ++k) sum_ += advances_[k];
            }
        }
        emit(trimmedEnd(text_, start_, text_.size()), lines);
    }

private:
    // Whether text[start, i] is wider than the wrap width; i is not a space.
    bool overflows(size_t i) {
        if (measure_.advances && sum_ + measure_.slack <= wrap_) return false;
        return widthOf(i + 1) > wrap_;
    }

    float widthOf(size_t end) {
        for (const auto& [measuredEnd, width] : measured_) {
            if (measuredEnd == end) return width;
        }
        float width = measure_.width(text_.substr(start_, end - start_));
        measured_.emplace_back(end, width);
        return width;
    }

    void emit(size_t end, std::vector<TextLayout::Line>& lines) {
        float width = widthOf(end);
        lines.push_back({std::u32string(text_.substr(start_, end - start_)), width});
        measured_.clear();
    }

    std::u32string_view text_;
    float wrap_;
    const TextLayout::Measure& measure_;
    std::vector<float> advances_;
    size_t start_ = 0;      // the line is text[start, i]
    float sum_ = 0;         // the advances of text[start, i]
    std::vector<std::pair<size_t, float>> measured_;    // end -> width, of text[start, end)
};

}  // namespace

// Bad input never stops decoding: each malformed piece becomes one replacement character. Carriage
// returns are dropped, so "\r\n" ends up as a plain "\n" for breakLines.
std::u32string TextLayout::decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead, which is skipped alone.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. E4 BD A0
        // gives 4, then 0x13D, then 0x4F60.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra); ++j) {
            if (i + j >= utf8.size() || !isContinuation(static_cast<unsigned char>(utf8[i + j]))) break;
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
        }
        if (j <= static_cast<size_t>(extra)) {      // truncated: resume at the byte that broke it
            out.push_back(kReplacement);
            // Here j counts only the bytes accepted so far, so in E4 41 the "A" is still decoded
            // as itself.
            i += j;
            continue;
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past the Unicode range. C0 80 would decode
        // to 0, which is below the 0x80 that a two-byte form must reach.
        bool valid = c >= kSmallest[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (c != U'\r') out.push_back(valid ? c : kReplacement);
        i += j;
    }
    return out;
}

std::string TextLayout::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the range have no UTF-8 form; replacing them first keeps the
        // output well-formed, and the branches below need handle four lengths at most.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Decides two things: which characters fallbackWidth counts as a full fontSize, and where
// canBreakBetween lets a line break without a space. Widening a range changes both.
bool TextLayout::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) ||      // hangul jamo
           (c >= 0x2E80 && c <= 0x303E) ||      // CJK radicals, symbols and punctuation
           (c >= 0x3041 && c <= 0x33FF) ||      // kana, bopomofo, CJK compatibility
           (c >= 0x3400 && c <= 0x4DBF) ||      // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||      // CJK unified ideographs
           (c >= 0xA000 && c <= 0xA4CF) ||      // Yi
           (c >= 0xAC00 && c <= 0xD7A3) ||      // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||      // CJK compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||      // CJK compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||      // full-width forms
           (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x1F300 && c <= 0x1F64F) ||    // pictographs and emoticons
           (c >= 0x20000 && c <= 0x3FFFD);      // CJK extensions B and later
}

std::vector<TextLayout::Line> TextLayout::breakLines(std::u32string_view text, float wrapWidth,
                                                    const Measure& measure) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string_view paragraph = text.substr(start, end == std::u32string_view::npos ? end : end - start);
        if (wrapWidth > 0) {
            ParagraphWrap(paragraph, wrapWidth, measure).into(lines);
        } else {
            lines.push_back({std::u32string(paragraph), measure.width(paragraph)});
        }
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// At fontSize 20, one ideograph and one Latin letter make 20 + 10 = 30.
float TextLayout::fallbackWidth(std::u32string_view line, float fontSize) {
    float total = 0;
    for (char32_t c : line) total += isWide(c) ? fontSize : fontSize * 0.5f;
    return total;
}

}  // namespace engine
