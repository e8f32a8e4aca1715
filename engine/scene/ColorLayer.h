// ColorLayer: a layer filled with one RGBA colour. The colour's alpha becomes the layer's opacity, so a
// fade acts on the fill. Colour layers made in code do not cascade opacity to their children (a
// transparent layer's children stay visible).
// Needs: Layer, DrawList.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);                    // visible-size layer
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;                                               // transparent black
    virtual bool initWithColor(const Color4B& color);                   // visible size
    virtual bool initWithColor(const Color4B& color, float width, float height);
    Color4B getFillColor() const;                                       // tint and opacity as RGBA
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;
};

}  // namespace engine
