#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/DotPictures.h"
#include "engine/render/sdl/FrameGeometry.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/render/sdl/TextureUploads.h"

namespace engine {
namespace {

// A command as drawn, without holding on to its picture (a renderer must not keep pictures alive); the
// picture's address compares only while no upload has gone since (TextureUploads::forgotten).
struct Drawn {
    DrawCommand command;
    const Texture* texture;
    SDL_Rect box{};     // the frame pixels it may touch, within the viewport (see SdlRenderer::Impl::reach)
    bool clipsExactly = false;  // drawn through any clip, it gives the pixels it gives whole, there

    // Implicit: a list of commands is assigned to a list of Drawn.
    Drawn(const DrawCommand& drawn) : command(drawn), texture(drawn.texture.get()) { command.texture = nullptr; }  // NOLINT
    bool sameAs(const DrawCommand& other) const { return texture == other.texture.get() && command.samePlacementAs(other); }
    bool sameAs(const Drawn& other) const { return texture == other.texture && command.samePlacementAs(other.command); }
};

SDL_Color toSdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// Dots, and segments whose ends meet, are drawn as dots.
bool drawnAsDot(const DrawCommand& command) {
    return command.kind == DrawCommand::Kind::Dot ||
           (command.kind == DrawCommand::Kind::Segment && (command.to - command.from).length() <= 1e-6f);
}

// The region of the uploaded copy that a command's source rectangle names (a tiny picture is uploaded
// enlarged).
SDL_Rect uploadedSource(SDL_Texture* uploaded, const Texture& texture, const Rect& s) {
    int uploadedWidth = 0, uploadedHeight = 0;
    SDL_QueryTexture(uploaded, nullptr, nullptr, &uploadedWidth, &uploadedHeight);
    float sx = static_cast<float>(uploadedWidth) / static_cast<float>(texture.getPixelWidth());
    float sy = static_cast<float>(uploadedHeight) / static_cast<float>(texture.getPixelHeight());
    return {static_cast<int>(std::lround(s.minX() * sx)), static_cast<int>(std::lround(s.minY() * sy)),
            static_cast<int>(std::lround(s.size.width * sx)), static_cast<int>(std::lround(s.size.height * sy))};
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;     // offscreen frames: owned
    SDL_Renderer* renderer = nullptr;
    bool ownsRenderer = false;
    std::unique_ptr<TextureUploads> uploads;
    std::unique_ptr<DotPictures> dots;
    SDL_Rect clipNow{0, 0, 0, 0};   // as set by clipTo
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The window's last frame, kept to be drawn again for a screenshot (a presented frame cannot be read).
    std::vector<DrawCommand> lastCommands;
    Rect lastViewport;
    Size lastDesign;
    // Offscreen: the last frame drawn, to see which leading commands stay the same from frame to frame,
    // and the frame's pixels right after those (the still background of an animated view, the strokes
    // already on the memo), copied back in place of drawing them again. The pixels are the same either way.
    std::vector<Drawn> lastDrawn;
    bool lastShown = false;         // the surface holds lastDrawn's frame, as drawn
    uint64_t lastForgotten = 0;     // TextureUploads::forgotten() then
    SDL_Rect lastClip{0, 0, 0, 0};
    Size lastDesign2;
    struct KeptPrefix {
        std::vector<Drawn> commands;
        std::vector<uint8_t> pixels;
        Rect viewport;
        Size design;
        uint64_t forgotten = 0;     // TextureUploads::forgotten() when kept: a picture gone since voids it
    } kept;

    ~Impl() {
        uploads.reset();    // their textures belong to the renderer: free them first
        dots.reset();
        if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // Drawing from now on stays within `rect` (null: anywhere).
    void clipTo(const SDL_Rect* rect) {
        SDL_RenderSetClipRect(renderer, rect);
        if (rect) {
            clipNow = *rect;
            return;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        clipNow = {0, 0, w, h};
    }

    void submit(SDL_Texture* texture) {
        if (vertices.empty()) return;
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // A convex outline in node space as a fan of triangles around its first point.
    void drawConvex(const std::vector<Vec2>& outline, const Affine& world, const FrameMapping& frame, Color4B color) {
        // Geometry without a texture is blended by the renderer's draw mode, which an opaque fill
        // before this may have left at NONE.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        vertices.clear();
        indices.clear();
        for (Vec2 p : outline) vertices.push_back({frame.map(world.apply(p)), toSdl(color), {0, 0}});
        // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4). The fan covers the shape
        // exactly only if the outline is convex.
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        submit(nullptr);
    }

    void drawTexture(const DrawCommand& command, const FrameMapping& frame) {
        Texture* texture = command.texture.get();
        if (!texture || command.source.size.width <= 0 || command.source.size.height <= 0) return;
        SDL_Texture* uploaded = uploads->get(*texture);
        if (!uploaded) return;
        float w = static_cast<float>(texture->getPixelWidth());
        float h = static_cast<float>(texture->getPixelHeight());
        float u0 = command.source.minX() / w, u1 = command.source.maxX() / w;
        float v0 = command.source.minY() / h, v1 = command.source.maxY() / h;   // v0: the picture's top row
        const Rect& d = command.dest;
        SDL_Color color = toSdl(command.color);
        auto corner = [&](float x, float y, float u, float v) {
            return SDL_Vertex{frame.map(command.world.apply({x, y})), color, {u, v}};
        };
        vertices = {corner(d.minX(), d.minY(), u0, v1), corner(d.maxX(), d.minY(), u1, v1),
                    corner(d.maxX(), d.maxY(), u1, v0), corner(d.minX(), d.maxY(), u0, v0)};
        Placement placed = place(vertices);
        if (placed.shape == Placement::Box) {
            copyBox(uploaded, *texture, command, placed);
            return;
        }
        if (placed.shape == Placement::TurnedBox) {
            // SDL's software renderer turns two triangles that cover an axis-aligned box into a plain copy
            // and loses the quarter turn doing so; four triangles around the centre keep it.
            vertices.push_back(corner(d.midX(), d.midY(), (u0 + u1) / 2, (v0 + v1) / 2));
            indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        } else {
            indices = {0, 1, 2, 0, 2, 3};
        }
        submit(uploaded);
    }

    // The common case, an upright (maybe mirrored) picture, as a copy: far quicker than triangles in the
    // software renderer.
    void copyBox(SDL_Texture* uploaded, const Texture& texture, const DrawCommand& command, const Placement& placed) {
        const SDL_Rect source = uploadedSource(uploaded, texture, command.source);
        if (source.w <= 0 || source.h <= 0 || placed.box.w <= 0 || placed.box.h <= 0) return;
        SDL_SetTextureColorMod(uploaded, command.color.r, command.color.g, command.color.b);
        SDL_SetTextureAlphaMod(uploaded, command.color.a);
        SDL_RenderCopyExF(renderer, uploaded, &source, &placed.box, 0, nullptr, placed.flip);
    }

    void drawFill(const DrawCommand& command, const FrameMapping& frame) {
        const Rect& r = command.dest;
        Placement placed = placeRect(r, command.world, frame);
        if (placed.shape == Placement::Slanted) {
            drawConvex({{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}}, command.world,
                       frame, command.color);
            return;
        }
        const Color4B& c = command.color;
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &placed.box);
    }

    void drawSegment(const DrawCommand& command, const FrameMapping& frame) {
        float radius = command.radius;
        if (!(radius > 0)) return;
        Vec2 along = command.to - command.from;
        float length = along.length();
        if (drawnAsDot(command)) {
            drawDot(command.from, radius, command, frame);
            return;
        }
        Vec2 direction = along * (1.0f / length);
        Vec2 normal(-direction.y, direction.x);
        int steps = arcSteps(radius * frame.pixelsPerUnit(command.world));
        // One outline for the body and both caps, so a translucent segment is blended once everywhere.
        std::vector<Vec2> outline;
        appendArc(outline, command.to, normal, direction, radius, steps);
        appendArc(outline, command.from, normal * -1.0f, direction * -1.0f, radius, steps);
        drawConvex(outline, command.world, frame, command.color);
    }

    void drawDot(Vec2 centre, float radius, const DrawCommand& command, const FrameMapping& frame) {
        if (!(radius > 0)) return;
        SDL_FPoint at;
        float pixels = 0;
        const Color4B& c = command.color;
        if (roundOnFrame(centre, radius, command.world, frame, at, pixels) && dots->draw(at.x, at.y, pixels, c.r, c.g, c.b, c.a, clipNow))
            return;
        // Stretched, slanted or very large: a polygon.
        int steps = arcSteps(radius * frame.pixelsPerUnit(command.world));
        std::vector<Vec2> outline;
        appendArc(outline, centre, {1, 0}, {0, 1}, radius, steps);
        outline.pop_back();
        appendArc(outline, centre, {-1, 0}, {0, -1}, radius, steps);
        outline.pop_back();
        drawConvex(outline, command.world, frame, command.color);
    }

    void drawCommand(const DrawCommand& command, const FrameMapping& frame) {
        switch (command.kind) {
            case DrawCommand::Kind::Texture: drawTexture(command, frame); break;
            case DrawCommand::Kind::Fill: drawFill(command, frame); break;
            case DrawCommand::Kind::Segment: drawSegment(command, frame); break;
            case DrawCommand::Kind::Dot: drawDot(command.from, command.radius, command, frame); break;
        }
    }

    static size_t commonPrefix(const std::vector<DrawCommand>& commands, const std::vector<Drawn>& drawn) {
        size_t n = 0;
        while (n < commands.size() && n < drawn.size() && drawn[n].sameAs(commands[n])) ++n;
        return n;
    }

    size_t framePixelBytes() const { return static_cast<size_t>(surface->h) * static_cast<size_t>(surface->pitch); }

    // How many leading commands the kept pixels hold, when this frame starts with them; else 0.
    size_t keptFor(const std::vector<DrawCommand>& commands, const Rect& viewport, const Size& design) const {
        const size_t n = kept.commands.size();
        if (n == 0 || n > commands.size() || !(kept.viewport == viewport) || !(kept.design == design) ||
            kept.pixels.size() != framePixelBytes() || kept.forgotten != uploads->forgotten())
            return 0;
        for (size_t i = 0; i < n; ++i)
            if (!kept.commands[i].sameAs(commands[i])) return 0;
        return n;
    }

    // Puts the kept pixels back, the whole frame or one rectangle of it.
    void restoreKept(const SDL_Rect* area = nullptr) {
        SDL_RenderFlush(renderer);
        auto* to = static_cast<uint8_t*>(surface->pixels);
        if (!area) {
            std::copy(kept.pixels.begin(), kept.pixels.end(), to);
            return;
        }
        const size_t pitch = static_cast<size_t>(surface->pitch), left = static_cast<size_t>(area->x) * 4;
        for (int y = area->y; y < area->y + area->h; ++y) {
            const size_t row = static_cast<size_t>(y) * pitch + left;
            std::copy_n(kept.pixels.begin() + static_cast<std::ptrdiff_t>(row), static_cast<size_t>(area->w) * 4, to + row);
        }
    }

    // The frame pixels a command may touch, within the clip: the box around its corners (for segments and
    // dots, around the ends widened by the radius), a pixel of slack all round.
    void reach(Drawn& drawn, const FrameMapping& frame, const SDL_Rect& clip) const {
        const DrawCommand& c = drawn.command;
        SDL_FPoint at;
        float pixels = 0;
        SDL_Rect square;
        if (drawnAsDot(c) && c.radius > 0 && roundOnFrame(c.from, c.radius, c.world, frame, at, pixels) &&
            DotPictures::place(at.x, at.y, pixels, square)) {
            square = {square.x - 1, square.y - 1, square.w + 2, square.h + 2};
            if (!SDL_IntersectRect(&square, &clip, &drawn.box)) drawn.box = {0, 0, 0, 0};
            drawn.clipsExactly = dots->canDraw(pixels);
            return;
        }
        drawn.clipsExactly = clipsExactly(drawn, frame);
        float x0 = c.dest.minX(), x1 = c.dest.maxX(), y0 = c.dest.minY(), y1 = c.dest.maxY();
        if (c.kind == DrawCommand::Kind::Segment || c.kind == DrawCommand::Kind::Dot) {
            const Vec2 to = c.kind == DrawCommand::Kind::Segment ? c.to : c.from;
            x0 = std::min(c.from.x, to.x) - c.radius, x1 = std::max(c.from.x, to.x) + c.radius;
            y0 = std::min(c.from.y, to.y) - c.radius, y1 = std::max(c.from.y, to.y) + c.radius;
        }
        float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
        for (Vec2 corner : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)}) {
            SDL_FPoint p = frame.map(c.world.apply(corner));
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        if (!(left <= right && top <= bottom) || right - left > 1e6f || bottom - top > 1e6f) {
            drawn.box = clip;   // unbounded or not a number: everything
            return;
        }
        const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
        SDL_Rect box{x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
        if (!SDL_IntersectRect(&box, &clip, &drawn.box)) drawn.box = {0, 0, 0, 0};
    }

    // Upright fills, and pictures copied one picture pixel to one frame pixel: a clip cuts them exactly.
    // SDL's scaled, mirrored and triangle drawing need not give the same pixels for part of a command.
    bool clipsExactly(const Drawn& drawn, const FrameMapping& frame) const {
        const DrawCommand& c = drawn.command;
        if (c.kind == DrawCommand::Kind::Fill) return placeRect(c.dest, c.world, frame).shape != Placement::Slanted;
        if (c.kind != DrawCommand::Kind::Texture || !drawn.texture) return false;
        const Placement placed = placeRect(c.dest, c.world, frame);
        if (placed.shape != Placement::Box || placed.flip != SDL_FLIP_NONE) return false;
        SDL_Texture* uploaded = uploads->get(*drawn.texture);
        if (!uploaded) return false;
        const SDL_Rect source = uploadedSource(uploaded, *drawn.texture, c.source);
        // As SDL's software renderer turns the frame rectangle into whole pixels.
        return source.w == static_cast<int>(placed.box.w) && source.h == static_cast<int>(placed.box.h);
    }

    static void grow(SDL_Rect& area, const SDL_Rect& by) {
        if (SDL_RectEmpty(&by)) return;
        if (SDL_RectEmpty(&area)) {
            area = by;
            return;
        }
        SDL_Rect both;
        SDL_UnionRect(&area, &by, &both);
        area = both;
    }

    static bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    // Adds a rectangle to a set of disjoint ones, joining it with every one it meets.
    static void addArea(std::vector<SDL_Rect>& areas, SDL_Rect rect) {
        if (SDL_RectEmpty(&rect)) return;
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < areas.size(); ++i) {
                if (!SDL_HasIntersection(&areas[i], &rect)) continue;
                grow(rect, areas[i]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
        areas.push_back(rect);
    }

    // When only parts of the frame changed and the kept pixels hold the commands below every change: the
    // rectangles holding what changed (its old and its new place) are put back from the kept pixels, and
    // the commands above them that reach them are drawn again, each rectangle through a clip of its own.
    // A rectangle first grows to hold whole each of those commands that a clip would not cut exactly, so
    // outside the rectangles the last frame's pixels are this frame's too, and inside them the pixels
    // are those of a whole draw. False when it does not apply or would not pay.
    bool repair(const std::vector<DrawCommand>& commands, const std::vector<Drawn>& now, size_t keptCount,
                const SDL_Rect& clip, const Size& design, const FrameMapping& frame) {
        if (!lastShown || lastForgotten != uploads->forgotten() || !(lastDesign2 == design) ||
            !SDL_RectEquals(&lastClip, &clip))
            return false;
        const size_t n = now.size(), m = lastDrawn.size();
        size_t same = 0;
        while (same < n && same < m && lastDrawn[same].sameAs(now[same])) ++same;
        if (same == n && same == m) return true;        // the same frame: its pixels are there
        if (same < keptCount) return false;
        size_t tail = 0;
        while (tail < n - same && tail < m - same && lastDrawn[m - 1 - tail].sameAs(now[n - 1 - tail])) ++tail;
        std::vector<SDL_Rect> areas;
        for (size_t i = same; i < m - tail; ++i) addArea(areas, lastDrawn[i].box);
        for (size_t i = same; i < n - tail; ++i) addArea(areas, now[i].box);
        if (areas.empty()) return true;                 // what changed lies outside the frame
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = keptCount; i < n && !grew; ++i) {
                if (now[i].clipsExactly) continue;
                for (const SDL_Rect& area : areas) {
                    if (SDL_HasIntersection(&now[i].box, &area) && !holds(area, now[i].box)) {
                        addArea(areas, now[i].box);
                        grew = true;
                        break;
                    }
                }
            }
        }
        long pixels = 0;
        for (const SDL_Rect& area : areas) pixels += static_cast<long>(area.w) * area.h;
        if (pixels * 2 > static_cast<long>(clip.w) * clip.h) return false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const SDL_Rect& area : areas) {
            restoreKept(&area);
            clipTo(&area);
            for (size_t i = keptCount; i < n; ++i)
                if (SDL_HasIntersection(&now[i].box, &area)) drawCommand(commands[i], frame);
        }
        return true;
    }

    void keep(const std::vector<DrawCommand>& commands, size_t count, const Rect& viewport, const Size& design) {
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        kept.pixels.assign(pixels, pixels + framePixelBytes());
        kept.commands.assign(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(count));
        kept.forgotten = uploads->forgotten();
        kept.viewport = viewport;
        kept.design = design;
    }

    void draw(const std::vector<DrawCommand>& commands, const Rect& viewport, const Size& design) {
        clipTo(nullptr);
        SDL_Rect clip{static_cast<int>(std::lround(viewport.origin.x)), static_cast<int>(std::lround(viewport.origin.y)),
                      static_cast<int>(std::lround(viewport.size.width)), static_cast<int>(std::lround(viewport.size.height))};
        FrameMapping frame(viewport, design);
        if (!surface) {
            drawWhole(commands, 0, 0, clip, frame, viewport, design);
            return;
        }
        // `now` holds no pictures: `commands` holds them while this frame is drawn.
        std::vector<Drawn> now(commands.begin(), commands.end());
        for (Drawn& drawn : now) reach(drawn, frame, clip);
        const size_t keptCount = keptFor(commands, viewport, design);
        if (!(keptCount > 0 && repair(commands, now, keptCount, clip, design, frame))) {
            if (keptCount > 0) restoreKept();
            // The commands the same as last frame's are kept after drawing, when more than are kept.
            const size_t same = commonPrefix(commands, lastDrawn);
            drawWhole(commands, keptCount, same > keptCount ? same : 0, clip, frame, viewport, design);
        }
        clipTo(nullptr);
        lastDrawn = std::move(now);
        lastShown = true;
        lastForgotten = uploads->forgotten();
        lastClip = clip;
        lastDesign2 = design;
    }

    // Every command from `from` on (the ones before are in the restored pixels); with keepAfter > 0 the
    // pixels after that many commands are kept.
    void drawWhole(const std::vector<DrawCommand>& commands, size_t from, size_t keepAfter, const SDL_Rect& clip,
                   const FrameMapping& frame, const Rect& viewport, const Size& design) {
        if (from == 0) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        clipTo(&clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (size_t i = from; i < commands.size(); ++i) {
            if (keepAfter > 0 && i == keepAfter) keep(commands, keepAfter, viewport, design);
            drawCommand(commands[i], frame);
        }
        if (keepAfter > 0 && keepAfter == commands.size()) keep(commands, keepAfter, viewport, design);
        clipTo(nullptr);
    }
};

SdlRenderer::SdlRenderer() : impl_(std::make_unique<Impl>()) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    Impl& impl = *result->impl_;
    impl.window = window;
    impl.renderer = SDL_GetRenderer(window);
    if (!impl.renderer) {
        impl.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!impl.renderer) impl.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        impl.ownsRenderer = impl.renderer != nullptr;
    }
    if (!impl.renderer) {
        log("renderer: no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    impl.uploads = std::make_unique<TextureUploads>(impl.renderer, true);
    impl.dots = std::make_unique<DotPictures>(impl.renderer, nullptr);
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int pixelWidth, int pixelHeight, size_t uploadBudget) {
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    Impl& impl = *result->impl_;
    // ARGB8888: the format SDL's software blitters have fast paths for (tinted and translucent copies).
    impl.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixelWidth), std::max(1, pixelHeight), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
    impl.renderer = impl.surface ? SDL_CreateSoftwareRenderer(impl.surface) : nullptr;
    if (!impl.renderer) {
        log("renderer: no offscreen frame of %dx%d: %s", pixelWidth, pixelHeight, SDL_GetError());
        return nullptr;
    }
    impl.ownsRenderer = true;
    impl.uploads = std::make_unique<TextureUploads>(impl.renderer, false, uploadBudget);
    impl.dots = std::make_unique<DotPictures>(impl.renderer, impl.surface);
    SDL_SetRenderDrawColor(impl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl.renderer);
    SDL_RenderPresent(impl.renderer);
    return result;
}

void SdlRenderer::render(const DrawList& list, const Rect& viewport, const Size& designSize) {
    impl_->uploads->startFrame();
    impl_->draw(list.commands(), viewport, designSize);
    if (impl_->window) {
        impl_->lastCommands = list.commands();
        impl_->lastViewport = viewport;
        impl_->lastDesign = designSize;
    }
    SDL_RenderPresent(impl_->renderer);
}

bool SdlRenderer::saveScreenshot(const std::string& pngPath) {
    if (impl_->surface) return ImageCodec::savePng(impl_->surface, pngPath);
    Size size = getOutputSize();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                        32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return ImageCodec::savePng(nullptr, pngPath);
    // Draws the last frame again and reads it before presenting, as the back buffer is undefined
    // after a present. The present below then shows that same frame.
    impl_->draw(impl_->lastCommands, impl_->lastViewport, impl_->lastDesign);
    bool read = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0;
    SDL_RenderPresent(impl_->renderer);
    bool saved = read && ImageCodec::savePng(frame, pngPath);
    if (!read) log("renderer: cannot read the window's frame for %s: %s", pngPath.c_str(), SDL_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

Size SdlRenderer::getOutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Color4B SdlRenderer::pixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color4B::TRANSPARENT_BLACK;
    // Rows are `pitch` bytes apart, which may exceed width times 4. Four bytes per pixel holds
    // because createOffscreen makes a 32-bit surface; SDL_GetRGBA then sorts out the channel
    // order.
    Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4);
    Color4B colour;
    SDL_GetRGBA(pixel, s->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

size_t SdlRenderer::getUploadedTextureCount() const { return impl_->uploads->size(); }

size_t SdlRenderer::getUploadedBytes() const { return impl_->uploads->bytes(); }

}  // namespace engine
