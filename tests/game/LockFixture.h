// LockFixture: the ground of the code locks' tests: RoomFixture's play scene, built on a fresh disk with
// the run-kept lock inputs at their defaults, and short ways to open a lock, tap its buttons by name and
// wait for it to solve.
#pragma once

#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rooms/RoomResets.h"
#include "game/rooms/locks/CodeLock.h"

class LockFixture : public RoomFixture {
protected:
    // Each case starts as startGame does, on a fresh disk before the play scene is built.
    void startPlay() override { startGame(); }

    // A new process on a fresh disk, as at the very first start: the run-kept inputs at their defaults.
    void startGame() {
        restartFresh();
        RoomResets::restoreAll();
        RoomFixture::startPlay();
        audio->takeEffects();
    }

    // Opens a lock as a tap would, one frame on, and forgets the sounds so far.
    CodeLock* openLock(const std::string& className) {
        CodeLock* lock = openAs<CodeLock>(game, className);
        audio->takeEffects();
        return lock;
    }
    // The lock on top, or null when the top view is something else.
    CodeLock* topLock() const { return dynamic_cast<CodeLock*>(game->getTopView()); }
    // Is a view of `className` anywhere on the play scene's stack?
    bool isOnStack(const std::string& className) const {
        const std::vector<std::string> names = viewNames(game);
        return std::find(names.begin(), names.end(), className) != names.end();
    }
    // The locks' tests' name for back.
    void backOut() { back(); }

    // Runs frames until the lock on top has solved itself (at most a second); false if it did not.
    bool waitForSolve() {
        for (int frame = 0; frame < 60; ++frame) {
            if (topLock() && topLock()->isSolved()) return true;
            testing_support::frames(1);
        }
        return false;
    }

    // A node of the top view's face, by a path of names ("1", "2/3" for picture 3 of button 2).
    engine::Node* part(const std::string& path) const {
        return nodeAt(game->getTopView()->faces[0].get(), path);
    }
    // That node as a T, or null when it is of another kind.
    template <class T>
    T* partAs(const std::string& path) const {
        return dynamic_cast<T*>(part(path));
    }
    // A tap on that node, when it is there.
    void tapPart(const std::string& path) const {
        if (engine::Node* node = part(path)) tapNode(node);
    }
    // Taps on the nodes of `paths`, in order.
    void tapAll(const std::vector<std::string>& paths) const {
        for (const std::string& path : paths) tapPart(path);
    }
};
