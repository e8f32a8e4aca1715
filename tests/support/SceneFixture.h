// A running scene for the tests of widgets and drawn nodes, with the touch phases as one-line calls and
// the resource root at tests/fixtures/scenes (small pictures and scene files).
// Needs: the director and its touch dispatcher, Scene, Fonts (fixed-width metrics); TestSupport.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace testing_support {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine(scratch_.path(), CF_SOURCE_DIR "/tests/fixtures/scenes");
        engine::Fonts::instance().useFallbackMetrics(true);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
    }

    void TearDown() override {
        engine::Director::instance().reset();
        engine::Fonts::instance().useFallbackMetrics(false);
    }

    static engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    static void down(engine::Vec2 p) { touches().touchBegan(p); }
    static void move(engine::Vec2 p) { touches().touchMoved(p); }
    static void up(engine::Vec2 p) { touches().touchEnded(p); }
    static void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }

    ScratchDir scratch_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
