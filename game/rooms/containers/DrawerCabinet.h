// DrawerCabinet: the shape of a chest of drawers behind code locks (the yellow and the blue chest, and the
// cash machine's two compartments). Drawer k is the face's button with tag k, its open picture the face
// child "k" (visible: open) and its item the pick-up "item" followed by k. A drawer whose opened
// condition O is incomplete opens its lock view when tapped; solving the lock completes its lock
// condition L, and the first load after that completes O and opens the drawer by itself 0.9 s later.
// Drawers are shown shut at every new opening of the view; tapping anything while one is open shuts it.
// Each drawer front carries its lock, "lock" + k drawn shut while L(k) is incomplete and "lock_open" + k
// once it is complete, so a shut drawer whose code was found never looks locked again (loadLayer()).
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, ProgressManager, SoundManager.
#pragma once

#include <vector>

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}

class DrawerCabinet : public ObjectLayer {
public:
    static constexpr float OPEN_DELAY = 0.9f;           // from the load that completes O to the drawer opening

    struct Sound {                                      // an effect and its volume; no file: silence
        const char* file = nullptr;
        float volume = 1.0f;
    };
    struct Drawer {                                     // one drawer, top first
        ProgressManager::ConditionType unlock;          // L, completed by the lock view
        ProgressManager::ConditionType opened;          // O, completed here
        ObjectLayer* (*createLock)();                   // the lock view
        ItemManager::ItemType item;                     // what lies inside
        ItemManager::ItemType huntItem;                 // what lies inside in the gingerbread hunt, or NONE
        Sound tapOpen;                                  // opened by a tap
        Sound selfOpen;                                 // opened by itself after its lock was solved
        Sound shut;                                     // shut by closeAll while open (besides the cabinet's)
    };
    struct Setup {
        std::vector<Drawer> drawers;
        Sound shutAny;                                  // closeAll, once, whichever drawers were open
    };

    void loadLayer() override;                          // the drawers whose lock was just solved open after 0.9 s
    void setupButton(engine::Widget* widget);           // wires drawer button `widget` (its tag is the drawer)
    void closeAll();                                    // every drawer shut and its item hidden, with the sounds
    bool isClose() const;                               // no drawer is open
    bool canOpen() const { return isClose(); }          // a tap may open a drawer: none is open
    bool isOpen(int drawer) const;                      // drawer 1, 2, ... shows open
    bool showsLockOpen(int drawer) const;               // drawer 1, 2, ...'s lock is drawn open
    engine::Widget* getButton(int drawer) const { return buttons_.at(drawer - 1); }    // the face's tag `drawer`
    engine::Widget* getItemNode(int drawer) const { return items_.at(drawer - 1); }  // "item" + `drawer`

protected:
    // The view's init() with its scene file and its table: the nodes, the taps, the hidden items, loadLayer.
    bool initCabinet(const char* sceneFile, Setup setup);

private:
    void tapDrawer(int drawer);
    void showOpen(int drawer);                          // picture and item (when there is one to take)
    bool hasItem(int drawer) const;                     // the item node shows when the drawer opens
    engine::Widget* findDrawerButton(engine::Node* face, int tag) const;
    static void play(const Sound& sound);

    Setup setup_;
    std::vector<engine::Widget*> buttons_;
    std::vector<engine::Node*> pictures_;
    std::vector<engine::Widget*> items_;
    std::vector<engine::Node*> locks_;                  // "lock" + k
    std::vector<engine::Node*> openLocks_;              // "lock_open" + k
};
