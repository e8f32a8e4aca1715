#include "engine/render/Fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/render/sdl/TexturePixels.h"
#include "engine/render/sdl/FaceChain.h"

namespace engine {
namespace {

constexpr const char* kFacePattern = "sans:lang=zh-cn";
// Rendered texts are kept while in use; beyond this many, the unused ones are let go.
constexpr size_t kKeepRendered = 256;
// Measured layouts kept; past this many they are all let go at once (a playthrough lays out a few hundred).
constexpr size_t kKeepLayouts = 2048;

struct RenderKey {
    std::string text;
    float fontSize;
    float wrapWidth;
    TextAlign align;
    // Part of the key so that switching the metrics does not bring back a picture drawn with the
    // other ones.
    bool fallback;
    bool operator<(const RenderKey& o) const {
        return std::tie(text, fontSize, wrapWidth, align, fallback) <
               std::tie(o.text, o.fontSize, o.wrapWidth, o.align, o.fallback);
    }
};

struct LayoutKey {
    std::string text;
    float fontSize;
    float wrapWidth;
    const FaceChain* faces;     // null: the fallback metrics
    bool operator<(const LayoutKey& o) const {
        return std::tie(text, fontSize, wrapWidth, faces) < std::tie(o.text, o.fontSize, o.wrapWidth, o.faces);
    }
};

// The lines of a text and the box they need, in one metric (a face or the fallback).
struct Layout {
    std::vector<std::u32string> lines;
    // Parallel to lines: widths[i] is the width of lines[i], which render needs for alignment.
    std::vector<float> widths;
    float lineHeight = 0;
    float width = 0;
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

}  // namespace

struct Fonts::Impl {
    FaceChain faces;                    // the shipped font first, the system's face last
    bool fallback = false;
    std::set<std::string> reported;     // texts already logged for a character no face has
    std::map<RenderKey, RefPtr<Texture>> rendered;
    // A view's texts are measured again on every open and every refresh, so each layout is kept.
    std::map<LayoutKey, Layout> layouts;

    FaceChain* activeFace() { return fallback || faces.empty() ? nullptr : &faces; }
    const FaceChain* activeFace() const { return fallback || faces.empty() ? nullptr : &faces; }

    // One line per text that holds a character no loaded face has (it shows as an empty box).
    void reportMissing(const std::string& utf8, const std::u32string& text) {
        char32_t missing = faces.firstMissing(text);
        if (!missing || !reported.insert(utf8).second) return;
        std::string oneLine = utf8;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        log("fonts: no loaded font has U+%04X '%s' of the text \"%s\"", static_cast<unsigned>(missing),
            TextLayout::encode(std::u32string(1, missing)).c_str(), oneLine.c_str());
    }

    const Layout& layout(const std::string& utf8, float fontSize, float wrapWidth) {
        LayoutKey key{utf8, fontSize, wrapWidth, activeFace()};
        auto found = layouts.find(key);
        if (found != layouts.end()) return found->second;
        if (layouts.size() >= kKeepLayouts) layouts.clear();
        return layouts.emplace(std::move(key), lay(utf8, fontSize, wrapWidth)).first->second;
    }

    Layout lay(const std::string& utf8, float fontSize, float wrapWidth) {
        Layout result;
        FaceChain* ttf = activeFace();
        const std::u32string text = TextLayout::decode(utf8);
        if (ttf) reportMissing(utf8, text);
        for (TextLayout::Line& line : TextLayout::breakLines(text, wrapWidth, measureOf(ttf, fontSize))) {
            result.lines.push_back(std::move(line.text));
            result.widths.push_back(line.width);
            result.width = std::max(result.width, line.width);
        }
        result.lineHeight = ttf ? ttf->lineHeight(fontSize) : TextLayout::fallbackLineHeight(fontSize);
        return result;
    }

    // The faces' measure, or the fallback metrics' (whose widths are their advances added up exactly).
    static TextLayout::Measure measureOf(FaceChain* ttf, float fontSize) {
        if (ttf) {
            return {[ttf, fontSize](std::u32string_view line) { return ttf->width(line, fontSize); },
                    [ttf, fontSize](std::u32string_view paragraph, float* advances) {
                        ttf->advances(paragraph, fontSize, advances);
                    },
                    ttf->overhang(fontSize)};
        }
        return {[fontSize](std::u32string_view line) { return TextLayout::fallbackWidth(line, fontSize); },
                [fontSize](std::u32string_view paragraph, float* advances) {
                    for (char32_t c : paragraph) *advances++ = TextLayout::fallbackWidth({&c, 1}, fontSize);
                },
                0};
    }

    // Stands in for glyphs when there is no font: one box per visible character.
    static void drawBoxes(Canvas& canvas, std::u32string_view line, float fontSize, float x, float top,
                          float lineHeight) {
        for (char32_t c : line) {
            float advance = TextLayout::fallbackWidth(std::u32string_view(&c, 1), fontSize);
            // Blanks, the ideographic space included, move x on without a box. At fontSize 20 with
            // a line height of 25, an "a" advances 10 and gets a box 8 wide and 16 high, 1 in from
            // the left and 5 down; the minimum of 1 keeps boxes visible at tiny sizes.
            if (c != U' ' && c != U'\t' && c != U'\u3000') {
                canvas.fill(static_cast<int>(std::lround(x + advance * 0.1f)),
                            static_cast<int>(std::lround(top + lineHeight * 0.2f)),
                            std::max(1, static_cast<int>(std::lround(advance * 0.8f))),
                            std::max(1, static_cast<int>(std::lround(fontSize * 0.8f))), Color4B::WHITE);
            }
            x += advance;
        }
    }

    void forgetUnused() {
        for (auto it = rendered.begin(); it != rendered.end();) {
            // A count of 1 is the cache's own reference, so nobody else holds the picture.
            it = it->second->getReferenceCount() <= 1 ? rendered.erase(it) : std::next(it);
        }
    }
};

Fonts& Fonts::instance() {
    static Fonts fonts;
    return fonts;
}

// The system's face is looked up (fontconfig, then opening a large CJK font: several milliseconds of the
// start) only once a text needs it.
Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
    impl_->faces.setLastResort([] { return TtfFace::find(kFacePattern); });
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Fonts::~Fonts() = default;

bool Fonts::hasRealFont() const { return impl_->activeFace() != nullptr; }

const std::string& Fonts::getFontFile() const {
    static const std::string none;
    const FaceChain* faces = impl_->activeFace();
    return faces ? faces->first()->file() : none;
}

bool Fonts::useFontFile(const std::string& path) {
    if (path.empty()) {
        log("fonts: no font file to use; texts use the system's font");
        return false;
    }
    std::unique_ptr<TtfFace> face = TtfFace::open(path);     // logs why it cannot
    if (!face) return false;
    impl_->faces.prepend(std::move(face));
    impl_->layouts.clear();     // measured and drawn with the faces before
    impl_->rendered.clear();
    impl_->reported.clear();
    return true;
}

void Fonts::useFallbackMetrics(bool on) { impl_->fallback = on; }

Size Fonts::measure(const std::string& utf8, float fontSize, float wrapWidth) const {
    if (utf8.empty() || !(fontSize > 0)) return {0, 0};
    const Layout& layout = impl_->layout(utf8, fontSize, wrapWidth);
    return {layout.width, layout.height()};
}

std::vector<Fonts::Line> Fonts::lines(const std::string& utf8, float fontSize, float wrapWidth) const {
    std::vector<Line> out;
    if (utf8.empty() || !(fontSize > 0)) return out;
    const Layout& layout = impl_->layout(utf8, fontSize, wrapWidth);
    for (size_t i = 0; i < layout.lines.size(); ++i) out.push_back({TextLayout::encode(layout.lines[i]), layout.widths[i]});
    return out;
}

Texture* Fonts::render(const std::string& utf8, float fontSize, float wrapWidth, TextAlign align) {
    if (utf8.empty() || !(fontSize > 0)) return nullptr;
    RenderKey key{utf8, fontSize, wrapWidth, align, impl_->fallback};
    auto found = impl_->rendered.find(key);
    if (found != impl_->rendered.end()) return found->second.get();

    const Layout layout = impl_->layout(utf8, fontSize, wrapWidth);
    float boxWidth = std::max(wrapWidth > 0 ? wrapWidth : 0.0f, layout.width);
    Canvas canvas(static_cast<int>(std::ceil(boxWidth)), static_cast<int>(std::ceil(layout.height())));
    FaceChain* face = impl_->activeFace();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        float free = boxWidth - layout.widths[i];
        float x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? std::floor(free / 2) : free;
        float top = layout.lineHeight * static_cast<float>(i);
        if (face) {
            face->drawLine(canvas, layout.lines[i], fontSize, static_cast<int>(x), static_cast<int>(top));
        } else {
            Impl::drawBoxes(canvas, layout.lines[i], fontSize, x, top, layout.lineHeight);
        }
    }
    if (impl_->rendered.size() >= kKeepRendered) impl_->forgetUnused();
    Texture* texture = Texture::createFromPixels(canvas.finish(), "text", false);
    impl_->rendered.emplace(std::move(key), texture);
    return texture;
}

}  // namespace engine
