// StretchedPicture: one picture of a widget (a file or a sprite-frame name) with its texture and pixel
// region, drawn stretched over a box. Widgets hold one per picture they can show.
// Needs: TextureCache (a missing picture becomes its placeholder, logged by the cache), DrawList.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawList;

class StretchedPicture {
public:
    void load(const std::string& name);             // "" leaves no picture
    bool empty() const { return !texture_; }
    const std::string& name() const { return name_; }
    Size size() const { return source_.size; }      // the picture's own size in points
    Texture* texture() const { return texture_.get(); }
    // Draws the picture over (0, 0, box) of the node space; nothing when empty.
    void draw(DrawList& list, const Affine& world, const Size& box, const Color4B& modulate) const;
    // Draws a whole texture (a rendered text) over `dest` of the node space; nothing for null.
    static void drawWhole(DrawList& list, const Affine& world, Texture* texture, const Rect& dest,
                          const Color4B& modulate);

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Rect source_;
};

}  // namespace engine
