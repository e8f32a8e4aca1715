#include "engine/render/sdl/FaceChain.h"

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
    find_ = nullptr;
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

std::vector<FaceChain::Run> FaceChain::runs(std::u32string_view line) const {
    std::vector<Run> out;
    size_t start = 0;
    TtfFace* current = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        // Spaces go with the run they are in: a face change at every space would only cost measures.
        TtfFace* face = (line[i] == U' ' && current) ? current : faceFor(line[i]);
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
    if (faces_.size() == 1 && !find_) return faces_.front()->width(line, fontSize);
    float total = 0;
    for (const Run& run : runs(line)) total += run.face->width(run.text, fontSize);
    return total;
}

float FaceChain::lineHeight(float fontSize) { return empty() ? 0 : faces_.front()->lineHeight(fontSize); }

void FaceChain::drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y) {
    if (empty()) return;
    TtfFace* first = faces_.front().get();
    if (faces_.size() == 1 && !find_) return first->drawLine(canvas, line, fontSize, x, y);
    const float baseline = first->ascent(fontSize);
    float left = static_cast<float>(x);
    for (const Run& run : runs(line)) {
        int top = y + static_cast<int>(std::lround(baseline - run.face->ascent(fontSize)));
        run.face->drawLine(canvas, run.text, fontSize, static_cast<int>(std::lround(left)), top);
        left += run.face->width(run.text, fontSize);
    }
}

char32_t FaceChain::firstMissing(std::u32string_view text) const {
    for (char32_t c : text) {
        if (c < 0x20 || c == 0x7F || c == 0xFEFF) continue;
        if (!provided(c)) findLastResort();
        if (!provided(c)) return c;
    }
    return 0;
}

}  // namespace engine
