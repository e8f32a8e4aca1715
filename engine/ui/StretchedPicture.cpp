/*
 * Looks up a picture by name once, in load(), and keeps its texture and region for repeated
 * drawing. draw() stretches that region over a box, while drawWhole() serves textures made
 * elsewhere, such as rendered text.
 */
#include "engine/ui/StretchedPicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

void StretchedPicture::load(const std::string& name) {
    name_ = name;
    // The old picture is dropped before the name is tested, so an empty name leaves empty() true
    // and size() zero.
    source_ = {};
    texture_.reset();
    if (name.empty()) return;
    Rect source;
    texture_ = TextureCache::instance().getPicture(name, &source);
    // A region left empty means the whole texture.
    source_ = source.size.width > 0 ? source : Rect({0, 0}, texture_->getContentSize());
}

void StretchedPicture::draw(DrawList& list, const Affine& world, const Size& box, const Color4B& modulate) const {
    if (!texture_ || box.width <= 0 || box.height <= 0 || modulate.a == 0) return;
    list.texture(world, texture_.get(), source_, Rect({0, 0}, box), modulate);
}

void StretchedPicture::drawWhole(DrawList& list, const Affine& world, Texture* texture, const Rect& dest,
                                 const Color4B& modulate) {
    if (!texture || modulate.a == 0) return;
    // The source is measured in texture pixels and dest in node units, so pixel density does not
    // change the drawn size.
    const Rect pixels(0, 0, static_cast<float>(texture->getPixelWidth()), static_cast<float>(texture->getPixelHeight()));
    list.texture(world, texture, pixels, dest, modulate);
}

}  // namespace engine
