// Sprite: a node that draws a picture (a file or a sprite-sheet frame) over its content size.
// Needs: Node, TextureCache.
#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();                                    // no picture yet
    static Sprite* create(const std::string& picture);
    bool init() override;                                       // anchor (0.5, 0.5)
    void setPicture(const std::string& picture);                // content size becomes the picture's
    const std::string& getPicture() const { return picture_; }
    Texture* getTexture() const { return texture_.get(); }
    void draw(DrawList& list, const Affine& world) override;   // the picture tinted by colour and opacity
    std::string getDescription() const override;               // "Sprite 'name' (picture)"

private:
    std::string picture_;
    RefPtr<Texture> texture_;
    Rect source_;
};

}  // namespace engine
