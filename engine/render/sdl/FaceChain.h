// FaceChain: the faces text is drawn with, in order of preference (the shipped font first, the system's
// face last). Each character is drawn by the first face that has it, so a line is measured and drawn run
// by run, every run on the first face's baseline. A character no face has is drawn by the first face (its
// empty-box glyph). The last resort may be left to be found when first needed (setLastResort): when a
// character none of the faces has is measured or drawn, or when there is no face at all, so a start
// whose texts the shipped font covers never looks it up. Main thread only.
// Needs: TtfFace, Canvas.
#pragma once

#include <functional>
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
    // A last resort found by `find` when first needed (at most once; it may give null).
    void setLastResort(std::function<std::unique_ptr<TtfFace>()> find) { find_ = std::move(find); }
    bool empty() const;
    const TtfFace* first() const;

    float width(std::u32string_view line, float fontSize);
    // What each character of text adds to a line's width(): the advance in the face that draws it, and
    // where the face changes one overhang() more, since each run is measured on its own. A line's width()
    // is never more than its characters' advances added up and one overhang(). Looks each glyph up once.
    void advances(std::u32string_view text, float fontSize, float* out);
    float overhang(float fontSize) const { return TtfFace::overhang(fontSize); }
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
    TtfFace* faceAfter(TtfFace* current, char32_t c) const;     // the face of c in a run of current's
    bool provided(char32_t c) const;                 // by a face there now
    void findLastResort() const;                     // once, when it is still to be found

    // Mutable: finding the last resort changes no answer a caller already had.
    mutable std::vector<std::unique_ptr<TtfFace>> faces_;
    mutable std::function<std::unique_ptr<TtfFace>()> find_;
};

}  // namespace engine
