// MemoFixture: the common ground of the memo pad's tests: the shipped resources on the game's search
// path, the design resolution, fixed-width font metrics, the recording audio, fresh game singletons, a
// running scene built by the scene manager, and the touch phases and stroke read-outs as one-liners.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Widget.h"
#include "game/aids/MemoLayer.h"
#include "game/aids/MemoManager.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "support/TestSupport.h"

class MemoFixture : public ::testing::Test {
protected:
    // One drawing node of the canvas as the tests look at it.
    struct Stroke {
        int tag;
        int z;
        int opacity;
        engine::DrawCommand::Kind kind;     // of its first shape
        float radius;
        engine::Color4B color;
        size_t shapes;
    };

    void SetUp() override {
        forgetSingletons();
        testing_support::resetEngine(data_.path(), CF_RES_PARENT);   // the built res/
        engine::FileSystem::instance().setSearchPaths(
            std::vector<std::string>(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()));
        engine::Director::instance().setDesignResolution(640, 1136);
        engine::Fonts::instance().useFallbackMetrics(true);
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio_ = recording.get();
        engine::Audio::install(std::move(recording));
        // Any scene of the game will do: the sheet is a child of whichever scene is current.
        engine::Director::instance().runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        testing_support::frames(1);
        engine::LogBook::takeNew();
        audio_->takeEffects();
        MemoManager::getInstance()->setEnabled(true);
    }

    void TearDown() override {
        engine::Director::instance().reset();
        forgetSingletons();
        engine::Audio::install(nullptr);
        engine::Fonts::instance().useFallbackMetrics(false);
    }

    static void forgetSingletons() {
        MemoManager::resetForTests();
        GameManager::resetForTests();
        SceneManager::resetForTests();
        SoundManager::resetForTests();
        ProgressManager::resetForTests();
        CsvManager::resetForTests();
        DataManager::resetForTests();
        engine::AutoreleasePool::current().drain();
    }

    static Orlun::Scene* scene() { return SceneManager::getInstance()->getCurrentScene(); }
    static MemoLayer* sheet() { return MemoManager::getInstance()->getMemoLayer(); }

    // Opens the pad and lets the slide finish.
    MemoLayer* openPad() {
        MemoManager::getInstance()->show();
        testing_support::advance(0.4);
        return sheet();
    }

    // The touch phases, as a host delivers them between frames.
    static engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    static void tap(engine::Vec2 p) {
        touches().touchBegan(p);
        touches().touchEnded(p);
    }
    static void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(static_cast<engine::Widget*>(node)->getWorldCentre());
    }
    static void tapTool(const char* name) { tapNode(sheet()->getToolBar()->getChildByName(name)); }
    // Down at the first point, a frame and a move to each further point, up at the last.
    static void stroke(const std::vector<engine::Vec2>& points) {
        touches().touchBegan(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            testing_support::frames(1);
            touches().touchMoved(points[i]);
        }
        touches().touchEnded(points.back());
    }

    // Every drawing node on the canvas, in child order.
    static std::vector<Stroke> strokes() {
        std::vector<Stroke> found;
        for (engine::Node* child : sheet()->getCanvas()->getChildren()) {
            auto* node = dynamic_cast<engine::DrawNode*>(child);
            if (!node) continue;
            engine::DrawList list;
            node->draw(list, engine::Affine::identity());
            Stroke stroke{node->getTag(), node->getLocalZOrder(), node->getOpacity(), engine::DrawCommand::Kind::Fill,
                          0, {}, node->getShapeCount()};
            if (!list.commands().empty()) {
                stroke.kind = list.commands().front().kind;
                stroke.radius = list.commands().front().radius;
                stroke.color = list.commands().front().color;
            }
            found.push_back(stroke);
        }
        return found;
    }
    static std::vector<int> strokeTags() {
        std::vector<int> tags;
        for (const Stroke& stroke : strokes()) tags.push_back(stroke.tag);
        return tags;
    }

    // The effects played since the last call, as (file, volume).
    std::vector<std::pair<std::string, float>> effects() {
        std::vector<std::pair<std::string, float>> played;
        for (const auto& effect : audio_->takeEffects()) played.emplace_back(effect.file, effect.volume);
        return played;
    }
    std::vector<std::string> effectFiles() {
        std::vector<std::string> files;
        for (const auto& effect : audio_->takeEffects()) files.push_back(effect.file);
        return files;
    }

    testing_support::ScratchDir data_;
    engine::RecordingAudio* audio_ = nullptr;
};
