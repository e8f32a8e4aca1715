// ImageView: a widget showing one picture, stretched over its content size. Its content size follows the
// picture unless a size was set explicitly. Not touchable by default.
// Needs: Widget, TextureCache.
#pragma once

#include "engine/ui/StretchedPicture.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& picture);
    void loadTexture(const std::string& picture);               // file or sprite-frame name
    const std::string& getPicture() const { return picture_.name(); }
    void setContentSize(const Size& size) override;             // fixes the size (no longer follows the picture)
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    StretchedPicture picture_;
    bool fixedSize_ = false;
};

}  // namespace engine
