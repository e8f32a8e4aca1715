/*
 * Reads pictures and sprite sheets, either in the caller's thread through the static steps or on
 * one worker thread fed by a queue. A request goes into queue_, run() takes it from the front,
 * calls load() with the mutex released and appends the Result to finished_, from where
 * takeFinished() hands over the batch. The queue, the results, the flags and the ticket counter
 * are shared under mutex_. One worker and a first-in, first-out queue keep the results in request
 * order.
 */
#include "engine/render/TextureLoader.h"

#include "engine/platform/FileSystem.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/render/sdl/TexturePixels.h"

namespace engine {

TextureLoader::~TextureLoader() {
    {
        // This inner scope frees the mutex before the join: the worker needs it to store its
        // result and see stopping_, so joining while holding it would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

uint64_t TextureLoader::request(const std::string& name, bool isSheet) {
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ticket = nextTicket_++;
        queue_.push_back({ticket, name, isSheet});
        // The new thread blocks on mutex_ until this scope ends. The codec is initialised before
        // the thread exists, so no decoding there can run ahead of it.
        if (!thread_.joinable()) {
            ImageCodec::init();
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
    return ticket;
}

std::vector<TextureLoader::Result> TextureLoader::takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Result> taken;
    taken.swap(finished_);
    return taken;
}

void TextureLoader::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough, because the worker removes a request before loading it;
    // working_ covers the one in hand. The results still wait in finished_ afterwards.
    idle_.wait(lock, [this] { return queue_.empty() && !working_; });
}

size_t TextureLoader::inFlight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (working_ ? 1 : 0);
}

void TextureLoader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        Request next = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so no waiter can see an empty queue and an idle
        // worker while a request is being loaded.
        working_ = true;
        lock.unlock();
        Result result = load(next.name, next.isSheet);
        result.ticket = next.ticket;
        lock.lock();
        // Stored before working_ drops and under the same lock, so whoever wakes from
        // waitUntilIdle() finds this result already there.
        finished_.push_back(std::move(result));
        working_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    working_ = false;
    idle_.notify_all();
}

std::string TextureLoader::locate(const std::string& name, const std::string& besideFile) {
    auto& files = FileSystem::instance();
    std::string path = files.fullPathFor(name);
    if (!path.empty() || besideFile.empty() || name.empty() || files.isAbsolute(name)) return path;
    size_t slash = besideFile.rfind('/');
    // The slash is kept: "ui/a.plist" with "a.png" gives "ui/a.png". A sheet path without a slash
    // leaves the name as it is.
    std::string beside = (slash == std::string::npos ? "" : besideFile.substr(0, slash + 1)) + name;
    return files.exists(beside) ? beside : "";
}

TextureLoader::Picture TextureLoader::readPicture(const std::string& path) {
    Picture picture;
    picture.path = path;
    if (path.empty()) return picture;
    std::optional<std::string> head = FileSystem::instance().readHead(path, ImageCodec::kHeadBytes);
    // Three outcomes: an unreadable file returns with width 0, a PNG returns with its size and no
    // pixels, and other formats go on to a full decode to learn their size.
    if (!head || ImageCodec::pngSize(*head, &picture.width, &picture.height)) return picture;
    picture.pixels = decodePicture(path);
    if (picture.pixels) {
        picture.width = picture.pixels->width;
        picture.height = picture.pixels->height;
    }
    return picture;
}

std::unique_ptr<TexturePixels> TextureLoader::decodePicture(const std::string& path) {
    if (path.empty()) return nullptr;
    std::optional<std::string> bytes = FileSystem::instance().readFile(path);
    return bytes ? ImageCodec::decode(*bytes) : nullptr;
}

SpriteSheet TextureLoader::readSheet(const std::string& path) {
    if (path.empty()) return SpriteSheet::unusable("not found");
    std::optional<std::string> text = FileSystem::instance().readFile(path);
    return text ? SpriteSheet::parse(*text) : SpriteSheet::unusable("cannot be read");
}

// The worker decodes what it reads: taking the decoding off the main thread is what an asynchronous load
// is for (a preloaded view then opens without a stall). A file whose pixels do not match its header is
// left to the texture's own decoder, which logs it and draws the placeholder.
static void decodeAhead(TextureLoader::Picture& picture) {
    // Formats decoded by readPicture() already hold their pixels and are not decoded twice.
    if (!picture.usable() || picture.pixels) return;
    std::unique_ptr<TexturePixels> pixels = TextureLoader::decodePicture(picture.path);
    if (pixels && pixels->width == picture.width && pixels->height == picture.height) picture.pixels = std::move(pixels);
}

TextureLoader::Result TextureLoader::load(const std::string& name, bool isSheet) {
    Result result;
    result.name = name;
    result.isSheet = isSheet;
    result.pictureName = name;
    if (!isSheet) {
        std::string path = locate(name);
        result.found = !path.empty();
        result.picture = readPicture(path);
        decodeAhead(result.picture);
        return result;
    }
    std::string sheetPath = locate(name);
    result.sheet = readSheet(sheetPath);
    // A bad sheet skips the picture: found stays false, the picture unusable, and pictureName
    // keeps the requested name.
    if (result.sheet.ok()) {
        result.pictureName = result.sheet.texture();
        std::string picturePath = locate(result.pictureName, sheetPath);
        result.found = !picturePath.empty();
        result.picture = readPicture(picturePath);
        decodeAhead(result.picture);
    }
    return result;
}

}  // namespace engine
