// The clear scene: what its start records (GAME_CLEAR, the hunt's reset, saved) and plays, the two
// variants with their zoom, voice and next button, the first clear's road through the gingerbread
// notice to the title, and the all-found variant's single tap back.
#include "game/scenes/ClearScene.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/CsvConstants.h"
#include "game/constants/MessageConstants.h"
#include "game/data/Item.h"
#include "game/framework/FrameLayer.h"
#include "tests/game/StoryFixture.h"

namespace {

// What sets the two variants apart: the names of the panel and the next button, the voice, and the
// position and scale the background ends on after its close-up.
struct Variant {
    // Becomes part of the generated test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool allFound;
    const char* panel;
    const char* next;
    const char* voice;
    engine::Vec2 closeUp;
    float closeUpScale;
};

// Besides being the parameters, each of the two serves as the other's counterpart when a test
// checks that the unused panel and button are hidden.
const Variant kFirstClear{"first_clear", false, "frame", "sentence", SoundManager::fileName::BBA, {709, 322}, 1.76f};
const Variant kAllFound{"all_found", true, "review", "ginger", SoundManager::fileName::CAT, {809, 1948}, 3.17f};

// reachClearScene must come first in a test: it notes the moment the clear scene was built, and
// at() counts its seconds from there.
class ClearSceneTest : public StoryFixture {
protected:
    // Reaches the clear scene as the game does: from the play scene, with its music on, through a 2 s fade.
    ClearScene* reachClearScene(bool allFound) {
        // Recorded before the play scene runs, so that scene starts with the tutorial already
        // marked as shown.
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
        run(SceneManager::GAME);
        // The finds are made in play (a start that finds all nine goes on to this scene by itself).
        if (allFound) {
            ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
            for (int id = 1101; id <= 1109; ++id) Item::createWithId(id)->setValue(CsvConstants::Keys::Item::IS_GET, "1");
            CsvManager::getInstance()->saveAll();
        }
        runUntil(2.5);
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        effects();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, 2.0f);
        // Taken as the 2 s fade begins, not when it ends, so the fade is part of every time given
        // to at().
        built = now();
        return SceneManager::getInstance()->currentSceneAs<ClearScene>();
    }
    // Runs to a moment and not for a duration: at(6.0) after at(2.0) runs 4 s more. The times in a
    // test therefore have to rise.
    void at(double seconds) { runUntil(built + seconds); }
    // The last frame layer found, or null when there is none, which is how the tests see that the
    // notice has not come yet or has been closed.
    static FrameLayer* notice() {
        auto frames = layersOf<FrameLayer>();
        return frames.empty() ? nullptr : frames.back();
    }

    double built = 0;
};

// Adds the parameter to the same ground, so its tests run once for each variant, while those on
// ClearSceneTest run once and choose their variant themselves.
class ClearSceneVariantTest : public ClearSceneTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(ClearSceneVariantTest, ItsStartRecordsTheClearAndResetsTheHunt) {
    ClearScene* scene = reachClearScene(GetParam().allFound);
    ASSERT_NE(scene, nullptr);
    // With all nine found this is true although the count below is already 0: the scene settles
    // its variant from the finds before it resets them.
    EXPECT_EQ(scene->isAllFound(), GetParam().allFound);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
    // On disk too: a new process sees the clear and the fresh hunt.
    ProgressManager::resetForTests();
    // With both managers reset, the checks below have to read the disk again, so a clear or a hunt
    // reset kept only in memory would fail.
    CsvManager::resetForTests();
    EXPECT_TRUE(complete(ProgressManager::GAME_CLEAR));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
}

TEST_P(ClearSceneVariantTest, TheMusicFadesThenTheStageClearMusicPlaysOnce) {
    reachClearScene(GetParam().allFound);
    at(1.0);
    EXPECT_FALSE(engine::Audio::get().isMusicPlaying());
    // Just inside the 2 s there is still silence, and just after them the new music plays, which
    // pins its start to within a tenth of a second.
    at(1.95);
    EXPECT_FALSE(engine::Audio::get().isMusicPlaying());
    at(2.05);
    EXPECT_TRUE(engine::Audio::get().isMusicPlaying());
    EXPECT_EQ(engine::Audio::get().getMusicFile(), SoundManager::fileName::BGM_STAGE_CLEAR);
    EXPECT_FLOAT_EQ(engine::Audio::get().getMusicVolume(), 0.7f);
    EXPECT_FALSE(audio->isMusicLooping());
}

TEST_P(ClearSceneVariantTest, ThePictureZoomsThenTheNextButtonComesWithTheVoice) {
    const Variant& v = GetParam();
    ClearScene* scene = reachClearScene(v.allFound);
    EXPECT_EQ(scene->getPanel()->getName(), v.panel);
    EXPECT_EQ(scene->getNextButton()->getName(), v.next);
    EXPECT_TRUE(scene->getPanel()->isVisible());
    EXPECT_TRUE(scene->getNextButton()->isVisible());
    if (!v.allFound) {
        EXPECT_EQ(scene->getReviewButton()->getOpacity(), 0);
    }
    // The other variant's panel and button are out of sight.
    const Variant& other = v.allFound ? kFirstClear : kAllFound;
    // The background's parent also holds the panels and buttons of both variants, so the other
    // variant's nodes can be looked up by name there.
    engine::Node* root = scene->getBackground()->getParent();
    EXPECT_FALSE(root->getChildByName(other.panel)->isVisible());
    EXPECT_FALSE(root->getChildByName(other.next)->isVisible());

    engine::Node* back = scene->getBackground();
    engine::Widget* next = scene->getNextButton();
    // The zoom out runs evenly from 2 s to 10 s, from scale 1 to 0.5, so halfway, at 6 s, the
    // scale is 0.75.
    at(2.0);
    EXPECT_FLOAT_EQ(back->getScale(), 1.0f);
    at(6.0);
    EXPECT_NEAR(back->getScale(), 0.75f, 0.01f);
    at(10.0);
    EXPECT_NEAR(back->getScale(), 0.5f, 0.01f);
    at(10.17);      // the close-up takes 0.2 s
    // Shows that the close-up is a movement and not a jump: 0.17 s into its 0.2 s the scale is
    // still more than 0.1 short of its end.
    EXPECT_LT(back->getScale(), v.closeUpScale - 0.1f);
    at(10.25);
    EXPECT_FLOAT_EQ(back->getScale(), v.closeUpScale);
    EXPECT_FLOAT_EQ(back->getPositionX(), v.closeUp.x);
    EXPECT_FLOAT_EQ(back->getPositionY(), v.closeUp.y);
    EXPECT_EQ(next->getOpacity(), 0);
    EXPECT_FALSE(next->isTouchEnabled());
    // Clears the sounds up to 10.25 s, so the voice must be the one effect between then and 12.05
    // s.
    effects();
    at(12.05);
    const std::vector<std::pair<std::string, float>> voice = {{v.voice, 1.0f}};
    EXPECT_EQ(effects(), voice);
    at(12.95);
    // The button fades in and takes taps only once it is opaque: at 12.95 s it is nearly there but
    // still refuses them, and at 13.05 s both are done.
    EXPECT_GT(next->getOpacity(), 200);
    EXPECT_FALSE(next->isTouchEnabled());
    at(13.05);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_TRUE(next->isTouchEnabled());
}

// The generator names each run after its variant, so a failure reads first_clear or all_found and
// not an index.
INSTANTIATE_TEST_SUITE_P(Variants, ClearSceneVariantTest, ::testing::Values(kFirstClear, kAllFound),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST_F(ClearSceneTest, TheFirstClearAnnouncesTheHuntAndOnlyTheTitleButtonGoesOn) {
    ClearScene* scene = reachClearScene(false);
    engine::Widget* panel = scene->getPanel();
    engine::Widget* title = scene->getTitleButton();
    at(13.1);
    tapNode(title);       // not yet taking taps: the panel is still transparent
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::CLEAR);
    tapNode(scene->getNextButton());
    // The times below count from this tap: the panel fades in during the first second, the
    // announcement fills the next two, and the notice comes at 3 s.
    const double tap = now();
    EXPECT_FALSE(scene->getNextButton()->isTouchEnabled());
    runUntil(tap + 0.5);
    EXPECT_NEAR(panel->getOpacity(), 128, 3);
    // One frame past the second, so the step that follows the fade has run as well. The panel is
    // opaque by now, yet its buttons stay off until the notice is there.
    runUntil(tap + 1.0 + 1.0 / 60);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_FALSE(scene->getReviewButton()->isTouchEnabled());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // The mark blinks every 0.3 s from the start of the announcement; the label fades in over 1 s.
    const bool shownFirst = scene->getMark()->isVisible();
    runUntil(tap + 1.0 + 0.3 - 1.0 / 60);
    EXPECT_EQ(scene->getMark()->isVisible(), shownFirst);
    runUntil(tap + 1.0 + 0.3 + 1.0 / 60);
    EXPECT_NE(scene->getMark()->isVisible(), shownFirst);
    runUntil(tap + 1.0 + 0.5);
    EXPECT_NEAR(scene->getLabel()->getOpacity(), 128, 3);
    runUntil(tap + 1.0 + 0.6 + 1.0 / 60);
    EXPECT_EQ(scene->getMark()->isVisible(), shownFirst);
    runUntil(tap + 2.05);
    EXPECT_EQ(scene->getLabel()->getOpacity(), 255);
    // The notice comes, and input back, 2 s into the announcement.
    runUntil(tap + 3.0 - 2.0 / 60);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());

    runUntil(tap + 3.05);
    FrameLayer* frame = notice();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(frame->getFrameType(), FrameLayer::OK_ONLY);
    EXPECT_EQ(frame->getTextLabel()->getString(), "");
    // The notice is the frame layer showing its "bonus" node in place of "frame", with the label
    // and both button titles left empty.
    EXPECT_TRUE(frame->getFrame()->getChildByName("bonus")->isVisible());
    EXPECT_FALSE(frame->getFrame()->getChildByName("frame")->isVisible());
    EXPECT_EQ(frame->getYesButton()->getTitleText(), "");
    EXPECT_EQ(frame->getNoButton()->getTitleText(), "");
    EXPECT_TRUE(title->isTouchEnabled());
    EXPECT_TRUE(scene->getReviewButton()->isTouchEnabled());

    tapNode(frame->getYesButton());
    EXPECT_EQ(notice(), nullptr);
    testing_support::frames(1);     // the closing frame's own instant block
    tapNode(scene->getReviewButton());    // binds nothing
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::CLEAR);
    tapNode(title);
    // The title counts as the current scene as soon as the change begins, while the transition
    // still runs. The button and panel are already off, so a second tap cannot start another
    // change.
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::TITLE);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_FALSE(panel->isTouchEnabled());
}

// No announcement in this variant: the tap that fades in the panel after a first clear changes the
// scene at once here, and no notice is opened.
TEST_F(ClearSceneTest, WithAllFoundTheFirstTapOnGingerReturnsToTheTitle) {
    ClearScene* scene = reachClearScene(true);
    at(13.1);
    tapNode(scene->getNextButton());
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::TITLE);
    EXPECT_FALSE(scene->getNextButton()->isTouchEnabled());
    EXPECT_TRUE(layersOf<FrameLayer>().empty());
}

}  // namespace
