// Broken scene files never trap the player: each overlay of the play scene is opened from a copy of its
// file with its key nodes renamed (the copy in a scratch folder searched first), and taps where the file
// has no button close it, with a log line naming the file and the node; the footer's buttons are made in
// code at their places.
#include <deque>
#include <functional>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/ui/Button.h"
#include "game/aids/HintViewLayer.h"
#include "game/aids/MemoLayer.h"
#include "game/aids/MemoManager.h"
#include "game/aids/MenuLayer.h"
#include "game/aids/SettingLayer.h"
#include "game/aids/TutorialLayer.h"
#include "game/data/Hint.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemViewLayer.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/HomeLayer.h"
#include "game/scenes/GameScene.h"
#include "tests/game/AidsFixture.h"

namespace {

using testing_support::advance;

class BrokenSceneFilesTest : public AidsFixture {
protected:
    void TearDown() override {
        engine::FileSystem::instance().setSearchPaths(shippedPaths);
        AidsFixture::TearDown();
    }

    // From now on `file` is read from a copy of the shipped one with each of `names` renamed.
    void breakFile(const std::string& file, const std::vector<const char*>& names) {
        engine::FileSystem& files = engine::FileSystem::instance();
        if (shippedPaths.empty()) shippedPaths = files.getSearchPaths();
        files.setSearchPaths(shippedPaths);
        std::string text = files.readResource(file);
        ASSERT_FALSE(text.empty()) << file;
        for (const char* name : names) {
            const std::string from = std::string("\"name\": \"") + name + "\"";
            const std::string to = std::string("\"name\": \"") + name + "-gone\"";
            int renamed = 0;
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                text.replace(at, from.size(), to);
                ++renamed;
            }
            ASSERT_GT(renamed, 0) << file << " has no node " << name;
        }
        scratch.write(file, text);
        std::vector<std::string> paths{scratch.path()};
        paths.insert(paths.end(), shippedPaths.begin(), shippedPaths.end());
        files.setSearchPaths(paths);
    }

    // The first node called `name` below `root`, nearest first.
    static engine::Node* find(engine::Node* root, const std::string& name) {
        std::deque<engine::Node*> queue{root};
        while (!queue.empty()) {
            engine::Node* node = queue.front();
            queue.pop_front();
            if (node != root && node->getName() == name) return node;
            for (engine::Node* child : node->getChildren()) queue.push_back(child);
        }
        return nullptr;
    }

    static bool logged(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& entry : lines) {
            if (entry == line) return true;
        }
        return false;
    }

    testing_support::ScratchDir scratch;
    std::vector<std::string> shippedPaths;
};

using Opener = std::function<engine::Node*()>;

engine::Node* addToScene(engine::Node* overlay) {
    SceneManager::getInstance()->getCurrentScene()->addChild(overlay);
    return overlay;
}

struct Overlay {
    const char* file;
    Opener open;
};

// Each overlay with the nodes that, renamed together, leave it without its own way out.
struct Break {
    const char* file;
    std::vector<const char*> names;
    engine::Vec2 tap;       // a place where the file has no button
};

TEST_F(BrokenSceneFilesTest, EveryOverlayStillClosesWithoutItsKeyNodes) {
    const Overlay overlays[] = {
        {"MenuLayer.csb", [] { return addToScene(MenuLayer::create()); }},
        {"SettingLayer.csb", [] { return addToScene(SettingLayer::create()); }},
        {"HintViewLayer.csb", [] { return addToScene(HintViewLayer::create(Hint::createWithId(3000))); }},
        {"ItemViewLayer.csb", [] { return addToScene(ItemViewLayer::createWithItemType(1105)); }},
        {"TutorialLayer.csb", [] { return addToScene(TutorialLayer::create()); }},
        {"MemoLayer.csb",
         [] {
             MemoManager::getInstance()->setEnabled(true);
             MemoManager::getInstance()->show();
             return SceneManager::getInstance()->getCurrentScene()->getChildByName(MemoLayer::NAME);
         }},
    };
    const Break breaks[] = {
        {"MenuLayer.csb", {"close"}, {20, 20}},
        {"SettingLayer.csb", {"close"}, {20, 20}},
        {"HintViewLayer.csb", {"close"}, {20, 20}},
        {"HintViewLayer.csb", {"hintTexture"}, {20, 20}},
        {"ItemViewLayer.csb", {"close"}, {20, 20}},
        {"TutorialLayer.csb", {"skip"}, {20, 20}},
        {"TutorialLayer.csb", {"touch"}, {20, 20}},
        {"TutorialLayer.csb", {"skip", "touch"}, {20, 20}},
        {"MemoLayer.csb", {"close"}, {320, 600}},
        {"MemoLayer.csb", {"obj"}, {320, 600}},
    };
    auto opener = [&](const char* file) {
        for (const Overlay& overlay : overlays) {
            if (std::string(overlay.file) == file) return overlay.open;
        }
        return Opener{};
    };
    for (const Break& b : breaks) {
        std::string names;
        for (const char* name : b.names) names += std::string(name) + " ";
        SCOPED_TRACE(std::string(b.file) + ": " + names);
        const Opener open = opener(b.file);
        ASSERT_TRUE(open);

        breakFile(b.file, b.names);
        openScene(SceneManager::GAME);
        engine::LogBook::takeNew();
        engine::RefPtr<engine::Node> overlay(open());
        ASSERT_NE(overlay.get(), nullptr);
        advance(2);
        auto isOpen = [&] { return overlay->getParent() && overlay->isVisible(); };
        EXPECT_TRUE(isOpen());
        // A page a tap for the tutorial; one tap for the others.
        for (int taps = 0; taps < 12 && isOpen(); ++taps) {
            tapAt(b.tap);
            advance(1.5);
        }
        EXPECT_FALSE(isOpen()) << "the player is stuck on it";
        const std::vector<std::string> lines = engine::LogBook::takeNew();
        EXPECT_TRUE(logged(lines, std::string(b.file) + ": missing node '" + b.names.back() + "'"));
        engine::FileSystem::instance().setSearchPaths(shippedPaths);
    }
}

// The footer's turns and its way back, and the bar's way to the menu, made in code when the play scene's
// files lack them: titled as the files title them, at their places, and answering a tap.
TEST_F(BrokenSceneFilesTest, ThePlaySceneMakesItsOwnButtonsWhenTheFilesLackThem) {
    struct Case {
        const char* file;
        const char* name;
        const char* title;      // of the button made in code (the menu's is its picture)
    };
    const Case cases[] = {
        {"GameScene.csb", "left", "< 左"},
        {"GameScene.csb", "right", "右 >"},
        {"GameScene.csb", "back", "返回"},
        {"ItemListLayer.csb", "menu", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* game = dynamic_cast<GameScene*>(openScene(SceneManager::GAME));
        ASSERT_NE(game, nullptr);
        engine::Node* intact = find(game, c.name);
        ASSERT_NE(intact, nullptr);
        const engine::Vec2 place = centre(intact);

        breakFile(c.file, {c.name});
        engine::LogBook::takeNew();
        game = dynamic_cast<GameScene*>(openScene(SceneManager::GAME));
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(logged(engine::LogBook::takeNew(), std::string(c.file) + ": missing node '" + c.name + "'"));
        game->addObjectLayer(HomeLayer::create());      // a second view, for the way back
        advance(3);                                     // the buttons come back after the scene's fade
        game->setBtnVisble(true, true, true);
        auto* made = dynamic_cast<engine::Button*>(find(game, c.name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getTitleText(), c.title);
        if (std::string(c.name) == "menu") {
            EXPECT_EQ(made->getNormalPicture(), "item_menu.png");
        }
        EXPECT_NEAR(centre(made).x, place.x, 1);
        EXPECT_NEAR(centre(made).y, place.y, 1);
        audio->takeEffects();
        tapAt(place);
        if (std::string(c.name) == "menu") {
            EXPECT_TRUE(GameManager::getInstance()->isMenuOpen) << "the menu opened";
            for (MenuLayer* menu : layersOf<MenuLayer>()) menu->close();
        } else {
            EXPECT_EQ(effectFiles(), std::vector<std::string>{SoundManager::fileName::SWITCHNG});
        }
        if (std::string(c.name) == "back") {
            EXPECT_EQ(game->getStack().size(), 1u) << "went back";
        }
        engine::FileSystem::instance().setSearchPaths(shippedPaths);
    }
}

}  // namespace
