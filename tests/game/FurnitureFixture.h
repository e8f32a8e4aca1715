// FurnitureFixture: the ground of the furniture and street-device tests: a returning player's play scene
// with the corn stand's screws in, and look-ups of a view's nodes by their path below its face.
#pragma once

#include <string>

#include "PlayFixture.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Widget.h"
#include "game/rooms/furniture/Corn.h"

class FurnitureFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
        game = runReturningGame();
    }
    void TearDown() override {
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
        PlayFixture::TearDown();
    }

    // The furniture tests' short names for isUsed and isComplete.
    static bool used(int item) { return isUsed(item); }
    static bool done(ProgressManager::ConditionType condition) { return isComplete(condition); }

    template <class View = ObjectLayer>
    View* openView(const std::string& className) {
        return openAs<View>(game, className);
    }

    // A node by its path below the view's face ("xxx/close"), failing the test when it is missing.
    static engine::Node* part(ObjectLayer* view, const std::string& path) {
        return nodeAt(view->faces[0].get(), path);
    }
    // Unlike PlayFixture::widget, by a path, and a missing node or one of another kind fails the test.
    static engine::Widget* widget(ObjectLayer* view, const std::string& path) {
        auto* found = dynamic_cast<engine::Widget*>(part(view, path));
        EXPECT_NE(found, nullptr) << path << " is not a widget";
        return found;
    }
    static engine::ParticleEmitter* emitter(ObjectLayer* view, const std::string& path) {
        auto* found = dynamic_cast<engine::ParticleEmitter*>(part(view, path));
        EXPECT_NE(found, nullptr) << path << " is not a particle emitter";
        return found;
    }
    static void tapPart(ObjectLayer* view, const std::string& path) { tapNode(part(view, path)); }

    std::vector<std::string> views() const { return viewNames(game); }
    std::string topView() const { return views().back(); }

    GameScene* game = nullptr;
};
