// Panel: a widget that groups children, optionally filled with a colour or a picture. Not touchable by
// default; a touchable panel absorbs taps inside its box.
// Needs: Widget, TextureCache.
#pragma once

#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;                                       // anchor (0, 0)
    void setFillColor(const Color4B& color);                    // alpha 0: no fill (the default)
    const Color4B& getFillColor() const { return fill_; }
    void setBackgroundPicture(const std::string& picture);      // stretched over the content size
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    Color4B fill_ = Color4B::TRANSPARENT_BLACK;
    std::string picture_;
    RefPtr<Texture> texture_;
    Rect source_;
};

}  // namespace engine
