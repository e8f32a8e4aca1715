// FurnitureFixture: the ground of the furniture and street-device tests: RoomFixture's play scene, built
// with the corn stand's screws in, and look-ups of a view's nodes by their path below its face.
#pragma once

#include <cmath>
#include <string>

#include "RoomFixture.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Widget.h"
#include "game/rooms/furniture/Corn.h"

class FurnitureFixture : public RoomFixture {
protected:
    // The corn stand's screws go in before the play scene is built.
    void startPlay() override {
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
        RoomFixture::startPlay();
    }
    void TearDown() override {
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
        RoomFixture::TearDown();
    }

    // The furniture tests' short names for isUsed and isComplete.
    static bool used(int item) { return isUsed(item); }
    static bool done(ProgressManager::ConditionType condition) { return isComplete(condition); }

    // Opens a view as a tap would, one frame on, as a View.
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
    // A particle emitter by its path below the view's face, failing the test when it is not one.
    static engine::ParticleEmitter* emitter(ObjectLayer* view, const std::string& path) {
        auto* found = dynamic_cast<engine::ParticleEmitter*>(part(view, path));
        EXPECT_NE(found, nullptr) << path << " is not a particle emitter";
        return found;
    }
    // A tap on the middle of the node at `path`.
    static void tapPart(ObjectLayer* view, const std::string& path) { tapNode(part(view, path)); }

    // The eases of the moves, as the shared test support writes them out.
    static double easeIn(double t, double rate) { return testing_support::easeIn(t, rate); }
    static double easeInOut(double t, double rate) { return testing_support::easeInOut(t, rate); }
    // A rotation read on the dial, in [0, 360).
    static float dial(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

    // The class names of the play scene's views, bottom to top.
    std::vector<std::string> views() const { return viewNames(game); }
};
