// Fonts: measuring and drawing text. A font file the application ships (useFontFile) comes first; a
// CJK-capable face found through fontconfig ("sans:lang=zh-cn") draws the characters it lacks (text typed
// by the player); it is looked up the first time a text needs it. A text with a character no face has is logged once. When no font is there at all the
// measures fall back to fixed-width metrics (a CJK character is fontSize wide, any other character half
// of it, a line 1.25 × fontSize tall) and text is drawn as boxes, so headless runs never fail for lack of
// a font.
// Needs: SDL_ttf and fontconfig (render/sdl), Texture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

class Fonts {
public:
    static Fonts& instance();

    bool hasRealFont() const;                       // a face was found and opened
    const std::string& getFontFile() const;         // the first face's file; "" with fallback metrics
    // Puts the face of a font file before the faces there (the system's stays the fallback for what it
    // lacks); texts measured before are measured again. False, with a log line, when it cannot be opened.
    bool useFontFile(const std::string& path);
    void useFallbackMetrics(bool on);               // tests: ignore the installed font

    // Size of the text in points: the widest line by the number of lines ("" is 0 × 0). Lines break at
    // "\n" and, with a positive wrapWidth, where a line would grow wider (rules in TextLayout.h). Each
    // layout is kept (by text, size, width and face), so measuring the same text again costs a look-up;
    // the first time adds up an advance per character (each glyph looked up once) and measures a few whole
    // lines per wrapped line.
    Size measure(const std::string& utf8, float fontSize, float wrapWidth = 0) const;
    struct Line {
        std::string text;
        float width;
    };
    // The lines of that layout, top to bottom, each with its width (render() aligns each by it).
    std::vector<Line> lines(const std::string& utf8, float fontSize, float wrapWidth = 0) const;
    // The text drawn white-on-transparent (tinted by the node), cached by its arguments; null for "".
    // As wide as wrapWidth when it is positive (lines aligned within it), else as the widest line; as tall
    // as measure() says.
    Texture* render(const std::string& utf8, float fontSize, float wrapWidth, TextAlign align);

private:
    Fonts();
    ~Fonts();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
