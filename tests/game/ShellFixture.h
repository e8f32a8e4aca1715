// ShellFixture: the common ground of the shell's tests: a fresh writable folder, the shipped resources
// through the game's own search path, a recording audio backend, the 640 × 1136 design size, fresh
// singletons, and helpers to run a scene of the game, to find what the shell puts into it, to tap, to set
// records in memory and to read the effects and the log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/platform/Inspector.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/TextureManager.h"
#include "game/scenes/GameScene.h"
#include "support/TestSupport.h"

class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 640, kHeight = 1136;

    void SetUp() override { restart(); }

    void TearDown() override {
        endRun();
        engine::Inspector::clear();
        engine::Audio::install(nullptr);
    }

    // A new process on the same disk: no singletons, the engine reset, the game's search path.
    void restart() {
        endRun();
        testing_support::resetEngine(data.path(), resourceRoot);
        engine::Director::instance().setDesignResolution(kWidth, kHeight);
        for (const char* folder : Constants::SearchPath::LIST) engine::FileSystem::instance().addSearchPath(folder);
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        engine::Audio::install(std::move(recording));
        engine::LogBook::clear();
    }

    // Builds a scene of the game through the scene manager and runs it without transition.
    Orlun::Scene* run(SceneManager::SceneType type) {
        engine::Director::instance().runWithScene(SceneManager::getInstance()->scene(type));
        return SceneManager::getInstance()->getCurrentScene();
    }
    GameScene* runGame() { return dynamic_cast<GameScene*>(run(SceneManager::GAME)); }
    // The play scene of a player who has seen the opening: no opening view takes over the screen.
    GameScene* runGameAfterOpening() {
        complete(ProgressManager::TUTORIAL_SHOWN);
        return runGame();
    }

    // A progress condition completed and saved, as the game completes it.
    static void complete(ProgressManager::ConditionType condition) {
        ProgressManager::getInstance()->complateCondition(condition);
    }
    // One cell of the item table, in memory only: the game saves it with whatever it saves next.
    static void setItemCell(int item, const char* column, const char* value) {
        Item* record = ItemManager::getInstance()->getItem(item);
        ASSERT_NE(record, nullptr) << "no row for item " << item;
        record->setValue(column, value);
    }
    // An item got, or used (got or not), in this run and not saved yet.
    static void markGotInMemory(int item) {
        setItemCell(item, CsvConstants::Keys::Item::IS_GET, CsvConstants::Format::TRUE_FLAG);
    }
    static void markUsedInMemory(int item) {
        setItemCell(item, CsvConstants::Keys::Item::IS_USE, CsvConstants::Format::TRUE_FLAG);
    }

    // A button over the whole screen that tells whether taps reach it. At global z 0 and local z -10 it
    // lies under everything in the content layer; at global z 500 it lies under the input blockers
    // (global z 1000) only, whatever the scene shows.
    engine::Button* addProbeButton(int* taps, float globalZ = 0) {
        engine::Button* probe = engine::Button::create();
        probe->setContentSize({kWidth, kHeight});
        probe->setPosition(kWidth / 2, kHeight / 2);
        probe->setGlobalZOrder(globalZ);
        probe->addTouchEventListener([taps](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED) ++*taps;
        });
        SceneManager::getInstance()->getCurrentScene()->addChild(probe, -10);
        return probe;
    }

    // A tap at a design point, or at the middle of a node (where a finger lands on it).
    static void tapAt(engine::Vec2 point) { testing_support::tap(point.x, point.y); }
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static void tapNode(const engine::Node* node) { tapAt(centre(node)); }

    // The children of the current scene's content layer of class T, in child order.
    template <class T>
    static std::vector<T*> layersOf() {
        std::vector<T*> found;
        for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child)) found.push_back(layer);
        }
        return found;
    }

    // The effects played since the last call, as (file, volume).
    using Effects = std::vector<std::pair<std::string, float>>;
    Effects effects() {
        Effects played;
        for (const auto& effect : audio->takeEffects()) played.emplace_back(effect.file, effect.volume);
        return played;
    }
    // The effects played since the last call, by file name.
    std::vector<std::string> effectFiles() {
        std::vector<std::string> files;
        for (const auto& effect : audio->takeEffects()) files.push_back(effect.file);
        return files;
    }
    static int countOf(const std::vector<std::string>& files, const std::string& file) {
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }
    // Log lines since the last call that contain `fragment`.
    static std::vector<std::string> newLogLines(const std::string& fragment) {
        std::vector<std::string> found;
        for (const std::string& line : engine::LogBook::takeNew()) {
            if (line.find(fragment) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    // Seconds run since the engine was reset.
    static double now() { return engine::Director::instance().getTotalTime(); }
    // Runs frames until `seconds` have passed since the engine was reset (nothing when already there).
    static void runUntil(double seconds) {
        while (now() < seconds - 1e-6) testing_support::frames(1);
    }

    // Does a tap at the screen centre get past the input blockers?
    bool tapGetsThrough(float probeGlobalZ = 500) {
        int taps = 0;
        engine::RefPtr<engine::Button> probe(addProbeButton(&taps, probeGlobalZ));
        testing_support::tap(kWidth / 2, kHeight / 2);
        probe->removeFromParent();
        return taps == 1;
    }

    // Empties the current content layer, so that a test starts from a scene of the right class with
    // nothing of a stand-in's own in it.
    static Orlun::Scene* clearContent() {
        Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
        content->removeAllChildren();
        content->stopAllActions();
        return content;
    }

    // The plain BaseLayers (blockers and curtains) directly under the current scene's content layer.
    static std::vector<BaseLayer*> plainLayers() {
        std::vector<BaseLayer*> found;
        for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child);
            if (layer && typeid(*layer) == typeid(BaseLayer)) found.push_back(layer);
        }
        return found;
    }
    // The first of those plain layers in `colour` (a curtain, a white-out), or null.
    static BaseLayer* plainLayerOf(const engine::Color3B& colour) {
        for (BaseLayer* layer : plainLayers()) {
            if (layer->getColor() == colour) return layer;
        }
        return nullptr;
    }

    // A node by a path of child names below `root` ("pizza/cut"), failing the test when a step is missing.
    static engine::Node* nodeAt(engine::Node* root, const std::string& path) {
        engine::Node* node = root;
        size_t start = 0;
        while (node && start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            node = node->getChildByName(path.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_NE(node, nullptr) << path;
        return node;
    }

    static void endRun() {
        // The texture loader reads the search path on its own thread: let it finish before the next
        // run changes that path.
        engine::TextureCache::instance().waitForAsync();
        engine::Director::instance().reset();
        engine::AutoreleasePool::current().drain();
        // The scene manager first: it holds the last scene, whose teardown still saves through the data layer.
        SceneManager::resetForTests();
        engine::AutoreleasePool::current().drain();
        GameManager::resetForTests();
        SoundManager::resetForTests();
        TextureManager::resetForTests();
        ProgressManager::resetForTests();
        CsvManager::resetForTests();
        DataManager::resetForTests();
        engine::AutoreleasePool::current().drain();
    }

    testing_support::ScratchDir data;
    std::string resourceRoot = std::string(CF_RES_PARENT) + "/";   // the built res/: pictures drawn from their SVG
    engine::RecordingAudio* audio = nullptr;
};
