// LockedBox: the shape of a box behind a code lock (the post box, the girl's suitcase, the tool box, the
// treasure box). A lid picture "open" whose opacity is its state (0 shut, 255 open) takes the taps: while
// the box's opened condition O is incomplete a tap opens the lock view; afterwards it opens the lid in
// place. Solving the lock completes the lock condition L; the first load after that completes O and opens
// the lid by itself 1 s later. The items inside are pick-ups shown only while the lid is open.
// The lid is shut at every opening, so the lock on it tells what a tap will do: "lock" (shut) while L is
// incomplete, "lock_open" once it is complete, set by loadLayer() at creation and after every return.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, ProgressManager, SoundManager.
#pragma once

#include <vector>

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}

class LockedBox : public ObjectLayer {
public:
    static constexpr float OPEN_DELAY = 1.0f;           // from the load that completes O to the lid opening

    struct Content {                                    // one item inside: its pick-up node and its item
        const char* node;
        ItemManager::ItemType item;
    };
    struct Setup {                                      // what makes one box differ from the others
        ProgressManager::ConditionType unlock;          // L, completed by the lock view
        ProgressManager::ConditionType opened;          // O, completed here
        ObjectLayer* (*createLock)();                   // the lock view
        std::vector<Content> contents;                  // what lies inside
        const char* openSound;                          // the lid opening, and its volume
        float openVolume;
        bool lidLocksWhenOpen;                          // the lid takes no taps once open (post box, suitcase)
    };

    void loadLayer() override;                          // the lock's look; L complete and O not: opens after 1 s
    void open();                                        // lid open, the items not yet got shown, its sound
    engine::Widget* getLid() const { return lid_; }     // the node "open"
    bool isLidOpen() const;                             // the lid shows open (opacity 255)
    bool showsLockOpen() const;                         // the lock on the lid is drawn open

protected:
    // The view's init() with its scene file and its table: the nodes, the taps, the hidden items, loadLayer.
    bool initBox(const char* sceneFile, Setup setup);

private:
    void tapLid();

    Setup setup_{};
    engine::Widget* lid_ = nullptr;
    engine::Node* lock_ = nullptr;                      // "lock": drawn shut on the shut lid
    engine::Node* lockOpen_ = nullptr;                  // "lock_open": drawn open once solved
    std::vector<engine::Widget*> items_;                // in the order of setup_.contents
};
