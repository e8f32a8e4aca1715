// InventoryFixture: the common ground of the inventory's tests: the shell's fixture (fresh disk, the
// shipped resources, recording audio, fresh singletons) plus a fresh item manager, a play scene of a
// returning player with its bar, its slots given and tapped, close-ups opened and closed, and the effects
// as (file, volume) pairs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/framework/ItemLayer.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ItemViewLayer.h"

class InventoryFixture : public ShellFixture {
protected:
    using Items = ItemManager;

    void SetUp() override {
        ShellFixture::SetUp();
        ItemManager::resetForTests();
    }

    void TearDown() override {
        ShellFixture::TearDown();
        ItemManager::resetForTests();
    }

    // A new process on the same disk, as after the player closed and reopened the game.
    void restartProcess() {
        restart();
        ItemManager::resetForTests();
    }
    // A new process on an empty disk: the first start of a new installation.
    void restartFresh() {
        endRun();
        data.clear();
        restartProcess();
    }

    // The play scene of a player past the opening, with the header shown, as after the first 2 s.
    GameScene* startGame() {
        GameScene* game = runGameAfterOpening();
        testing_support::advance(2.1);
        game->showButtons();
        audio->takeEffects();
        return game;
    }

    static ItemManager* items() { return ItemManager::getInstance(); }
    static ItemListLayer* bar() {
        ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
        EXPECT_NE(bar, nullptr) << "the play scene has no item bar";
        return bar;
    }
    static std::array<int, ItemListLayer::SLOT_COUNT> slots() { return bar()->getSlotItems(); }

    // Puts items into the bar as a restore would (no close-up, no sound).
    static void give(std::initializer_list<int> list) {
        for (int item : list) bar()->addItem(item, false);
    }

    static void tapSlot(int slot) { tapNode(bar()->getSlotButton(slot)); }

    static ItemViewLayer* openView() { return ItemViewLayer::getOpenView(); }

    // Opens `item`'s close-up as the bar does and waits until it takes taps; gives its widget.
    template <class T = engine::Node>
    T* openCloseUp(int item) {
        items()->showItemViewLayer(static_cast<ItemManager::ItemType>(item));
        EXPECT_NE(openView(), nullptr);
        testing_support::advance(0.35);
        audio->takeEffects();
        return openView() ? dynamic_cast<T*>(openView()->getWidget()) : nullptr;
    }
    // Makes `item` (in the bar) the selected one, as a first tap on its slot does.
    void select(int item) {
        const int slot = bar()->findSlot(item);
        ASSERT_NE(slot, 0) << "item " << item << " is not in the bar";
        if (bar()->getSelectedItem() != item) tapSlot(slot);
        audio->takeEffects();
    }
    // A node of a close-up's scene file, by a path of names below its root ("pizza/cut").
    static engine::Node* part(const ItemLayer* widget, const std::string& path) {
        return nodeAt(widget->getRoot(), path);
    }

    // Closes the open close-up and waits for its flight to end.
    static void closeCloseUp() {
        if (openView()) openView()->close();
        testing_support::advance(0.3);
    }
};
