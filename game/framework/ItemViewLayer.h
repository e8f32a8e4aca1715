// ItemViewLayer: the close-up of an item over the play view: a still picture, or one of the interactive
// item widgets (ItemLayer subclasses). It closes with a short flight back towards the bar.
// Needs: BaseLayer, ItemManager, ItemLayer and its subclasses, PlayStage, GameManager.
//
// While any close-up exists GameManager::isItemViewOpen is set: each constructor sets it and the
// destructor of the last one alive clears it (during a switch the old one may outlive the new one's
// start by a frame). getOpenView() is the newest close-up alive, cleared by its destructor, so whoever
// asks always gets the view actually on screen, or null.
#pragma once

#include "game/framework/BaseLayer.h"
#include "game/framework/ItemManager.h"

namespace engine {
class Widget;
}

class ItemViewLayer : public BaseLayer {
public:
    static constexpr float OPEN_BLOCK = 0.3f;               // input blocked while the panel springs open
    static constexpr float STEP = 0.1f;                     // each step of the opening
    static constexpr float OPEN_SCALE = 0.8f;               // the panel grows from this ...
    static constexpr float OVERSHOOT_SCALE = 1.05f;         // ... past this, back to 1
    static constexpr float EASE_RATE = 2;
    static constexpr float CLOSE_DROP = 100;                // the outer close button comes down this far
    static constexpr float FLIGHT = 0.2f;                   // the closing flight towards the bar
    static constexpr float FLIGHT_ABOVE = 170;              // it ends this far above the layer's top

    static ItemViewLayer* createWithItemType(int item);     // not yet in a scene
    bool initWithItemType(int item);
    void close();                                           // flies back to the bar, then leaves; once
    int getItemType() const { return item_; }
    int getShownItemType() const;                           // the widget's current item
    engine::Node* createItem(int item);                     // the widget for an item
    engine::Node* getWidget() const { return widget_; }
    engine::Node* getPanel() const { return panel_; }
    bool isClosing() const { return closing_; }
    const engine::Vec2& getFlightTarget() const { return flightTarget_; }   // where the closing flight ends

    static ItemViewLayer* getOpenView();                    // the newest close-up alive, or null

protected:
    ItemViewLayer();
    ~ItemViewLayer() override;

private:
    void springOpen();
    void bindCloseButtons();

    int item_ = 0;
    engine::Node* widget_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Widget* outerClose_ = nullptr;
    bool closing_ = false;
    engine::Vec2 flightTarget_;
    static int alive_;
    static ItemViewLayer* openView_;
};
