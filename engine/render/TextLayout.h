// TextLayout: the font-independent part of text: UTF-8 decoding that survives broken bytes, which
// characters are wide (CJK), and breaking text into lines at "\n" and at a wrap width, given a face's
// measure. Fonts uses it for real faces and for the fixed-width fallback metrics alike.
// Needs: nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    using LineWidth = std::function<float(std::u32string_view line)>;
    // What each character of a paragraph adds to a line's width, written to advances[0 .. size).
    using Advances = std::function<void(std::u32string_view paragraph, float* advances)>;

    // How a face measures, for breaking lines. `width` is a line's width as drawn. With `advances`, the
    // measure promises that no line is wider than its characters' advances added up and `slack` (the
    // glyphs' overhangs, rounding); without, every line a break is weighed on is measured whole.
    struct Measure {
        LineWidth width;
        Advances advances;
        float slack = 0;
    };
    struct Line {
        std::u32string text;
        float width;        // measure.width of the text
    };

    // Code points of the text; a broken or truncated sequence becomes U+FFFD, "\r" is dropped.
    static std::u32string decode(std::string_view utf8);
    static std::string encode(std::u32string_view text);    // always valid UTF-8
    // Characters a fixed-width font draws full width: CJK ideographs, kana, hangul, full-width forms.
    static bool isWide(char32_t c);

    // Lines of the text: split at every "\n"; with a positive wrapWidth a line also breaks before it would
    // grow wider: after a space, a hyphen, an underscore or a slash, next to a wide character (not before
    // closing or after opening punctuation), or, inside an over-long word, between any two characters.
    // Spaces at a wrap point are dropped. Every line holds at least one character, so nothing is lost
    // however narrow the width.
    // Cost: the advances once per character, added up as the line grows; `width` only where that sum
    // comes within `slack` of wrapWidth (a few times a line), and once for each line's own width. The
    // lines are the same as measuring the whole line at every character would give.
    static std::vector<Line> breakLines(std::u32string_view text, float wrapWidth, const Measure& measure);

    // The fallback metrics: a wide character is fontSize wide, any other half of it.
    static float fallbackWidth(std::u32string_view line, float fontSize);
    static float fallbackLineHeight(float fontSize) { return fontSize * 1.25f; }
};

}  // namespace engine
