// A running scene with one node in it, and a frame counter, for the tests of actions.
// Needs: the director, Scene, Node, CallFunc; TestSupport (a clean engine, virtual frames).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Instant.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace testing_support {

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine(scratch_.path());
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        node_ = engine::Node::create();
        scene_->addChild(node_);
    }

    void TearDown() override { engine::Director::instance().reset(); }

    // Runs n frames of 1/60 s; frame() is the number of the one under way (1 for the first).
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            frames(1);
        }
    }
    int frame() const { return frame_; }

    // A call that writes down the frame in which it fires.
    engine::CallFunc* mark(std::vector<int>& into) {
        return engine::CallFunc::create([this, &into] { into.push_back(frame_); });
    }

    ScratchDir scratch_;
    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;

private:
    int frame_ = 0;
};

}  // namespace testing_support
