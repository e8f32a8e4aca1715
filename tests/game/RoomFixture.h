// RoomFixture: the ground of the rooms' tests: PlayFixture plus a returning player's play scene run for
// each case and kept in `game`, the class name of the view on top, and a step back off the top view.
#pragma once

#include <string>

#include "PlayFixture.h"
#include "game/app/GameInspector.h"
#include "game/scenes/GameScene.h"

class RoomFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        startPlay();
    }

    // Runs the returning player's play scene into `game`; a fixture that readies something first overrides it.
    virtual void startPlay() { game = runReturningGame(); }
    // The class name of the view on top of the play scene.
    std::string topView() const { return GameInspector::className(*game->getTopView()); }
    // Takes the top view off the play scene and runs one frame.
    void back() {
        game->removeObjectLayer();
        testing_support::frames(1);
    }

    GameScene* game = nullptr;
};
