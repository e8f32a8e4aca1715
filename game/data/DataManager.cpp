/*
 * Stores settings and counters under fixed keys in the engine's settings store and holds no values
 * itself. Savers go through write(), which passes its keys to the store in one call and reports a
 * failure to the player; readers ask the store directly. The first getInstance() fills in the
 * defaults if they are missing.
 */
#include "game/data/DataManager.h"

#include "engine/platform/Settings.h"
#include "game/data/SaveNotices.h"

namespace {
DataManager* instance = nullptr;
engine::Settings& store() { return engine::Settings::instance(); }
}  // namespace

DataManager* DataManager::getInstance() {
    if (!instance) {
        instance = new DataManager();
        instance->initialSetting();
        // Asked once, when the instance is created, so repeated getInstance() calls do not repeat
        // the notice.
        if (store().recoveredFromDamage()) SaveNotices::report(SaveNotices::DAMAGE_RECOVERED);
    }
    return instance;
}

bool DataManager::write(const std::map<std::string, engine::Settings::Entry>& changes) {
    bool written = store().set(changes);
    if (!written) SaveNotices::report(SaveNotices::SAVE_FAILED);
    return written;
}

// The stored keys stay, so the next getInstance() writes the defaults again only if the stored
// flag is gone too.
void DataManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    // The defaults and the flag go to disk as one replace: a crash leaves all of them or none, and a
    // start without them writes them again.
    write({{VIB, true}, {SE, 100}, {BGM, 100}, {INITIAL_SETTING, true}});
}

// True means the defaults have already been written, not that they are still due.
bool DataManager::isInitialSetting() const { return store().getBool(INITIAL_SETTING); }
void DataManager::saveVibFlg(bool on) { write({{VIB, on}}); }
bool DataManager::isVib() const { return store().getBool(VIB); }
// The percentage is stored as given, so the caller keeps it within 0 to 100.
void DataManager::saveSeVolume(int percent) { write({{SE, percent}}); }
int DataManager::getSeVolume() const { return store().getInt(SE); }
void DataManager::saveBgmVolume(int percent) { write({{BGM, percent}}); }
int DataManager::getBgmVolume() const { return store().getInt(BGM); }
void DataManager::saveTime(int seconds) { write({{TIME, seconds}}); }
bool DataManager::savePlayCounters(int seconds, int touches) {
    return write({{TIME, seconds}, {TOUCH_COUNT, touches}});
}
int DataManager::getTime() const { return store().getInt(TIME); }
void DataManager::saveTouchCount(int count) { write({{TOUCH_COUNT, count}}); }
int DataManager::getTouchCount() const { return store().getInt(TOUCH_COUNT); }
void DataManager::saveHintCount(int count) { write({{HINT, count}}); }
int DataManager::getHintCount() const { return store().getInt(HINT); }
void DataManager::saveReviewFlg(bool on) { write({{IS_REVIEW, on}}); }
bool DataManager::isReview() const { return store().getBool(IS_REVIEW); }
