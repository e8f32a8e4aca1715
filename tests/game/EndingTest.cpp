// The escape's cut-scene: every step at its moment from the view's creation, the footsteps and door
// sounds, and the white-out that hands over to the clear scene and gives input back.
#include "game/scenes/Ending.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "game/app/GameInspector.h"
#include "game/scenes/ClearScene.h"
#include "tests/game/StoryFixture.h"

namespace {

class EndingTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // A player who reaches the ending has seen the tutorial; the street blocks input and pushes it.
        game = runGameAfterOpening();
        runUntil(2.5);
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        blocker = GameManager::getInstance()->getTouchBlockLayer();
        start = now();
        ending = Ending::create();
        game->addObjectLayer(ending.get());
        audio->takeEffects();
    }

    void at(double seconds) { runUntil(start + seconds); }
    engine::Node* node(const char* name) const {
        return ending->getSceneRoot()->getChildByName("front")->getChildByName(name);
    }

    GameScene* game = nullptr;
    engine::RefPtr<Ending> ending;
    engine::RefPtr<BaseLayer> blocker;
    double start = 0;
};

TEST_F(EndingTest, EachStepComesAtItsMoment) {
    ASSERT_TRUE(ending->getSceneRoot());
    struct Moment {
        double at;
        float startScale;
        bool start, house, open, girl, fade;
        int girlOpacity, fadeOpacity;
    };
    // The walk zooms in (ease-in, rate 3) from 2.5 s to 7.5 s; the curtain from 6 s turns it into the
    // house at 7.5 s; the door opens at 10.5 s, the dark comes over 12.5 s to 13.5 s, all goes at 14.5 s.
    const Moment moments[] = {
        {2.4, 1.0f, true, false, false, true, true, 0, 0},
        {5.0, 1.25f, true, false, false, true, true, 0, 0},
        {7.4, 2.88f, true, false, false, true, true, 0, 0},
        {7.55, 3.0f, false, true, false, true, true, 255, 0},
        {10.45, 3.0f, false, true, false, true, true, 255, 0},
        {10.55, 3.0f, false, true, true, true, true, 255, 0},
        {13.0, 3.0f, false, true, true, true, true, 255, 128},
        {14.45, 3.0f, false, true, true, true, true, 255, 255},
        {14.55, 3.0f, false, true, false, false, false, 255, 255},
    };
    for (const Moment& m : moments) {
        at(m.at);
        SCOPED_TRACE(testing::Message() << "at " << m.at);
        EXPECT_NEAR(node("start")->getScale(), m.startScale, 0.02f);
        EXPECT_EQ(node("start")->isVisible(), m.start);
        EXPECT_EQ(node("house")->isVisible(), m.house);
        EXPECT_EQ(node("open")->isVisible(), m.open);
        EXPECT_EQ(node("girl")->isVisible(), m.girl);
        EXPECT_EQ(node("fade")->isVisible(), m.fade);
        EXPECT_EQ(node("girl")->getOpacity(), m.girlOpacity);
        EXPECT_NEAR(node("fade")->getOpacity(), m.fadeOpacity, 5);
    }
}

TEST_F(EndingTest, FootstepsAndTheDoorAreHeardOnTime) {
    at(16.0);
    struct Heard {
        std::string file;
        double at;
    };
    std::vector<Heard> heard;
    for (const auto& effect : audio->takeEffects()) {
        heard.push_back({effect.file, effect.time - start});
        EXPECT_FLOAT_EQ(effect.volume, 1.0f) << effect.file;
    }
    const Heard expected[] = {
        {SoundManager::fileName::WALK_LEAVES, 3}, {SoundManager::fileName::WALK_LEAVES, 4},
        {SoundManager::fileName::WALK_LEAVES, 5}, {SoundManager::fileName::WALK_LEAVES, 6},
        {SoundManager::fileName::WALK_LEAVES, 7}, {SoundManager::fileName::DOOR_OPEN, 10.5},
        {SoundManager::fileName::DOOR_OPEN, 14.5},
    };
    ASSERT_EQ(heard.size(), std::size(expected));
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].file, expected[i].file) << i;
        EXPECT_NEAR(heard[i].at, expected[i].at, 1.5 / 60) << expected[i].file;
    }
}

TEST_F(EndingTest, TheWhiteOutHandsOverToTheClearScene) {
    at(16.45);
    EXPECT_EQ(white(), nullptr);
    EXPECT_TRUE(engine::Audio::get().isMusicPlaying());
    at(16.55);
    ASSERT_NE(white(), nullptr);
    EXPECT_EQ(white()->getOpacity(), 0);
    EXPECT_TRUE(GameInspector::coversScreen(*white()));
    at(17.45);
    EXPECT_EQ(white()->getOpacity(), 0);
    at(19.5);
    EXPECT_NEAR(white()->getOpacity(), 128, 3);
    // The music fades out over 5 s (the fade's step counter stops it at its ninth step: 4 s in).
    at(20.45);
    EXPECT_TRUE(engine::Audio::get().isMusicPlaying());
    at(20.55);
    EXPECT_FALSE(engine::Audio::get().isMusicPlaying());

    at(21.45);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    EXPECT_NE(blocker->getParent(), nullptr);
    at(21.55);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::CLEAR);
    EXPECT_NE(SceneManager::getInstance()->currentSceneAs<ClearScene>(), nullptr);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    EXPECT_EQ(blocker->getParent(), nullptr);       // interaction is no longer ignored
    at(23.45);      // the fade into the clear scene lasts 2 s
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    at(23.6);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(EndingTest, CloseLeavesTheViewAfterOneSecond) {
    ending->close();
    runUntil(now() + 0.95);
    EXPECT_EQ(game->getTopView(), ending.get());
    runUntil(now() + 0.1);
    EXPECT_NE(game->getTopView(), ending.get());
}

}  // namespace
