// TextureCache: loads pictures once and shares them; synchronous and asynchronous loads; sprite sheets.
// Needs: FileSystem (names resolve through the search path), Texture, the SDL_image backend, Log.
//
// Asynchronous loads decode on a worker thread; their completions are delivered on the main thread by
// pumpAsync(), which the director calls at the start of every frame, so a completion always arrives in a
// later frame than its request (in request order, never inside the call). A missing or undecodable
// picture is logged once ("texture: cannot load <name> (why)") and drawn as a placeholder box labelled
// with its name. Main thread only; the decoding of asynchronous loads alone runs on the loader thread.
//
// Sprite sheets (".plist" by the game's naming) are JSON: {"texture": "Sheet.png",
// "frames": {"name.png": [x, y, w, h], ...}} with pixel rectangles (top-left origin). A frame name can be
// used wherever a picture file name can.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;                      // pixels, top-left origin
};

class TextureCache {
public:
    static TextureCache& instance();                            // made on first use; hooks into the frame

    // A picture by file or frame name; never null (a placeholder when missing). `source` is filled with
    // the pixel region to draw (the whole texture for plain files).
    Texture* getPicture(const std::string& name, Rect* source = nullptr);
    Texture* addImage(const std::string& file);                 // a plain file; never null
    bool hasPicture(const std::string& name) const;             // a frame, or a file the search path finds
    void addImageAsync(const std::string& file, std::function<void(Texture*)> done);   // ".plist" loads a sheet
    bool addSpriteSheet(const std::string& sheetFile);          // synchronous; false (and a log line) when bad
    const SpriteFrame* getSpriteFrame(const std::string& name) const;   // null when no sheet has it
    void pumpAsync();                                           // main thread: deliver finished loads
    size_t getPendingAsyncCount() const;                        // requested and not yet delivered
    void waitForAsync();                                        // tests and shots: block until all decoded
                                                                // (the next pumpAsync delivers them)
    Texture* getPlaceholder(const std::string& label, Size size = {100, 100});   // shared per label and size
    void removeAll();                                           // drops every texture and frame (and which
                                                                // names were reported); holders keep theirs

private:
    TextureCache();
    ~TextureCache();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
