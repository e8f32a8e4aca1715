// SoundManager: plays the music and the sound effects at the volumes the player chose (settings "bgm"
// and "se"); fades music out in ten steps with a step counter shared by every fade.
// Needs: engine Audio, DataManager, SceneManager (delayed effects and fade steps run on the current scene).
#pragma once

#include <string>

class SoundManager {
public:
    // Sound files, passed to the audio engine unchanged.
    struct fileName {
        static constexpr const char* BBA = "4baa_01.mp3";
        static constexpr const char* BGM_GAME = "bgm_game.mp3";
        static constexpr const char* BGM_STAGE_CLEAR = "stageclear.mp3";
        static constexpr const char* BGM_TITLE = "title_btn.mp3";
        static constexpr const char* BREAK_GLASS = "glass-break4.mp3";
        static constexpr const char* BTN_CUTE = "blink1.mp3";
        static constexpr const char* CAMERA_1 = "camera-shutter1.mp3";
        static constexpr const char* CAMERA_2 = "camera-shutter2.mp3";
        static constexpr const char* CAT = "cat7.mp3";
        static constexpr const char* CORK = "cork.mp3";
        static constexpr const char* CORRECT = "correct.mp3";
        static constexpr const char* CRY_GIRL_SHORT = "naku_ short.mp3";
        static constexpr const char* CUTTER = "cutting_a_paper.mp3";
        static constexpr const char* DIAL = "dial.m4a";
        static constexpr const char* DOOR_CLOSE_LIGHT = "door_close_light.m4a";
        static constexpr const char* DOOR_OPEN = "door_open.mp3";
        static constexpr const char* DOOR_OPEN_LIGHT = "door_open_light.mp3";
        static constexpr const char* DOOR_OPEN_OLD = "door_open_old.mp3";
        static constexpr const char* DRAWER_OPEN = "drawer-open1.m4a";
        static constexpr const char* EAT = "eat.mp3";
        static constexpr const char* FUSE = "fuse.mp3";
        static constexpr const char* GATE = "gate.mp3";
        static constexpr const char* GREATE = "XXXXXXXXgreate.mp3";
        static constexpr const char* HUNGRY = "hungry.mp3";
        static constexpr const char* INCORRECT = "incorrect.mp3";
        static constexpr const char* INK = "ink.mp3";
        static constexpr const char* INSERT_COIN = "insert_coin.mp3";
        static constexpr const char* ITEM_GET = "itemGet.mp3";
        static constexpr const char* LOCKER = "locker.mp3";
        static constexpr const char* MIXER = "blender.mp3";
        static constexpr const char* NIGHT = "night.mp3";
        static constexpr const char* NO_BTN = "se_off.mp3";
        static constexpr const char* OPEN_RANGE = "microwave-open1.mp3";
        static constexpr const char* PAPER = "paper-take2.mp3";
        static constexpr const char* PI = "pi.mp3";
        static constexpr const char* SCWREW = "screw.m4a";
        static constexpr const char* SE_OFF = "se_off.mp3";
        static constexpr const char* SE_ON = "se_on.mp3";
        static constexpr const char* SWITCHNG = "switching.mp3";
        static constexpr const char* TIIIN = "die.mp3";
        static constexpr const char* TITLE_BTN = "title_btn.mp3";
        static constexpr const char* TRASH = "paper-round1.mp3";
        static constexpr const char* VANITY_BTN = "vanity_btn.mp3";
        static constexpr const char* VENDING_MACHINE = "VendingMachine.mp3";
        static constexpr const char* WALK_LEAVES = "walk_leaves.mp3";
        static constexpr const char* YES_BTN = "se_on.mp3";
    };
    static constexpr float BGM_GAME_VOLUME = 0.5f;      // the play music
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;     // the clear scene

    static SoundManager* getInstance();                 // preloads the three music tracks on creation

    void play(const std::string& file, float factor);   // starts music unless music is already playing
    void stopMusic(float seconds);                      // ten-step fade, then stop
    void resumptionMusci();                             // resumes paused music
    void soundEffect(const std::string& file, float volume);
    void soundEffect(const std::string& file, float volume, float delay);
    float getMusicFactor() const { return musicFactor_; }  // the factor of the last play()
    int getFadeStepCounter() const { return fadeSteps_; }

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance (factor and step counter), as a fresh process would start.
    static void resetForTests();

private:
    SoundManager();
    void fadeStep(float step);
    float musicFactor_ = 0;
    int fadeSteps_ = 0;
};
