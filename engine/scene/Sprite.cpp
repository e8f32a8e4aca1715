/*
 * Draws one picture as a node. setPicture() fetches the texture and its region from the cache and
 * sizes the node to the region; draw() later maps the region over whatever the content size is
 * then, so a size set after the picture stretches it.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& picture) {
    Sprite* sprite = create();
    if (sprite) sprite->setPicture(picture);
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    // Clearing the picture stops the drawing but leaves the content size as it was.
    if (picture.empty()) {
        texture_.reset();
        source_ = Rect();
        return;
    }
    texture_ = TextureCache::instance().getPicture(picture, &source_);
    setContentSize(source_.size);
}

void Sprite::draw(DrawList& list, const Affine& world) {
    if (!texture_) return;
    Color3B tint = getDisplayedColor();
    Color4B modulate{tint.r, tint.g, tint.b, getDisplayedOpacity()};
    const Size& size = getContentSize();
    list.texture(world, texture_.get(), source_, Rect(0, 0, size.width, size.height), modulate);
}

std::string Sprite::getDescription() const {
    return "Sprite '" + getName() + "'" + (picture_.empty() ? "" : " (" + picture_ + ")");
}

}  // namespace engine
