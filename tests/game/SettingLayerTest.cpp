// The settings screen: each switch shows the stored state, a tap toggles and stores it, music follows
// at once without restarting, the switch sounds by its new state, vibration answers only when on, the
// 0.2 s lock against double taps, the knob's eased travel, and closing.
#include "game/aids/SettingLayer.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "tests/game/AidsFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;

// Tests compare three things for a switch: the stored value, the visible "on" mark and the knob's
// x. The helpers take the layer that open() returns and look parts up by child name, so open()
// comes first in a test that uses them.
class SettingLayerTest : public AidsFixture {
protected:
    // Stores `values` ({key, value}; "isVib" as 0 / 1), then opens the settings over an emptied title.
    SettingLayer* open(const std::vector<std::pair<std::string, int>>& values = {}) {
        openScene();
        DataManager::getInstance();     // its first-start defaults first, so that they do not replace the test's
        for (const auto& [key, value] : values) {
            // The vibration flag goes through DataManager as a bool, so any nonzero value counts
            // as on; other keys are written to the settings as plain integers.
            if (key == DataManager::VIB) {
                DataManager::getInstance()->saveVibFlg(value != 0);
            } else {
                engine::Settings::instance().setInt(key, value);
            }
        }
        SettingLayer* settings = SettingLayer::create();
        SceneManager::getInstance()->getCurrentScene()->addChild(settings);
        frames(1);
        return settings;
    }
    // Takes the node names "bgm", "se" and "vib". The storage key "isVib" is not a node name, and
    // part() dereferences the result, so the name has to exist.
    static engine::Widget* switchOf(SettingLayer* settings, const char* name) {
        return settings->getRoot()->getChildByName<engine::Widget>(name);
    }
    static engine::Node* part(SettingLayer* settings, const char* name, const char* child) {
        return switchOf(settings, name)->getChildByName(child);
    }
    // Reads the picture, not the stored value, so a test can catch the two drifting apart.
    static bool shownOn(SettingLayer* settings, const char* name) { return part(settings, name, "on")->isVisible(); }
    static float knobX(SettingLayer* settings, const char* name) { return part(settings, name, "button")->getPositionX(); }
    void tapSwitch(SettingLayer* settings, const char* name) { tapNode(switchOf(settings, name)); }
};

TEST_F(SettingLayerTest, EachSwitchShowsItsStoredState) {
    struct Case {
        const char* key;
        int stored;
        bool on;
    };
    // A volume counts as on at exactly 100: 99 and 101 both show off, so neither "above zero" nor
    // "at least 100" would pass.
    const Case cases[] = {
        {"bgm", 100, true}, {"bgm", 0, false}, {"bgm", 50, false}, {"bgm", 101, false},
        {"se", 100, true},  {"se", 0, false},  {"se", 99, false},
        {"isVib", 1, true}, {"isVib", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + std::to_string(c.stored));
        // The scene and layer are built anew for each case, after the value is stored, because the
        // case checks what the layer shows on opening.
        SettingLayer* settings = open({{c.key, c.stored}});
        // Vibration is stored under "isVib" but its switch is called "vib"; the volumes use one
        // name for both. The std::string makes this a comparison of text rather than of pointers.
        const char* name = std::string(c.key) == "isVib" ? "vib" : c.key;
        EXPECT_EQ(SettingLayer::getFlg(name), c.on);
        EXPECT_EQ(shownOn(settings, name), c.on);
        EXPECT_FLOAT_EQ(knobX(settings, name), c.on ? 124 : 68);
        EXPECT_TRUE(part(settings, name, "image")->isVisible());
        EXPECT_FALSE(part(settings, name, "label")->isVisible());
    }
}

// The toggle goes by the stored number, not by what is shown: 50 shows off yet still goes to 0
// first, and only the next tap takes 0 to 100.
TEST_F(SettingLayerTest, AVolumeOtherThanFullShowsOffAndItsFirstTapStoresZero) {
    for (const char* key : {"bgm", "se"}) {
        SCOPED_TRACE(key);
        SettingLayer* settings = open({{key, 50}});
        tapSwitch(settings, key);
        EXPECT_EQ(engine::Settings::instance().getInt(key), 0);
        EXPECT_FALSE(shownOn(settings, key));
        EXPECT_FLOAT_EQ(knobX(settings, key), 68) << "the knob stays off";
        // Longer than the 0.2 s lock, otherwise the second tap would be ignored.
        advance(0.25);
        tapSwitch(settings, key);
        EXPECT_EQ(engine::Settings::instance().getInt(key), 100);
        EXPECT_TRUE(shownOn(settings, key));
    }
}

TEST_F(SettingLayerTest, MusicFollowsItsSwitchAtOnceWithoutRestarting) {
    SettingLayer* settings = open();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // Counted after play(), so any later stop or replay would make the log longer than this.
    const size_t musicCalls = audio->musicLog().size();
    ASSERT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);

    tapSwitch(settings, "bgm");
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.0f) << "silenced in the same frame";
    // Off means volume 0 on a track that keeps running, which is why it can come back without a
    // new play call.
    EXPECT_TRUE(audio->isMusicPlaying());

    advance(0.25);
    tapSwitch(settings, "bgm");
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f) << "the factor of the track playing";
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicFile(), SoundManager::fileName::BGM_GAME);
    EXPECT_EQ(audio->musicLog().size(), musicCalls) << "the track was neither stopped nor played again";
}

TEST_F(SettingLayerTest, ASwitchSoundsByItsNewStateSoTurningEffectsOffIsSilent) {
    SettingLayer* settings = open();
    using Played = std::vector<std::pair<std::string, float>>;

    tapSwitch(settings, "bgm");     // off
    EXPECT_EQ(effects(), (Played{{"se_off.mp3", 0.5f}}));
    tapSwitch(settings, "vib");     // off
    // One entry, not two: effects() returns only what was played since its previous call. The
    // three taps need no wait between them because each switch has its own lock.
    EXPECT_EQ(effects(), (Played{{"se_off.mp3", 0.5f}}));
    tapSwitch(settings, "se");      // off: its own sound is already muted
    EXPECT_EQ(effects(), Played{});
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
    advance(0.25);
    tapSwitch(settings, "bgm");     // on, but effects are off
    EXPECT_EQ(effects(), Played{});
    // The new volume is stored before the sound is played, so switching effects on is heard while
    // switching them off is not.
    tapSwitch(settings, "se");      // on
    EXPECT_EQ(effects(), (Played{{"se_on.mp3", 0.5f}}));
}

TEST_F(SettingLayerTest, VibrationAnswersATapOnlyWhileItIsOn) {
    SettingLayer* settings = open({{"isVib", 0}});
    tapSwitch(settings, "bgm");
    EXPECT_EQ(hostCalls(), std::vector<std::string>{}) << "vibration is off";
    // The flag is saved before vibration is asked for, so this tap already answers with one call,
    // and the later tap that clears it answers with none.
    tapSwitch(settings, "vib");
    EXPECT_TRUE(DataManager::getInstance()->isVib());
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"vibration"}) << "turning it on vibrates once";
    advance(0.25);
    tapSwitch(settings, "vib");
    EXPECT_FALSE(DataManager::getInstance()->isVib());
    EXPECT_EQ(hostCalls(), std::vector<std::string>{}) << "turning it off does not";
}

TEST_F(SettingLayerTest, TwoTapsWithinTheKnobsTravelToggleOnce) {
    SettingLayer* settings = open();
    tapSwitch(settings, "se");
    frames(6);
    tapSwitch(settings, "se");
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0) << "the second tap came 0.1 s later";
    EXPECT_FALSE(switchOf(settings, "se")->isTouchEnabled());

    // Thirteen frames since the first tap, about 0.217 s at 60 frames a second; twelve would land
    // right on the end of the lock.
    frames(7);
    EXPECT_TRUE(switchOf(settings, "se")->isTouchEnabled()) << "free again after 0.2 s";
    tapSwitch(settings, "se");
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    EXPECT_TRUE(switchOf(settings, "bgm")->isTouchEnabled()) << "the lock is the tapped switch's own";
}

TEST_F(SettingLayerTest, TheKnobTravelsEasedInAndOutOverTheLock) {
    SettingLayer* settings = open();
    // Moves the knob off its height on purpose, so that the last check proves the travel also
    // brings y back to 61.8.
    part(settings, "vib", "button")->setPositionY(40);
    tapSwitch(settings, "vib");
    EXPECT_FALSE(shownOn(settings, "vib")) << "the mark changes at once";
    frames(3);      // a quarter of 0.2 s: eased in-out with rate 2, 0.5 × (2 × 0.25)² = 1/8 of the way
    // The whole way is 124 - 68 = 56, so an eighth of it is 7 and the knob stands near 117; linear
    // travel would have it at 110.
    EXPECT_NEAR(knobX(settings, "vib"), 124 - 56.0f / 8, 0.5f);
    frames(3);
    // Half the time is half the way with this easing: 124 - 28 = 96.
    EXPECT_NEAR(knobX(settings, "vib"), 96, 0.5f);
    frames(6);
    EXPECT_FLOAT_EQ(knobX(settings, "vib"), 68);
    EXPECT_FLOAT_EQ(part(settings, "vib", "button")->getPositionY(), 61.8f);
}

TEST_F(SettingLayerTest, CloseLeavesTheScreenWithTheOffSound) {
    SettingLayer* settings = open();
    // Closing takes the layer out of its parent, which may hold the last reference; this one keeps
    // the layer and its close button readable afterwards.
    engine::RefPtr<SettingLayer> held(settings);
    auto* close = settings->getRoot()->getChildByName<engine::Widget>("close");
    tapNode(close);
    EXPECT_EQ(settings->getParent(), nullptr);
    EXPECT_FALSE(close->isTouchEnabled());
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{"se_off.mp3", 0.5f}}));
}

TEST_F(SettingLayerTest, WithoutItsSceneFileTheSettingsStillOpenAndNameWhatIsMissing) {
    loseResources();
    openScene();
    // Drops the lines logged while the scene opened without resources, so that the count below
    // covers the settings layer alone.
    engine::LogBook::takeNew();
    engine::RefPtr<SettingLayer> settings(SettingLayer::create());
    ASSERT_NE(settings.get(), nullptr);
    const std::vector<std::string> lines = linesAbout(Constants::SettingLayer::NAME);
    EXPECT_GE(lines.size(), 5u) << "the three switches, black and close at least";
    // The stand-in switches still work the settings.
    SettingLayer::setFlg("se");
    // With nothing stored, effects start at 100, so a single toggle gives 0.
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
}

}  // namespace
