// ItemViewLayer: the close-up of an item over the play view: a still picture, or one of the interactive
// item widgets (ItemLayer subclasses). It closes with a short flight back towards the bar.
// Needs: BaseLayer, ItemManager, ItemLayer and its subclasses, GameScene, GameManager.
#pragma once

#include "game/framework/BaseLayer.h"
#include "game/framework/ItemManager.h"

class ItemViewLayer : public BaseLayer {
public:
    static ItemViewLayer* createWithItemType(int item);     // not yet in a scene
    bool initWithItemType(int item);
    void close();
    int getItemType() const { return item_; }
    int getShownItemType() const;                           // the widget's current item
    engine::Node* createItem(int item);                     // the widget for an item

protected:
    ItemViewLayer();
    ~ItemViewLayer() override;

private:
    int item_ = 0;
    engine::Node* widget_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* outerClose_ = nullptr;
    bool closing_ = false;
};
