// ItemListLayer: the inventory bar of the play scene: six item slots and the menu button, loaded from
// "ItemListLayer.csb". Each slot's tag holds the item it shows (0: empty). The bar is rebuilt from the
// item table at every scene build; it keeps the selection and knows which close-up is open.
// Needs: BaseLayer, ItemManager, Item records, ItemViewLayer, MenuLayer, CsvManager, GameManager,
// SoundManager, SceneManager, ProgressManager.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/ItemManager.h"

namespace engine {
class Button;
class ImageView;
}
class Item;
class ItemViewLayer;

class ItemListLayer : public BaseLayer {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr uint8_t IDLE_OPACITY = 64;         // the thumbnail of an item not selected
    static constexpr uint8_t SELECTED_OPACITY = 255;
    static constexpr const char* CLEAR_PICTURE = "clear.png";   // an emptied slot's image
    static constexpr float MENU_TURN = -90;             // the menu button's turn once the oleo is spent

    static ItemListLayer* create();
    bool init() override;

    void addItem(int item, bool show);                  // recorded as got; `show`: close-up and sound
    void removeItem(int item, bool record);             // leaves its slot; `record`: recorded as used
    void setVisible(int item, bool visible);            // its slot; clears the selection if selected
    using BaseLayer::setVisible;
    void showItemViewLayer(int item);                   // opens its close-up over the current scene
    void closeItemViewLayer();                          // closes the open close-up, if any
    void showButton(int slot);                          // a tap on an occupied slot (1 to 6)
    void setupItemBtn(int slot);                        // attaches the slot's touch handler
    void loadTexture();                                 // every occupied slot reloads its thumbnail
    engine::Vec2 getItemPosition(int item) const;       // the slot's position, else the menu button's
    int getCurrentItemCount() const;                    // occupied slots, 0 to 6
    void setupItemObjects();                            // one Item record per table row
    void setItems();                                    // restores got, unused items in table order
    void update(float dt) override;                     // once a second: the menu-button turn

    int getSelectedItem() const { return selected_; }   // 0 when nothing is selected
    std::array<int, SLOT_COUNT> getSlotItems() const;   // the item of each slot, 0 for empty
    int findSlot(int item) const;                       // the slot (1 to 6) holding `item`, or 0
    engine::Button* getSlotButton(int slot) const;      // slot 1 to 6
    engine::ImageView* getSlotImage(int slot) const;    // slot 1 to 6
    engine::Button* getMenuButton() const { return menu_; }
    ItemViewLayer* getOpenItemView() const;             // the close-up on screen, or null

protected:
    template <class T, class... Args>
    friend T* engine::createAndInit(Args&&... args);
    ItemListLayer() = default;
    ~ItemListLayer() override;

private:
    int firstFreeSlot() const;                          // the lowest empty slot, or 0
    void showSlotLook(int slot, bool selected);
    void showThumbnail(int slot);
    void openAfterSwitch(int item);

    int slotCount_ = SLOT_COUNT;
    std::array<engine::Button*, SLOT_COUNT> slots_{};
    std::array<engine::ImageView*, SLOT_COUNT> images_{};
    engine::Button* menu_ = nullptr;
    std::vector<engine::RefPtr<Item>> items_;
    int selected_ = 0;
};
