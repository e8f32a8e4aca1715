#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/render/sdl/TexturePixels.h"
#include "engine/render/sdl/TextureUploads.h"

namespace engine {
namespace {

// Design points to frame pixels.
struct FrameMapping {
    float left, top, scaleX, scaleY, designHeight;

    FrameMapping(const Rect& viewport, const Size& design) {
        float width = design.width > 0 ? design.width : viewport.size.width;
        float height = design.height > 0 ? design.height : viewport.size.height;
        left = viewport.origin.x;
        top = viewport.origin.y;
        scaleX = width > 0 ? viewport.size.width / width : 1;
        scaleY = height > 0 ? viewport.size.height / height : 1;
        designHeight = height;
    }
    SDL_FPoint map(Vec2 design) const { return {left + design.x * scaleX, top + (designHeight - design.y) * scaleY}; }
    // How many frame pixels one node-space unit spans, on average (for curve smoothness).
    float pixelsPerUnit(const Affine& world) const {
        return std::sqrt(std::fabs(world.a * world.d - world.b * world.c) * scaleX * scaleY);
    }
};

SDL_Color toSdl(Color4B c) { return {c.r, c.g, c.b, c.a}; }

// Points of a half circle around `centre`, from direction `from` turning through `towards`.
void appendArc(std::vector<Vec2>& points, Vec2 centre, Vec2 from, Vec2 towards, float radius, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 direction = from * std::cos(angle) + towards * std::sin(angle);
        points.push_back(centre + direction * radius);
    }
}

// The picture stands as stored: its bottom edge runs left to right along a pixel row, its left edge
// straight up a column.
bool upright(const std::vector<SDL_Vertex>& quad) {
    constexpr float kSlack = 1e-3f;
    const SDL_FPoint &lowerLeft = quad[0].position, &lowerRight = quad[1].position, &upperLeft = quad[3].position;
    return lowerRight.x > lowerLeft.x && std::fabs(lowerRight.y - lowerLeft.y) < kSlack &&
           upperLeft.y < lowerLeft.y && std::fabs(upperLeft.x - lowerLeft.x) < kSlack;
}

int arcSteps(float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(radiusPixels * 1.2f)), 4, 64);
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;     // offscreen frames: owned
    SDL_Renderer* renderer = nullptr;
    bool ownsRenderer = false;
    std::unique_ptr<TextureUploads> uploads;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The window's last frame, kept to be drawn again for a screenshot (a presented frame cannot be read).
    std::vector<DrawCommand> lastCommands;
    Rect lastViewport;
    Size lastDesign;

    ~Impl() {
        uploads.reset();    // its textures belong to the renderer: free them first
        if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    void submit(SDL_Texture* texture) {
        if (vertices.empty()) return;
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // A convex outline in node space as a fan of triangles around its first point.
    void drawConvex(const std::vector<Vec2>& outline, const Affine& world, const FrameMapping& frame, Color4B color) {
        vertices.clear();
        indices.clear();
        for (Vec2 p : outline) vertices.push_back({frame.map(world.apply(p)), toSdl(color), {0, 0}});
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        submit(nullptr);
    }

    void drawTexture(const DrawCommand& command, const FrameMapping& frame) {
        Texture* texture = command.texture.get();
        if (!texture || command.source.size.width <= 0 || command.source.size.height <= 0) return;
        SDL_Texture* uploaded = uploads->get(*texture->pixels());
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
        if (upright(vertices)) {
            indices = {0, 1, 2, 0, 2, 3};
        } else {
            // SDL's software renderer turns any two triangles that cover an axis-aligned box into a plain
            // copy and loses a quarter turn or a flip doing so; four triangles around the centre keep it.
            vertices.push_back(corner(d.midX(), d.midY(), (u0 + u1) / 2, (v0 + v1) / 2));
            indices = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        }
        submit(uploaded);
    }

    void drawFill(const DrawCommand& command, const FrameMapping& frame) {
        const Rect& r = command.dest;
        drawConvex({{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}},
                   command.world, frame, command.color);
    }

    void drawSegment(const DrawCommand& command, const FrameMapping& frame) {
        float radius = command.radius;
        if (!(radius > 0)) return;
        Vec2 along = command.to - command.from;
        float length = along.length();
        if (length <= 1e-6f) {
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
        int steps = arcSteps(radius * frame.pixelsPerUnit(command.world));
        std::vector<Vec2> outline;
        appendArc(outline, centre, {1, 0}, {0, 1}, radius, steps);
        outline.pop_back();
        appendArc(outline, centre, {-1, 0}, {0, -1}, radius, steps);
        outline.pop_back();
        drawConvex(outline, command.world, frame, command.color);
    }

    void draw(const std::vector<DrawCommand>& commands, const Rect& viewport, const Size& design) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect clip{static_cast<int>(std::lround(viewport.origin.x)), static_cast<int>(std::lround(viewport.origin.y)),
                      static_cast<int>(std::lround(viewport.size.width)), static_cast<int>(std::lround(viewport.size.height))};
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        FrameMapping frame(viewport, design);
        for (const DrawCommand& command : commands) {
            switch (command.kind) {
                case DrawCommand::Kind::Texture: drawTexture(command, frame); break;
                case DrawCommand::Kind::Fill: drawFill(command, frame); break;
                case DrawCommand::Kind::Segment: drawSegment(command, frame); break;
                case DrawCommand::Kind::Dot: drawDot(command.from, command.radius, command, frame); break;
            }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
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
    return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int pixelWidth, int pixelHeight) {
    std::unique_ptr<SdlRenderer> result(new SdlRenderer());
    Impl& impl = *result->impl_;
    impl.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixelWidth), std::max(1, pixelHeight), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
    impl.renderer = impl.surface ? SDL_CreateSoftwareRenderer(impl.surface) : nullptr;
    if (!impl.renderer) {
        log("renderer: no offscreen frame of %dx%d: %s", pixelWidth, pixelHeight, SDL_GetError());
        return nullptr;
    }
    impl.ownsRenderer = true;
    impl.uploads = std::make_unique<TextureUploads>(impl.renderer, false);
    SDL_SetRenderDrawColor(impl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl.renderer);
    SDL_RenderPresent(impl.renderer);
    return result;
}

void SdlRenderer::render(const DrawList& list, const Rect& viewport, const Size& designSize) {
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
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

size_t SdlRenderer::getUploadedTextureCount() const { return impl_->uploads->size(); }

}  // namespace engine
