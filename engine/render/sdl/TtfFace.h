// TtfFace: one font face, found through fontconfig or opened from a file, opened with SDL_ttf once per
// point size, all sizes reading the file mapped into memory (POSIX mmap). Says which characters it has,
// measures single lines and draws them white into a Canvas. Main thread only.
// Needs: fontconfig, SDL_ttf, Canvas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Canvas;

class TtfFace {
public:
    // The best face for a fontconfig pattern ("sans:lang=zh-cn"): the first match that has CJK ideographs,
    // else the plain match; null when fontconfig finds nothing or SDL_ttf cannot open it.
    static std::unique_ptr<TtfFace> find(const std::string& pattern);
    // The face in a font file; null (logged) when SDL_ttf cannot open it.
    static std::unique_ptr<TtfFace> open(const std::string& file, int index = 0);
    ~TtfFace();

    const std::string& file() const { return file_; }
    int faceIndex() const { return index_; }
    float width(std::u32string_view line, float fontSize);          // 0 if the size cannot be opened
    // A glyph's advance alone, looked up once per character and size. A line's width() is its glyphs'
    // advances added up, less what kerning tightens, and at most overhang() more: the ink of its end
    // glyphs past their advances, and rounding.
    float advance(char32_t c, float fontSize);
    static float overhang(float fontSize);                          // one em
    float lineHeight(float fontSize);                               // baseline to baseline
    float ascent(float fontSize);                                   // line top to baseline
    bool provides(char32_t c) const;                                // the face has a glyph for c
    void drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y);  // y: line top

private:
    TtfFace(std::string file, int index);
    struct Sizes;
    std::string file_;
    int index_;
    std::unique_ptr<Sizes> sizes_;
};

}  // namespace engine
