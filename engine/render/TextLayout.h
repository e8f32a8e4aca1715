// TextLayout: the font-independent part of text: UTF-8 decoding that survives broken bytes, which
// characters are wide (CJK), and breaking text into lines at "\n" and at a wrap width, given a way to
// measure a line. Fonts uses it for real faces and for the fixed-width fallback metrics alike.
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
    static std::vector<std::u32string> breakLines(std::u32string_view text, float wrapWidth,
                                                  const LineWidth& width);

    // The fallback metrics: a wide character is fontSize wide, any other half of it.
    static float fallbackWidth(std::u32string_view line, float fontSize);
    static float fallbackLineHeight(float fontSize) { return fontSize * 1.25f; }
};

}  // namespace engine
