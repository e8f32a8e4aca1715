// Texture: a decoded picture in memory (RGBA pixels), shared through the texture cache. One pixel is one
// design point. A picture that cannot be found or decoded becomes a placeholder: a labelled box.
// Needs: Ref, Geometry; the pixels live in the rendering backend (render/sdl).
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

struct TexturePixels;   // backend-defined storage

class Texture : public Ref {
public:
    // Wraps decoded or drawn pixels (never null), autoreleased; `source` names it in logs and dumps.
    static Texture* createFromPixels(std::unique_ptr<TexturePixels> pixels, const std::string& source,
                                     bool placeholder);
    int getPixelWidth() const;                      // pixels across
    int getPixelHeight() const;                     // pixels down
    Size getContentSize() const;                    // in points (= pixels)
    const std::string& getSource() const { return source_; }    // the file name it came from
    bool isPlaceholder() const { return placeholder_; }        // stands in for a picture that failed
    TexturePixels* pixels() const { return pixels_.get(); }     // backends only
    ~Texture() override;                            // renderers drop their uploads of it

private:
    Texture() = default;
    std::unique_ptr<TexturePixels> pixels_;
    std::string source_;
    bool placeholder_ = false;
};

}  // namespace engine
