// The scene manager: building scenes by type, the fade between scenes, and the black curtain.
#include "game/app/SceneManager.h"

#include <cmath>
#include <typeinfo>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "game/scenes/ClearScene.h"
#include "game/scenes/TitleScene.h"
#include "tests/game/ShellFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;

class SceneManagerTest : public ShellFixture {};

// Calls scene() while the title scene runs and reads the result back three ways: the returned
// scene, the manager's current scene and type, and the director. The manager's idea of "current"
// moves with each build, while the director keeps running the old scene.
TEST_F(SceneManagerTest, BuildsOneContentLayerOfTheTypesClassWithoutShowingIt) {
    struct Case {
        SceneManager::SceneType type;
        // A reference, because std::type_info can't be copied; the objects behind typeid last
        // until the program ends.
        const std::type_info& content;
    };
    const Case cases[] = {
        {SceneManager::TITLE, typeid(TitleScene)},
        {SceneManager::GAME, typeid(GameScene)},
        {SceneManager::CLEAR, typeid(ClearScene)},
    };
    run(SceneManager::TITLE);
    engine::Scene* running = engine::Director::instance().getRunningScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneManager::typeName(c.type));
        SceneManager* scenes = SceneManager::getInstance();
        engine::Scene* built = scenes->scene(c.type);
        ASSERT_NE(built, nullptr);
        // Must stop the test on failure, since getChildren()[0] below would otherwise index an
        // empty list.
        ASSERT_EQ(built->getChildrenCount(), 1u);
        Orlun::Scene* content = scenes->getCurrentScene();
        EXPECT_EQ(built->getChildren()[0], content);
        // typeid of the dereferenced pointer gives the dynamic type, so a class derived from the
        // expected one would fail here too.
        EXPECT_EQ(typeid(*content), c.content);
        EXPECT_EQ(scenes->getCurrentType(), c.type);
        EXPECT_EQ(scenes->getEngineScene(), built);
        EXPECT_EQ(engine::Director::instance().getRunningScene(), running);
    }
}

// The returned scene is dropped on purpose: the test holds no reference of its own, so the scene
// has to outlive the pool drains without the test's help.
TEST_F(SceneManagerTest, ABuiltSceneThatNeverRunsStaysUsableAfterTheFrameEnds) {
    SceneManager::getInstance()->scene(SceneManager::TITLE);
    frames(2);      // the autorelease pool has been drained twice
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getParent(), SceneManager::getInstance()->getEngineScene());
}

TEST_F(SceneManagerTest, DuringAFadeBetweenScenesTheCurrentSceneIsAlreadyTheIncomingOne) {
    // Gives the fade an outgoing scene to start from.
    run(SceneManager::TITLE);
    auto& director = engine::Director::instance();
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    EXPECT_TRUE(director.isInTransition());
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    EXPECT_NE(SceneManager::getInstance()->currentSceneAs<GameScene>(), nullptr);
    EXPECT_EQ(director.getRunningScene(), SceneManager::getInstance()->getEngineScene());
    advance(0.5);
    engine::DrawList list;
    director.buildDrawList(list);
    // The 2 s fade spends its first second going to white, so at 0.5 s the cover is half opaque:
    // 255 * 0.5 = 127.5, rounded to 128.
    EXPECT_EQ(list.commands().back().color, engine::Color4B({255, 255, 255, 128})) << "through white";
    advance(1.4);
    EXPECT_TRUE(director.isInTransition()) << "the default fade lasts 2 s";
    // 0.5 + 1.4 + 0.2 = 2.1 s, just past the default length; the check before it stood at 1.9 s.
    advance(0.2);
    EXPECT_FALSE(director.isInTransition());

    // An explicit length replaces the default: still fading at 0.4 s, over by 0.6 s.
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, 0.5f);
    advance(0.4);
    EXPECT_TRUE(director.isInTransition());
    advance(0.2);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_NE(SceneManager::getInstance()->currentSceneAs<ClearScene>(), nullptr);
}

// The curtain of fade(cb, 0.5): black at 0.5 s, the callback at 0.75 s, gone at 1.5 s, taps swallowed
// all along, and the navigation buttons back at 1.5 s.
TEST_F(SceneManagerTest, TheCurtainHoldsBlackAroundTheCallbackAndBlocksInputUntilItIsGone) {
    GameScene* game = runGameAfterOpening();
    // The buttons must be showing beforehand, because the curtain brings back only buttons that it
    // hid itself.
    game->showButtons();
    int calls = 0;
    double calledAt = -1;
    auto& director = engine::Director::instance();
    SceneManager::getInstance()->fade([&] {
        ++calls;
        // Total time is stored as it stands, with no start subtracted, so the check against 0.75
        // relies on the clock reading about zero when the fade begins.
        calledAt = director.getTotalTime();
    }, 0.5f);

    std::vector<BaseLayer*> curtains = plainLayers();
    ASSERT_EQ(curtains.size(), 1u);
    // Holds a reference so that getParent() can still be called on the curtain after it has left
    // the scene.
    engine::RefPtr<BaseLayer> curtain(curtains[0]);
    EXPECT_EQ(curtain->getOpacity(), 0);
    EXPECT_EQ(curtain->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(curtain->getContentSize(), engine::Size(2000, 2000));
    EXPECT_EQ(curtain->getPosition(), engine::Vec2(-500, 0));
    EXPECT_EQ(curtain->getGlobalZOrder(), 1000);
    // No frame has run yet: the buttons go within the call to fade(), not when the screen turns
    // black.
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden);

    // At 60 frames a second, 8 frames are 8/30 of the 0.5 s fade-in, giving an opacity of about
    // 36.
    frames(8);
    // Ease-in-out at rate 2: a quarter through, an eighth of the way (linear would be a quarter).
    EXPECT_NEAR(curtain->getOpacity(), 255 * 0.5 * std::pow(2 * 8 / 30.0, 2), 2);
    frames(7);
    EXPECT_GT(curtain->getOpacity(), 0);
    EXPECT_LT(curtain->getOpacity(), 255);
    EXPECT_FALSE(tapGetsThrough());
    frames(15);     // 0.5 s
    EXPECT_EQ(curtain->getOpacity(), 255);
    // Frame 44 of 45, the last one before the callback is due.
    frames(14);
    EXPECT_EQ(calls, 0);
    frames(1);      // 0.75 s
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 0.75, 1e-4);
    frames(15);     // 1.0 s: still black, starting to clear
    EXPECT_EQ(curtain->getOpacity(), 255);
    frames(15);
    EXPECT_GT(curtain->getOpacity(), 0);
    EXPECT_LT(curtain->getOpacity(), 255);
    EXPECT_FALSE(tapGetsThrough());
    frames(14);     // just before 1.5 s
    EXPECT_NE(curtain->getParent(), nullptr);
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_FALSE(tapGetsThrough());
    frames(1);      // 1.5 s
    EXPECT_EQ(curtain->getParent(), nullptr);
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden);
    EXPECT_TRUE(tapGetsThrough());
    advance(1);
    // Counted again a second after the curtain has gone, to catch a repeated callback.
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneManagerTest, ACurtainOverHiddenButtonsDoesNotBringThemBack) {
    GameScene* game = runGameAfterOpening();
    GameManager::getInstance()->hiddenButtons();
    SceneManager::getInstance()->fade([] {}, 0.5f);
    advance(1.6);       // past the curtain (the play scene's own 2 s reveal comes later)
    // Checked first, so that the hidden footer below can't be put down to a curtain still in
    // place.
    EXPECT_TRUE(plainLayers().empty());
    EXPECT_FALSE(game->getFooter()->isVisible());
    // Now 3.6 s after the fade began, so a late return of the buttons would show as well.
    advance(2);
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden);
}

// With the default length of 1 s the times double: the callback comes at 1.5 s and the curtain
// goes at 3 s.
TEST_F(SceneManagerTest, TheCurtainWorksOutsideThePlaySceneAndDefaultsToOneSecond) {
    run(SceneManager::TITLE);
    int calls = 0;
    SceneManager::getInstance()->fade([&] { ++calls; });
    // With no play scene running, the fade leaves the hidden-buttons flag alone.
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden);
    frames(89);
    EXPECT_EQ(calls, 0);
    frames(1);      // 1.5 s
    EXPECT_EQ(calls, 1);
    frames(89);
    EXPECT_EQ(plainLayers().size(), 1u);
    frames(1);      // 3 s
    EXPECT_TRUE(plainLayers().empty());
}

// The replacement comes after 10 frames, about 0.17 s, well before the callback is due at 0.75 s.
// The 2 s wait passes the curtain's whole 1.5 s, so the callback is lost rather than delayed; work
// that must happen can't rest on it alone.
TEST_F(SceneManagerTest, ReplacingTheSceneUnderTheCurtainDropsTheCallback) {
    run(SceneManager::TITLE);
    int calls = 0;
    SceneManager::getInstance()->fade([&] { ++calls; }, 0.5f);
    frames(10);
    // scene() only builds the scene and makes it the manager's current one; replaceScene() is what
    // puts it on screen.
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
    advance(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
