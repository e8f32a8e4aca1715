// Texture: a picture (RGBA pixels), shared through the texture cache. One pixel is one design point. A
// picture that cannot be found or decoded becomes a placeholder: a labelled box.
//
// A picture read from a file knows its size from the file's header and is decoded only when its pixels
// are first wanted (a renderer drawing it, a test reading it); once a renderer holds its own copy the
// decoded one is dropped, and decoded again should another renderer want it. Pictures drawn in memory
// (text, placeholders) keep their pixels. Main thread only, but for creation.
// Needs: Ref, Geometry; the pixels live in the rendering backend (render/sdl).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct TexturePixels;   // backend-defined storage

class Texture : public Ref {
public:
    // What decoding a file gave: its pixels, and whether they can be had again the same way (false for a
    // stand-in drawn because the file no longer decodes, which is then kept).
    struct Decoded {
        std::unique_ptr<TexturePixels> pixels;  // never null
        bool again = true;
    };
    using Decoder = std::function<Decoded()>;

    // Wraps decoded or drawn pixels (never null), autoreleased; `source` names it in logs and dumps.
    static Texture* createFromPixels(std::unique_ptr<TexturePixels> pixels, const std::string& source,
                                     bool placeholder);
    // A picture of `width` x `height` pixels whose pixels `decode` gives whenever they are wanted; `pixels`
    // may hand over a first decoding already made (null: none yet). Autoreleased.
    static Texture* createDeferred(int width, int height, const std::string& source, Decoder decode,
                                   std::unique_ptr<TexturePixels> pixels = nullptr);
    int getPixelWidth() const { return width_; }    // pixels across
    int getPixelHeight() const { return height_; }  // pixels down
    Size getContentSize() const;                    // in points (= pixels)
    const std::string& getSource() const { return source_; }    // the file name it came from
    bool isPlaceholder() const { return placeholder_; }        // stands in for a picture that failed

    // Backends and tests: the pixels, decoded now if need be; the texture's size (but for a stand-in cut
    // to what a canvas can hold, drawn stretched). Valid until releasePixels().
    TexturePixels* pixels() const;
    bool holdsPixels() const { return pixels_ != nullptr; }     // decoded (or drawn) and held now
    // Backends, once they hold a copy of their own: drops the decoded pixels of a picture that can be
    // decoded again; pictures drawn in memory keep theirs.
    void releasePixels() const;
    ~Texture() override;                            // renderers drop their uploads of it

private:
    Texture() = default;
    mutable std::unique_ptr<TexturePixels> pixels_;
    mutable Decoder decode_;                        // empty: the pixels are the only copy
    std::string source_;
    int width_ = 0;
    int height_ = 0;
    mutable bool placeholder_ = false;
};

}  // namespace engine
