// DevicesFixture: the ground of the devices' tests: RoomFixture's play scene plus views pushed as a tap
// would push them, taps on their widgets by name, the hunt started and the scene buttons' state.
#pragma once

#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/ui/Widget.h"
#include "game/framework/GameManager.h"
#include "game/scenes/GameScene.h"

class DevicesFixture : public RoomFixture {
protected:
    // A new process on the same disk and a new play scene, for the next case of a table.
    void restartGame() {
        restartPlay();
        game = runReturningGame();
    }

    // Opens a view as a tap would, one frame on; the play scene's switch sound is left out of effects().
    template <class T = ObjectLayer>
    T* push(const char* className) {
        T* view = openAs<T>(game, className);
        audio->takeEffects();
        return view;
    }

    // A tap on a named widget of the view's first face, one frame on.
    void tapOn(ObjectLayer* view, const char* name) {
        tapNode(widget(view, name));
        testing_support::frames(1);
    }

    // The gingerbread hunt on: GAME_CLEAR complete.
    static void startHunt() { complete(ProgressManager::GAME_CLEAR); }

    static bool inputIgnored() { return blocked(); }    // the devices' tests' name for blocked
    // Are the play scene's header and footer both shown?
    bool buttonsShown() const { return game->getHeader()->isVisible() && game->getFooter()->isVisible(); }
};
