// The opening: the curtains between the three pictures (black at 2 s, the change at 2.5 s, input back at
// 5 s, skip away meanwhile), the camera shutters of picture 2 and the granny's voice on picture 3, and
// the ending from a tap on the last picture or from skip: the hub room at 4 s, the tutorial and the play
// music at 7 s.
#include "game/rooms/Opening.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "game/aids/TutorialLayer.h"
#include "game/framework/ObjectLayer.h"
#include "tests/game/StoryFixture.h"

namespace {

class OpeningTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        game = runGame();
        runUntil(0.2);     // a first start pushes the opening 0.1 s in
        opening = dynamic_cast<Opening*>(game->getTopView());
        ASSERT_NE(opening.get(), nullptr);
        audio->takeEffects();
    }

    engine::Node* picture(const char* name) const { return opening->getSceneRoot()->getChildByName(name); }
    void tapFace() const { tapNode(opening->faces.front().get()); }
    // Which of the three pictures is shown ("" for none or more than one).
    std::string shown() const {
        std::string which;
        for (const char* name : {"1", "2", "3"}) {
            if (picture(name)->isVisible()) which += name;
        }
        return which;
    }
    // The black curtain of a picture change, or null.
    static BaseLayer* curtain() { return plainLayerOf(engine::Color3B::BLACK); }

    GameScene* game = nullptr;
    engine::RefPtr<Opening> opening;
};

TEST_F(OpeningTest, ACurtainChangesThePictureInItsBlackHold) {
    EXPECT_EQ(opening->getBoundingBox(), (engine::Rect{0, 0, 640, 736}));   // a view's area, as every view's
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(opening->getSkipButton()->isVisible());
    const double tap = now();
    tapFace();
    struct Moment {
        double at;
        std::string picture;
        bool skip, inputOpen;
        double curtain;     // its opacity
    };
    // The curtain eases in over 2 s and out over 2 s at rate 2: a quarter in, an eighth of the way.
    const double quarter = 255 * testing_support::easeInOut(0.25, 2);
    const Moment moments[] = {
        {0.5, "1", true, false, quarter},
        {1.0, "1", true, false, 127.5},
        {2.45, "1", true, false, 255},
        {2.55, "2", false, false, 255},     // the change, halfway through the black second
        {3.5, "2", false, false, 255 - quarter},
        {4.0, "2", false, false, 127.5},
        {4.95, "2", false, false, 0},
        {5.05, "2", true, true, 0},         // gone: skip shows again and input is back
    };
    for (const Moment& m : moments) {
        runUntil(tap + m.at);
        SCOPED_TRACE(testing::Message() << m.at << " s after the tap");
        EXPECT_EQ(shown(), m.picture);
        EXPECT_EQ(opening->getSkipButton()->isVisible(), m.skip);
        EXPECT_EQ(tapGetsThrough(), m.inputOpen);
        if (m.at < 5) {
            ASSERT_NE(curtain(), nullptr);
            EXPECT_NEAR(curtain()->getOpacity(), m.curtain, 2);
        }
    }
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_EQ(opening->getStep(), 1);
}

TEST_F(OpeningTest, TapsWhileACurtainIsUpDoNothing) {
    tapFace();
    const double tap = now();
    runUntil(tap + 3.0);
    tapFace();
    tapNode(opening->getSkipButton());        // hidden: the tap lands on the curtain
    runUntil(tap + 5.05);
    EXPECT_EQ(opening->getStep(), 1);
    EXPECT_EQ(shown(), "2");
    runUntil(tap + 12);
    EXPECT_EQ(opening->getStep(), 1);
    EXPECT_EQ(game->getTopView(), opening.get());
}

TEST_F(OpeningTest, ShuttersClickOnPictureTwoAndTheGrannySpeaksOnPictureThree) {
    tapFace();
    runUntil(now() + 5.05);
    effects();
    // Every second, one of the two shutter sounds at half volume.
    const double from = now();
    runUntil(from + 6.0);
    const auto shutters = audio->takeEffects();
    ASSERT_EQ(shutters.size(), 6u);
    for (const auto& s : shutters) {
        EXPECT_TRUE(s.file == SoundManager::fileName::CAMERA_1 || s.file == SoundManager::fileName::CAMERA_2) << s.file;
        EXPECT_FLOAT_EQ(s.volume, 0.5f);
    }
    const double secondTap = now();
    tapFace();
    runUntil(secondTap + 2.45);
    EXPECT_FALSE(effectFiles().empty());    // still clicking under the curtain
    runUntil(secondTap + 4.95);
    EXPECT_EQ(effectFiles(), std::vector<std::string>{});   // stopped with the change at 2.5 s
    runUntil(secondTap + 5.05);
    const auto voice = audio->takeEffects();
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0].file, SoundManager::fileName::BBA);
    EXPECT_FLOAT_EQ(voice[0].volume, 1.0f);
    EXPECT_NEAR(voice[0].time - secondTap, 5.0, 1.5 / 60);
    EXPECT_EQ(shown(), "3");
}

TEST_F(OpeningTest, TheShutterSoundsFollowTheSeed) {
    auto listen = [this](uint32_t seed) {
        TearDown();
        SetUp();
        engine::Random::seed(seed);
        tapFace();
        runUntil(now() + 2.5 + 20.5);
        return effectFiles();
    };
    const std::vector<std::string> first = listen(7);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(listen(7), first);
    const auto ones = std::count(first.begin(), first.end(), std::string(SoundManager::fileName::CAMERA_1));
    EXPECT_GT(ones, 0);
    EXPECT_LT(ones, 20);
}

// The ending, from a tap on the third picture or from skip on any picture: black over 3 s, the opening
// leaves at 4 s (the hub room shows), black clears by 7 s, then the tutorial and the play music.
struct EndingCase {
    const char* name;
    int faceTaps;       // pictures turned before the ending starts
    bool bySkip;
};

class OpeningEndingTest : public OpeningTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(OpeningEndingTest, PopsTheOpeningThenStartsTheTutorialAndTheMusic) {
    const EndingCase& c = GetParam();
    for (int i = 0; i < c.faceTaps; ++i) {
        tapFace();
        runUntil(now() + 5.05);
    }
    const double tap = now();
    if (c.bySkip) {
        tapNode(opening->getSkipButton());
    } else {
        tapFace();
    }
    EXPECT_EQ(opening->getStep(), 100);
    // A black sheet bigger than any screen, at the origin, easing in over 3 s and out over 3 s at rate 2.
    BaseLayer* black = curtain();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getContentSize(), (engine::Size{1000, 1500}));
    EXPECT_EQ(black->getPosition(), (engine::Vec2{0, 0}));
    const double quarter = 255 * testing_support::easeInOut(0.25, 2);
    runUntil(tap + 0.75);
    EXPECT_NEAR(black->getOpacity(), quarter, 2);
    runUntil(tap + 3.95);
    EXPECT_EQ(game->getTopView(), opening.get());
    runUntil(tap + 4.05);
    EXPECT_NE(game->getTopView(), opening.get());
    EXPECT_EQ(game->getStack().size(), 1u);
    EXPECT_EQ(TutorialLayer::find(game), nullptr);
    EXPECT_FALSE(engine::Audio::get().isMusicPlaying());
    runUntil(tap + 4.75);
    EXPECT_EQ(curtain(), black);
    EXPECT_NEAR(black->getOpacity(), 255 - quarter, 2);
    runUntil(tap + 6.95);
    EXPECT_EQ(TutorialLayer::find(game), nullptr);
    runUntil(tap + 7.05);
    EXPECT_NE(TutorialLayer::find(game), nullptr);
    EXPECT_EQ(curtain(), nullptr);
    EXPECT_TRUE(engine::Audio::get().isMusicPlaying());
    EXPECT_EQ(engine::Audio::get().getMusicFile(), SoundManager::fileName::BGM_GAME);
    EXPECT_FLOAT_EQ(engine::Audio::get().getMusicVolume(), 0.5f);   // the play music's factor
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningEndingTest,
                         ::testing::Values(EndingCase{"third_picture_tapped", 2, false},
                                           EndingCase{"skip_on_the_first_picture", 0, true},
                                           EndingCase{"skip_on_the_third_picture", 2, true}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace
