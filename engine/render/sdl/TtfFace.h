// TtfFace: one installed font face, found through fontconfig and opened with SDL_ttf once per point size.
// Measures single lines and draws them white into a Canvas. Main thread only.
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
    ~TtfFace();

    const std::string& file() const { return file_; }
    int faceIndex() const { return index_; }
    float width(std::u32string_view line, float fontSize);          // 0 if the size cannot be opened
    float lineHeight(float fontSize);                               // baseline to baseline
    void drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y);  // y: line top

private:
    TtfFace(std::string file, int index);
    struct Sizes;
    std::string file_;
    int index_;
    std::unique_ptr<Sizes> sizes_;
};

}  // namespace engine
