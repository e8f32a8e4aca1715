/*
 * Splits a line into runs by the face that draws each character, then measures or draws those runs
 * from left to right. runs() and advances() both pick faces through faceAfter(), so they agree on
 * where a face changes. Measuring and drawing start with empty(), which runs a pending finder when
 * there are no faces; past that check a face is always found, so the code uses it without a null
 * test.
 */
#include "engine/render/sdl/FaceChain.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FaceChain::prepend(std::unique_ptr<TtfFace> face) {
    if (face) faces_.insert(faces_.begin(), std::move(face));
}

void FaceChain::append(std::unique_ptr<TtfFace> face) {
    if (face) faces_.push_back(std::move(face));
}

void FaceChain::findLastResort() const {
    if (!find_) return;
    auto find = std::move(find_);
    // Cleared before the finder runs, so it runs once even if it gives null; width() and
    // drawLine() also read a null find_ as "no more faces to come".
    find_ = nullptr;
    // The vector may reallocate, but the faces themselves do not move, so pointers from faceFor()
    // stay valid.
    if (auto face = find()) faces_.push_back(std::move(face));
}

bool FaceChain::empty() const {
    if (faces_.empty()) findLastResort();
    return faces_.empty();
}

const TtfFace* FaceChain::first() const { return empty() ? nullptr : faces_.front().get(); }

bool FaceChain::provided(char32_t c) const {
    for (const auto& face : faces_) {
        if (face->provides(c)) return true;
    }
    return false;
}

TtfFace* FaceChain::faceFor(char32_t c) const {
    if (!provided(c)) findLastResort();
    for (const auto& face : faces_) {
        if (face->provides(c)) return face.get();
    }
    return faces_.empty() ? nullptr : faces_.front().get();
}

TtfFace* FaceChain::faceAfter(TtfFace* current, char32_t c) const {
    // Spaces go with the run they are in: a face change at every space would only cost measures.
    return (c == U' ' && current) ? current : faceFor(c);
}

std::vector<FaceChain::Run> FaceChain::runs(std::u32string_view line) const {
    std::vector<Run> out;
    size_t start = 0;
    TtfFace* current = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        TtfFace* face = faceAfter(current, line[i]);
        // With i > 0 the first character cannot close an empty run. If face A has "ab" and only B
        // has "x", "ab x" gives "ab " in A and "x" in B.
        if (i > 0 && face != current) {
            out.push_back({current, line.substr(start, i - start)});
            start = i;
        }
        current = face;
    }
    if (!line.empty()) out.push_back({current, line.substr(start)});
    return out;
}

float FaceChain::width(std::u32string_view line, float fontSize) {
    if (empty()) return 0;
    // While a finder is pending, one face is not enough for this shortcut: runs() may still add
    // another.
    if (faces_.size() == 1 && !find_) return faces_.front()->width(line, fontSize);
    float total = 0;
    for (const Run& run : runs(line)) total += run.face->width(run.text, fontSize);
    return total;
}

// A line starts its runs afresh, at its first character, which is the paragraph's first or no space: its
// runs are the paragraph's from there on, so the paragraph's faces hold for each of its lines.
void FaceChain::advances(std::u32string_view text, float fontSize, float* out) {
    if (empty()) {
        std::fill(out, out + text.size(), 0.0f);
        return;
    }
    TtfFace* current = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        TtfFace* face = faceAfter(current, text[i]);
        // With advances of 10 and 10, an overhang of 2 and a face change between them, this writes
        // 10 and 12.
        out[i] = face->advance(text[i], fontSize) + (i > 0 && face != current ? overhang(fontSize) : 0.0f);
        current = face;
    }
}

float FaceChain::lineHeight(float fontSize) { return empty() ? 0 : faces_.front()->lineHeight(fontSize); }

void FaceChain::drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y) {
    if (empty()) return;
    TtfFace* first = faces_.front().get();
    if (faces_.size() == 1 && !find_) return first->drawLine(canvas, line, fontSize, x, y);
    const float baseline = first->ascent(fontSize);
    float left = static_cast<float>(x);
    for (const Run& run : runs(line)) {
        // Shifts the run onto the shared baseline: with y 100, a first ascent of 20 and a run
        // ascent of 14, top is 106.
        int top = y + static_cast<int>(std::lround(baseline - run.face->ascent(fontSize)));
        run.face->drawLine(canvas, run.text, fontSize, static_cast<int>(std::lround(left)), top);
        left += run.face->width(run.text, fontSize);
    }
}

char32_t FaceChain::firstMissing(std::u32string_view text) const {
    for (char32_t c : text) {
        // Skipping control characters also keeps the result 0 unambiguous, since U+0000 is never
        // reported.
        if (c < 0x20 || c == 0x7F || c == 0xFEFF) continue;
        if (!provided(c)) findLastResort();
        if (!provided(c)) return c;
    }
    return 0;
}

}  // namespace engine
