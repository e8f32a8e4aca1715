// MenuItemImage: an item of a Menu: a normal and a selected picture and a callback. Its content size is
// the normal picture's; it shows the selected picture (or the normal one when none is given) while a
// touch is over it.
// Needs: Node, TextureCache.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/StretchedPicture.h"

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage* item)>;
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    bool init() override;                                       // anchor (0.5, 0.5)
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSelected(bool selected) { selected_ = selected; }   // pressed look
    bool isSelected() const { return selected_; }
    void activate();                                            // runs the callback
    const std::string& getNormalPicture() const { return normal_.name(); }
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    StretchedPicture normal_, selectedPicture_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
