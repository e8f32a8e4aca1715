// ItemManager: the items of the game and the door to the inventory bar of the current play scene: add,
// remove, select and inspect items; the item pictures; the magic-hand rule.
// Needs: Item records, ItemListLayer (of the play scene, a PlayStage), NativeLauncher.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class Item;
class ItemListLayer;

class ItemManager {
public:
    enum ItemType {
        NONE = 0,
        BREAD = 1001, BROOM, CANDY, CANDY_BROKEN, CARD, CARROT, COIN, CUTTER, DRIVER, DUMBBELL,
        FORK = 1011, HAMMER, HAND, KEY, MAGIC, MAGIC_HAND, MATCH, MATCH_STICK, MATCH_BOX, MIXER,
        OLEO = 1021, PHOTOLER, PIZZA_CUTTER, ROLLER_RED, ROLLER_WHITE, STRAWBERRY, WATER, PIZZA_PEEL,
        MAGIC_HAND_2 = 1029, MONEY, CHOCOLATE, MONEY_2, CARROT_2, CARROT_3, BROOM_2, PHONE = 1036,
    };

    static ItemManager* getInstance();                 // created on first use, with one record per table row

    void addItem(ItemType item);                        // pick-up: bar, magic-hand rule, vibration
    void removeItem(ItemType item);                     // leaves the bar, recorded as used
    void removeForItemListLayer(ItemType item);         // leaves the bar, nothing recorded
    void setVisible(ItemType item, bool visible);       // shows or hides its slot; a selected item is let go
    ItemType getCurrentItemType() const;                // the selected item, NONE when none
    int getCurrentItemCount() const;                    // occupied slots, 0 to 6
    engine::Vec2 getItemPosition(ItemType item) const;  // the slot, or the menu button when absent
    void loadTexture();                                 // every occupied slot reloads its thumbnail
    void showItemViewLayer(ItemType item);              // opens its close-up through the bar
    void closeItemViewLayer();                          // closes the close-up on screen, if any
    std::string getItemFileName(ItemType item) const;   // the close-up picture (state-dependent)
    ItemListLayer* getItemListLayer() const;            // the current play scene's bar, or null
    Item* getItem(int item) const;                      // the record at position item − 1001, or null
    const std::vector<engine::RefPtr<Item>>& getItems() const { return items_; }  // one per table row
    bool isGet(int item) const;                         // its record says got (false without a record)
    bool isUse(int item) const;                         // its record says used (false without a record)
    static bool isComplate(int condition);              // a progress condition is complete

    // The magic hand is spent once the three things it fetches (photo, fork, match box) are all got.
    void applyMagicHandRule();

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance and its records, as a fresh process would start.
    static void resetForTests();

private:
    ItemManager();
    std::vector<engine::RefPtr<Item>> items_;
};
