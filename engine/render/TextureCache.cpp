/*
 * Hands out textures by name, either whole picture files or frames of sprite sheets, and keeps
 * them until removeAll(). Immediate and asynchronous loads meet in adopt(), which turns what was
 * read into a deferred texture or a placeholder, so a failed load still gives something to draw.
 * Asynchronous requests wait in a queue while the loader reads their files; pumpAsync(), run at
 * every frame start, installs the results and calls back in the order of the requests. The maps
 * have no lock and belong to the thread that created the cache.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextureLoader.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/render/sdl/TexturePixels.h"

namespace engine {
namespace {

constexpr Color4B kPlaceholderFill{236, 236, 236, 255};
constexpr Color4B kPlaceholderCross{176, 176, 176, 255};
constexpr Color4B kPlaceholderBorder{64, 64, 64, 255};
constexpr Color4B kPlaceholderText{32, 32, 32, 255};

std::unique_ptr<TexturePixels> drawPlaceholder(const std::string& label, int width, int height) {
    Canvas canvas(width, height);
    // Everything below uses the canvas's own size, which may be smaller than the one asked for.
    int w = canvas.width(), h = canvas.height();
    canvas.fill(0, 0, w, h, kPlaceholderFill);
    canvas.line(0, 0, static_cast<float>(w - 1), static_cast<float>(h - 1), 2, kPlaceholderCross);
    canvas.line(static_cast<float>(w - 1), 0, 0, static_cast<float>(h - 1), 2, kPlaceholderCross);
    canvas.frame(0, 0, w, h, 2, kPlaceholderBorder);
    // A seventh of the shorter side, held between 8 and 20: a 100 × 70 box gets 10, a 40 × 40 box
    // 8 (5.7 raised), a 300 × 300 box 20 (42.9 lowered).
    float fontSize = std::clamp(static_cast<float>(std::min(w, h)) / 7.0f, 8.0f, 20.0f);
    // The width test also keeps w - 8 positive; a wrap width of 0 would mean no wrapping at all.
    if (w > 12 && h > 12 && !label.empty()) {
        if (Texture* text = Fonts::instance().render(label, fontSize, static_cast<float>(w - 8), TextAlign::Center)) {
            // A label too tall for the box counts as h - 6 high, so its first lines stay in view:
            // with h = 50 and a text 80 high, th is 44 and y is 3 instead of -15.
            int tw = text->getPixelWidth(), th = std::min(text->getPixelHeight(), h - 6);
            int x = (w - tw) / 2, y = (h - th) / 2;
            canvas.fill(x, y, tw, th, kPlaceholderFill);    // keeps the label readable over the cross
            canvas.blend(*text->pixels(), x, y, kPlaceholderText);
        }
    }
    return canvas.finish();
}

}  // namespace

struct TextureCache::Impl {
    // An asynchronous request waiting for delivery; `ready` when the answer was known at request time.
    struct Pending {
        // Pairs the request with its loader result; unused when `ready` is set.
        uint64_t ticket = 0;
        std::function<void(Texture*)> done;
        // Holding a reference keeps the texture alive until delivery, even if removeAll() empties
        // the maps meanwhile.
        RefPtr<Texture> ready;
    };

    // Whichever thread first constructs the cache becomes its owner.
    std::thread::id owner = std::this_thread::get_id();
    std::map<std::string, RefPtr<Texture>> textures;        // by file name (placeholders included)
    std::map<std::string, SpriteFrame> frames;
    std::map<std::string, RefPtr<Texture>> sheets;          // loaded sheet → its picture
    std::map<std::string, RefPtr<Texture>> placeholders;    // by label and size
    std::set<std::string> reported;                         // names already logged as unusable
    std::deque<Pending> pending;
    // Results taken from the loader, by ticket, that wait here while an earlier request is still
    // loading.
    std::map<uint64_t, TextureLoader::Result> finished;
    bool pumping = false;
    TextureLoader loader;                                   // last: its thread stops before the rest goes

    void checkThread() const {
        assert(std::this_thread::get_id() == owner &&
               "TextureCache is main-thread only: load from the worker through addImageAsync instead");
    }

    void report(const std::string& name, const char* why) {
        if (reported.insert(name).second) log("texture: cannot load %s (%s)", name.c_str(), why);
    }

    // The main-thread end of every load: the cached texture, else one made from what reading the file
    // found (decoded when first drawn), else (logged once) a placeholder.
    Texture* adopt(TextureCache& cache, const std::string& name, TextureLoader::Picture picture, bool found) {
        // Looked up again because another load may have cached the name between an asynchronous
        // request and its delivery. The earlier texture wins and the new reading is dropped, so
        // all users of the name share one texture.
        auto cached = textures.find(name);
        if (cached != textures.end()) return cached->second.get();
        Texture* texture;
        if (picture.usable()) {
            texture = Texture::createDeferred(picture.width, picture.height, name,
                                              decoder(name, picture.path, picture.width, picture.height),
                                              std::move(picture.pixels));
        } else {
            report(name, found ? "not a picture" : "not found");
            texture = cache.getPlaceholder(name);
        }
        // Placeholders are stored under the file name too, so a missing file is not searched for
        // on each use. The map's reference is also what keeps the autoreleased texture alive.
        textures.emplace(name, texture);
        return texture;
    }

    // Decodes the file again whenever its pixels are wanted; a file that no longer decodes to the size its
    // header gave is logged and drawn, from then on, as a placeholder of that size.
    static Texture::Decoder decoder(const std::string& name, const std::string& path, int width, int height) {
        // Captured by value, since the texture keeps this function long after the arguments are
        // gone.
        return [name, path, width, height] {
            std::unique_ptr<TexturePixels> pixels = TextureLoader::decodePicture(path);
            if (pixels && pixels->width == width && pixels->height == height) return Texture::Decoded{std::move(pixels), true};
            log("texture: cannot load %s (not a picture)", name.c_str());
            return Texture::Decoded{drawPlaceholder(name, width, height), false};
        };
    }

    // Returns true only when the frames show a real picture. `picture` may be null only for a
    // sheet that is not ok(), which is turned away before the picture is touched.
    bool installSheet(TextureCache& cache, const std::string& sheetName, const SpriteSheet& sheet,
                      Texture* picture) {
        if (!sheet.ok()) {
            if (reported.insert(sheetName).second) {
                log("texture: bad sprite sheet %s: %s", sheetName.c_str(), sheet.error().c_str());
            }
            return false;
        }
        for (const auto& problem : sheet.problems()) {
            log("texture: sprite sheet %s: %s", sheetName.c_str(), problem.c_str());
        }
        Rect whole(0, 0, static_cast<float>(picture->getPixelWidth()), static_cast<float>(picture->getPixelHeight()));
        // A frame name that is already taken is overwritten, so the sheet installed last wins.
        for (const auto& [name, rect] : sheet.frames()) {
            // Touching the edge still counts as inside: in a picture 256 wide, a frame at x = 200
            // may be 56 wide but not 57.
            bool inside = rect.minX() >= 0 && rect.minY() >= 0 && rect.maxX() <= whole.maxX() && rect.maxY() <= whole.maxY();
            // Not logged for a placeholder picture, whose size says nothing about where the frames
            // really lie.
            if (!picture->isPlaceholder() && !inside) {
                log("texture: sprite sheet %s: frame %s lies outside %s", sheetName.c_str(), name.c_str(),
                    sheet.texture().c_str());
            }
            if (picture->isPlaceholder() || !inside) {
                frames[name] = {cache.getPlaceholder(name, rect.size), Rect(Vec2(), rect.size)};
            } else {
                frames[name] = {picture, rect};
            }
        }
        // Recorded even with a placeholder picture, so a later addImageAsync() of this sheet is
        // answered without the loader.
        sheets[sheetName] = picture;
        return !picture->isPlaceholder();
    }

    // Turns a finished loader result into the texture its request asked for.
    Texture* complete(TextureCache& cache, TextureLoader::Result& result) {
        if (!result.isSheet) return adopt(cache, result.name, std::move(result.picture), result.found);
        if (!result.sheet.ok()) {
            // Called only to log the error; the sheet is not recorded, so a later request reads it
            // again.
            installSheet(cache, result.name, result.sheet, nullptr);
            return cache.getPlaceholder(result.name);
        }
        Texture* picture = adopt(cache, result.pictureName, std::move(result.picture), result.found);
        // Frames go in before the request's callback runs, so the callback can already look them
        // up.
        installSheet(cache, result.name, result.sheet, picture);
        return picture;
    }
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : impl_(std::make_unique<Impl>()) {
    ImageCodec::init();
    // This callback is what delivers asynchronous loads without anyone calling pumpAsync() by
    // hand.
    Director::instance().addFrameStartCallback([this] { pumpAsync(); });
}

TextureCache::~TextureCache() = default;

// A sheet's frame takes precedence over a file of the same name. For a frame the texture is the
// whole sheet picture, so a caller needs `source` to know which part to draw.
Texture* TextureCache::getPicture(const std::string& name, Rect* source) {
    impl_->checkThread();
    auto frame = impl_->frames.find(name);
    Texture* texture = frame != impl_->frames.end() ? frame->second.texture.get() : addImage(name);
    if (source) {
        *source = frame != impl_->frames.end()
                      ? frame->second.rect
                      : Rect(0, 0, static_cast<float>(texture->getPixelWidth()), static_cast<float>(texture->getPixelHeight()));
    }
    return texture;
}

Texture* TextureCache::addImage(const std::string& file) {
    impl_->checkThread();
    auto cached = impl_->textures.find(file);
    if (cached != impl_->textures.end()) return cached->second.get();
    std::string path = TextureLoader::locate(file);
    // An empty path means the file was not found; the flag only chooses the wording of the log
    // line.
    return impl_->adopt(*this, file, TextureLoader::readPicture(path), !path.empty());
}

// Loads nothing, so a file that merely exists counts until a load has failed and left a
// placeholder under its name. A frame counts even when a placeholder stands in for it.
bool TextureCache::hasPicture(const std::string& name) const {
    if (impl_->frames.count(name)) return true;
    auto cached = impl_->textures.find(name);
    if (cached != impl_->textures.end()) return !cached->second->isPlaceholder();
    return !TextureLoader::locate(name).empty();
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> done) {
    impl_->checkThread();
    // The length is tested first because size() - 6 would wrap round for a shorter name such as
    // "a.png".
    bool isSheet = file.size() >= 6 && file.compare(file.size() - 6, 6, ".plist") == 0;
    Impl::Pending request;
    request.done = std::move(done);
    if (isSheet) {
        auto sheet = impl_->sheets.find(file);
        if (sheet != impl_->sheets.end()) request.ready = sheet->second;
    } else {
        auto cached = impl_->textures.find(file);
        if (cached != impl_->textures.end()) request.ready = cached->second;
    }
    if (!request.ready) request.ticket = impl_->loader.request(file, isSheet);
    // Answers already known are queued as well, so `done` never runs inside this call and keeps
    // its turn behind earlier requests.
    impl_->pending.push_back(std::move(request));
}

bool TextureCache::addSpriteSheet(const std::string& sheetFile) {
    impl_->checkThread();
    std::string sheetPath = TextureLoader::locate(sheetFile);
    SpriteSheet sheet = TextureLoader::readSheet(sheetPath);
    if (!sheet.ok()) return impl_->installSheet(*this, sheetFile, sheet, nullptr);
    Texture* picture;
    // adopt() would find the cached picture too, but only after the file had been read for
    // nothing.
    auto cached = impl_->textures.find(sheet.texture());
    if (cached != impl_->textures.end()) {
        picture = cached->second.get();
    } else {
        std::string picturePath = TextureLoader::locate(sheet.texture(), sheetPath);
        picture = impl_->adopt(*this, sheet.texture(), TextureLoader::readPicture(picturePath), !picturePath.empty());
    }
    return impl_->installSheet(*this, sheetFile, sheet, picture);
}

// The pointer leads into the map: adding other frames leaves it valid, removeAll() does not, and
// installing the same name again changes what it points to.
const SpriteFrame* TextureCache::getSpriteFrame(const std::string& name) const {
    auto frame = impl_->frames.find(name);
    return frame != impl_->frames.end() ? &frame->second : nullptr;
}

void TextureCache::pumpAsync() {
    impl_->checkThread();
    if (impl_->pumping) return;     // a completion that pumps again gets nothing new this frame
    impl_->pumping = true;
    for (auto& result : impl_->loader.takeFinished()) impl_->finished.emplace(result.ticket, std::move(result));
    // Only what was requested before this pump: a completion that asks for more waits for a later frame.
    size_t deliverable = impl_->pending.size();
    while (deliverable-- > 0 && !impl_->pending.empty()) {
        Impl::Pending& front = impl_->pending.front();
        // A reference of its own keeps the texture alive through the callback, even if that calls
        // removeAll().
        RefPtr<Texture> texture = front.ready;
        if (!texture) {
            auto result = impl_->finished.find(front.ticket);
            // If B finishes before A, which was requested first, B stays in `finished` until A
            // arrives; then both are delivered, A first.
            if (result == impl_->finished.end()) break;     // still loading: keep the order of requests
            texture = impl_->complete(*this, result->second);
            impl_->finished.erase(result);
        }
        // The callback is moved out and its entry removed before the call, because the callback
        // may add requests to this queue, and `front` is gone after the pop.
        auto done = std::move(front.done);
        impl_->pending.pop_front();
        if (done) done(texture.get());
    }
    impl_->pumping = false;
}

// Includes requests whose answer is ready but not yet delivered.
size_t TextureCache::getPendingAsyncCount() const { return impl_->pending.size(); }

// Waits for the loader only; the callbacks still need a pumpAsync() afterwards.
void TextureCache::waitForAsync() { impl_->loader.waitUntilIdle(); }

Texture* TextureCache::getPlaceholder(const std::string& label, Size size) {
    impl_->checkThread();
    // Rounded to whole pixels and at least 1, so a size of 63.6 × 0 becomes 64 × 1 and its key
    // ends in "64x1". Sizes that round alike share one placeholder.
    int width = std::max(1, static_cast<int>(std::lround(size.width)));
    int height = std::max(1, static_cast<int>(std::lround(size.height)));
    std::string key = label + "\n" + std::to_string(width) + "x" + std::to_string(height);
    auto cached = impl_->placeholders.find(key);
    if (cached != impl_->placeholders.end()) return cached->second.get();
    Texture* texture = Texture::createFromPixels(drawPlaceholder(label, width, height), label, true);
    impl_->placeholders.emplace(key, texture);
    return texture;
}

// Textures still referenced elsewhere live on, but the next load of their name makes a new one.
// Queued requests are left in place and still delivered, and problems already logged may be logged
// again.
void TextureCache::removeAll() {
    impl_->checkThread();
    impl_->textures.clear();
    impl_->frames.clear();
    impl_->sheets.clear();
    impl_->placeholders.clear();
    impl_->reported.clear();
}

}  // namespace engine
