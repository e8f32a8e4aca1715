// DataManager: the one door to the settings and counters in the engine's key/value store (volumes,
// vibration, play time, touches, hints viewed, one-shot flags), so that no other code spells a key.
// Needs: engine Settings, SaveNotices (a failed write or a damaged file is told).
#pragma once

#include <map>
#include <string>

#include "engine/platform/Settings.h"

class DataManager {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* VIB = "isVib";
    static constexpr const char* SE = "se";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* TIME = "time";
    static constexpr const char* TOUCH_COUNT = "touch";
    static constexpr const char* HINT = "hint";
    static constexpr const char* IS_REVIEW = "isReview";
    // Every key above, in that order (dumps and debug commands walk them).
    static constexpr const char* KEYS[] = {INITIAL_SETTING, VIB, SE, BGM, TIME, TOUCH_COUNT, HINT, IS_REVIEW};

    static DataManager* getInstance();                  // the first call writes the first-start defaults
    void initialSetting();                              // vibration on, both volumes 100; once per install

    // Each value has a saver (written at once) and a reader (false / 0 when never written).
    bool isInitialSetting() const;
    void saveVibFlg(bool on);                           // vibration allowed
    bool isVib() const;
    void saveSeVolume(int percent);                     // effects level, 0 to 100
    int getSeVolume() const;
    void saveBgmVolume(int percent);                    // music level, 0 to 100
    int getBgmVolume() const;
    void saveTime(int seconds);                         // play time of this playthrough
    int getTime() const;
    void saveTouchCount(int count);                     // counted touches of this playthrough
    int getTouchCount() const;
    // Play time and touch count together, in one write of the store; false when it failed.
    bool savePlayCounters(int seconds, int touches);
    void saveHintCount(int count);                      // hints viewed; only grows
    int getHintCount() const;
    void saveReviewFlg(bool on);                        // the title scene clears it on every build
    bool isReview() const;

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance, so that the next getInstance() runs initialSetting() as a fresh process would.
    static void resetForTests();

private:
    DataManager() = default;
    // Stores and writes the keys as one; a failed write is told to the player (SaveNotices).
    static bool write(const std::map<std::string, engine::Settings::Entry>& changes);
};
