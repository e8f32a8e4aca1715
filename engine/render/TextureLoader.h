// TextureLoader: reading pictures and sprite sheets from the search path, and the loader thread that does
// it for asynchronous loads. Requests are worked in order; their results wait, in order, until the main
// thread takes them. The reading steps are also used directly by synchronous loads, so both kinds of
// load see files the same way. Reading a PNG reads its header only (its size); its pixels are decoded
// when first drawn (decodePicture), except on the loader thread, which decodes them ahead.
// Needs: FileSystem (reads are safe off the main thread), ImageCodec, SpriteSheet.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine {

struct TexturePixels;

class TextureLoader {
public:
    // What reading a picture file found: its size, and for a format whose header was not read for it (not
    // a PNG), the pixels decoded to learn it.
    struct Picture {
        std::string path;                       // where it was read
        int width = 0;                          // 0: not a picture
        int height = 0;
        std::unique_ptr<TexturePixels> pixels;
        bool usable() const { return width > 0; }
    };

    struct Result {
        uint64_t ticket = 0;
        std::string name;                       // as requested
        bool isSheet = false;
        SpriteSheet sheet;                      // sheets: the description
        std::string pictureName;                // the picture's name: the request, or the sheet's texture
        bool found = false;                     // the picture's file exists
        Picture picture;                        // unusable when it cannot be read or is not a picture
    };

    TextureLoader() = default;
    ~TextureLoader();                           // finishes the request in hand, drops the rest, joins
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    uint64_t request(const std::string& name, bool isSheet);   // a ticket; starts the thread on first use
    std::vector<Result> takeFinished();          // done since the last take, in request order
    void waitUntilIdle();                        // every request so far has finished
    size_t inFlight() const;                     // requested and not yet finished

    // The reading steps.
    // A name through the search path; failing that, beside `besideFile` (a sheet's picture); "" if nowhere.
    static std::string locate(const std::string& name, const std::string& besideFile = "");
    static Picture readPicture(const std::string& path);
    static std::unique_ptr<TexturePixels> decodePicture(const std::string& path);  // null when unusable
    static SpriteSheet readSheet(const std::string& path);
    static Result load(const std::string& name, bool isSheet);  // what the thread does for one request

private:
    struct Request {
        uint64_t ticket;
        std::string name;
        bool isSheet;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;              // the thread: work or stop
    std::condition_variable idle_;              // waiters: the queue ran dry
    std::deque<Request> queue_;
    std::vector<Result> finished_;
    bool working_ = false;
    bool stopping_ = false;
    uint64_t nextTicket_ = 1;
    std::thread thread_;
};

}  // namespace engine
