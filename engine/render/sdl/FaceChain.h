// FaceChain: the faces text is drawn with, in order of preference (the shipped font first, the system's
// face last). Each character is drawn by the first face that has it, so a line is measured and drawn run
// by run, every run on the first face's baseline. A character no face has is drawn by the first face (its
// empty-box glyph). Main thread only.
// Needs: TtfFace, Canvas.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sdl/TtfFace.h"

namespace engine {

class Canvas;

class FaceChain {
public:
    void prepend(std::unique_ptr<TtfFace> face);     // preferred to the faces already there; null is ignored
    void append(std::unique_ptr<TtfFace> face);      // the last resort; null is ignored
    bool empty() const { return faces_.empty(); }
    const TtfFace* first() const { return faces_.empty() ? nullptr : faces_.front().get(); }

    float width(std::u32string_view line, float fontSize);
    float lineHeight(float fontSize);                // the first face's
    void drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y);  // y: line top
    // The first character of text (line breaks and other control characters aside) that no face has; 0 if none.
    char32_t firstMissing(std::u32string_view text) const;

private:
    struct Run {
        TtfFace* face;
        std::u32string_view text;
    };
    std::vector<Run> runs(std::u32string_view line) const;
    TtfFace* faceFor(char32_t c) const;

    std::vector<std::unique_ptr<TtfFace>> faces_;
};

}  // namespace engine
