// Panel: a widget that groups children, optionally filled with a colour or a picture. Not touchable by
// default; a touchable panel absorbs taps inside its box. The fill is drawn first, the picture over it,
// both times the node tint and opacity. Made in code, a panel's anchor is (0, 0); scene files give it
// [0.5, 0.5] like every widget unless they say otherwise.
// Needs: Widget, TextureCache.
#pragma once

#include "engine/ui/StretchedPicture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;                                       // anchor (0, 0)
    void setFillColor(const Color4B& color);                    // alpha 0: no fill (the default)
    const Color4B& getFillColor() const { return fill_; }
    void setBackgroundPicture(const std::string& picture);      // stretched over the content size
    const std::string& getBackgroundPicture() const { return picture_.name(); }
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    Color4B fill_ = Color4B::TRANSPARENT_BLACK;
    StretchedPicture picture_;
};

}  // namespace engine
