#include "engine/render/sdl/TtfFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/Canvas.h"

namespace engine {
namespace {

struct FaceLocation {
    std::string file;
    int index = 0;
};

// Needs both a Han character and a hiragana one, so a font with only one of the scripts is passed
// over. The character set belongs to the pattern and is not freed here.
bool hasIdeographs(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    return FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x3042);   // 中 and あ
}

FaceLocation locationOf(FcPattern* font) {
    FaceLocation where;
    FcChar8* file = nullptr;
    // The string belongs to the pattern, so it is copied before the caller destroys the pattern or
    // font set.
    if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file) {
        where.file = reinterpret_cast<const char*>(file);
    }
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) where.index = index;
    return where;
}

FaceLocation locate(const std::string& patternText) {
    FaceLocation found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText.c_str()));
    if (pattern) {
        // Substitution must come before sorting or matching: it applies the user's configuration
        // and fills in defaults the pattern leaves open.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        // The sorted list, because the single best match may be a Latin face when the language is not
        // weighted strongly enough.
        if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
            // The list runs from best match to worst; the loop stops at the first suitable font
            // that names a file.
            for (int i = 0; i < sorted->nfont && found.file.empty(); ++i) {
                if (hasIdeographs(sorted->fonts[i])) found = locationOf(sorted->fonts[i]);
            }
            FcFontSetDestroy(sorted);
        }
        // No font with both scripts was found, so the plain best match is taken, even if it lacks
        // them.
        if (found.file.empty()) {
            if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
                found = locationOf(match);
                FcPatternDestroy(match);
            }
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

int pointSizeFor(float fontSize) {
    // Zero, negative and NaN sizes become 1 point. Otherwise 12.4 gives 12, 0.3 gives 1 and 900
    // gives 512.
    if (!(fontSize > 0)) return 1;
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
}

// The font file mapped into memory, read-only: FreeType then reads a glyph with a copy, not with a seek and
// a read of the file (which made up half of loading one). Only the pages read count as memory.
struct MappedFile {
    void* data = nullptr;
    size_t size = 0;

    explicit MappedFile(const std::string& file) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        if (fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {    // SDL's size is an int
            void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (mapped != MAP_FAILED) {
                data = mapped;
                size = static_cast<size_t>(info.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data) munmap(data, size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
};

}  // namespace

struct TtfFace::Sizes {
    std::map<int, TTF_Font*> fonts;     // null entries: that size failed to open (logged once)
    std::map<int, std::unordered_map<char32_t, float>> advances;    // by point size, then character
    std::unique_ptr<MappedFile> file;   // outlives the fonts opened on it
    bool startedTtf = false;

    // The file's face at a point size, from the mapping (or from the file when it could not be mapped).
    TTF_Font* open(const std::string& path, int index, int points) const {
        if (!file || !file->data) return TTF_OpenFontIndex(path.c_str(), points, index);
        return TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data, static_cast<int>(file->size)), 1, points, index);
    }

    // The face at a point size, opened the first time it is asked for.
    TTF_Font* at(const std::string& path, int index, int points) {
        auto found = fonts.find(points);
        if (found != fonts.end()) return found->second;
        TTF_Font* font = open(path, index, points);
        if (!font) log("fonts: cannot open %s at %d points: %s", path.c_str(), points, SDL_GetError());
        fonts[points] = font;
        return font;
    }
};

std::unique_ptr<TtfFace> TtfFace::find(const std::string& pattern) {
    FaceLocation where = locate(pattern);
    if (where.file.empty()) {
        log("fonts: no font matches %s; using fixed-width metrics", pattern.c_str());
        return nullptr;
    }
    return open(where.file, where.index);
}

std::unique_ptr<TtfFace> TtfFace::open(const std::string& file, int index) {
    std::unique_ptr<TtfFace> face(new TtfFace(file, index));
    // SDL_ttf counts its starts: each face holds one, so faces may go in any order.
    if (TTF_Init() != 0) {
        log("fonts: SDL_ttf does not start: %s", SDL_GetError());
        return nullptr;
    }
    face->sizes_->startedTtf = true;
    face->sizes_->file = std::make_unique<MappedFile>(file);
    TTF_Font* probe = face->sizes_->open(file, index, 24);
    if (!probe) {
        log("fonts: cannot open %s: %s", file.c_str(), SDL_GetError());
        return nullptr;     // the destructor stops SDL_ttf again
    }
    face->sizes_->fonts[24] = probe;
    return face;
}

TtfFace::TtfFace(std::string file, int index)
    : file_(std::move(file)), index_(index), sizes_(std::make_unique<Sizes>()) {}

TtfFace::~TtfFace() {
    for (auto& [size, font] : sizes_->fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (sizes_->startedTtf) TTF_Quit();
}

float TtfFace::width(std::u32string_view line, float fontSize) {
    TTF_Font* font = sizes_->at(file_, index_, pointSizeFor(fontSize));
    if (!font || line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, TextLayout::encode(line).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float TtfFace::advance(char32_t c, float fontSize) {
    const int points = pointSizeFor(fontSize);
    auto [known, added] = sizes_->advances[points].try_emplace(c, 0.0f);
    if (!added) return known->second;
    TTF_Font* font = sizes_->at(file_, index_, points);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font) return known->second;    // width() is 0 as well
    // A glyph SDL_ttf cannot size counts a whole em: more is always safe for wrapping, never less.
    bool sized = TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) == 0;
    known->second = sized ? static_cast<float>(advance) : overhang(fontSize);
    return known->second;
}

float TtfFace::overhang(float fontSize) { return static_cast<float>(pointSizeFor(fontSize)); }

float TtfFace::lineHeight(float fontSize) {
    TTF_Font* font = sizes_->at(file_, index_, pointSizeFor(fontSize));
    if (!font) return TextLayout::fallbackLineHeight(fontSize);
    return static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
}

float TtfFace::ascent(float fontSize) {
    TTF_Font* font = sizes_->at(file_, index_, pointSizeFor(fontSize));
    return font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
}

bool TtfFace::provides(char32_t c) const {
    auto probe = sizes_->fonts.find(24);
    return probe != sizes_->fonts.end() && probe->second && TTF_GlyphIsProvided32(probe->second, c);
}

void TtfFace::drawLine(Canvas& canvas, std::u32string_view line, float fontSize, int x, int y) {
    TTF_Font* font = sizes_->at(file_, index_, pointSizeFor(fontSize));
    if (!font || line.empty()) return;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, TextLayout::encode(line).c_str(), SDL_Color{255, 255, 255, 255});
    if (!text) return;      // a line of only unrenderable characters: nothing to draw
    canvas.stampWhite(text, x, y);
    SDL_FreeSurface(text);
}

}  // namespace engine
