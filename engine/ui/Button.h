// Button: a widget with normal, pressed and disabled pictures and an optional title text. Touchable by
// default. It shows its pressed picture while held (highlighted) and its disabled picture while not
// enabled; without a disabled picture it shows the normal one, and without a pressed picture it shows
// the normal one darker, so every press is seen. A disabled button takes no touches. The title is
// drawn centred, in its font size and colour (times the node tint).
// Needs: Widget, TextureCache, Fonts.
#pragma once

#include "engine/ui/StretchedPicture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;                                       // touchable
    void loadTextures(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "");
    const std::string& getNormalPicture() const { return normal_.name(); }
    const std::string& getShownPicture() const;                 // the picture the button draws now
    bool isShowingPressed() const;                              // held and enabled: the pressed look
    void setEnabled(bool enabled);                              // disabling ends a touch under way
    bool isEnabled() const { return enabled_; }
    void setContentSize(const Size& size) override;             // fixes the size

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }

    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

protected:
    bool canClaimTouches() const override { return enabled_; }

private:
    const StretchedPicture& shown() const;
    StretchedPicture normal_, pressed_, disabled_;
    bool enabled_ = true;
    bool fixedSize_ = false;
    std::string title_;
    float titleSize_ = 24;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine
