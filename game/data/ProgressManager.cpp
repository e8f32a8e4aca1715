/*
 * Turns game events into flag changes in the hint, item and condition tables and saves them.
 * Condition records are built once in init() and found by position, while items and hints are
 * looked up by id when needed. Hint selection reads flags from these tables to pass over advice
 * that is no longer useful. The resets first let registered callbacks clear their input, then
 * change the flags in memory, and write the tables once at the end.
 */
#include "game/data/ProgressManager.h"

#include <cassert>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/Condition.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/Hint.h"
#include "game/data/Item.h"

namespace FileName = CsvConstants::FileName;
namespace Keys = CsvConstants::Keys;
namespace Ids = CsvConstants::Ids;
using CsvConstants::Format::FALSE_FLAG;
using CsvConstants::Format::TRUE_FLAG;

namespace {

ProgressManager* instance = nullptr;

// Held apart from the ProgressManager object, so resetForTests() leaves callbacks and presenter
// registered.
struct Registry {
    std::map<int, std::function<void()>> inputResets;   // by handle, which grows: registration order
    int nextHandle = 1;
    std::function<void(Hint*)> presenter;
};

Registry& registry() {
    static Registry kept;
    return kept;
}

CsvData* table(const char* fileName) { return CsvManager::getInstance()->getCsvData(fileName); }

}  // namespace

ProgressManager* ProgressManager::getInstance() {
    if (!instance) {
        instance = new ProgressManager();
        instance->init();
    }
    return instance;
}

void ProgressManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

void ProgressManager::init() {
    conditions_.clear();
    CsvData* conditions = table(FileName::CONDITION);
    int position = 0;
    for (const std::string& id : conditions->getValues(Keys::ID)) {
        // getCondition() finds a record by subtracting the first id, so rows must run without gaps
        // from 2001: id 2005 belongs at position 4. A wrong id is only logged, and its record is
        // still added to keep positions in step with rows.
        if (Orlun::Common::stoi(id) != CONDITION_FIRST + position) {
            engine::log("%s: row %d holds id %s, expected %d (conditions are found by position)",
                        FileName::CONDITION, position + 1, id.c_str(), CONDITION_FIRST + position);
        }
        conditions_.emplace_back(Condition::createWithId(id));
        ++position;
    }
}

Condition* ProgressManager::getCondition(ConditionType type) const {
    int position = type - CONDITION_FIRST;
    // Covers values below the first condition as well as tables with too few rows; callers must
    // expect null.
    if (position < 0 || position >= static_cast<int>(conditions_.size())) {
        engine::log("%s: no row for condition %d", FileName::CONDITION, static_cast<int>(type));
        return nullptr;
    }
    return conditions_[position].get();
}

void ProgressManager::complateCondition(ConditionType type) {
    assert(type >= CONDITION_FIRST && type <= CONDITION_LAST &&
           "ProgressManager::complateCondition: pass a ConditionType value (2001 to 2043)");
    Condition* condition = getCondition(type);
    // Where assert is compiled out, a value with no row ends here, with nothing changed or saved.
    if (!condition) return;
    condition->setValue(Keys::Condition::IS_COMPLATE, TRUE_FLAG);
    CsvManager::getInstance()->saveAll();
}

bool ProgressManager::isFact(int id, const std::string& key) {
    // The id ranges are tested in ascending order: items lie below the conditions, and conditions
    // below the hints. The key matters for items alone, where anything other than the "get" key,
    // even an empty one, tests use.
    if (id < Ids::CONDITION_FIRST) {
        Item* item = Item::createWithId(id);
        return key == Keys::Item::IS_GET ? item->isGet() : item->isUse();
    }
    if (id < Ids::HINT_FIRST) return Condition::createWithId(id)->isComplate();
    return Hint::createWithId(id)->isOpen();
}

bool ProgressManager::isObsolete(const std::string& hintId) const {
    CsvData* hints = table(FileName::HINT);
    CsvData::Cells ids = CsvData::getNestData(hints->getValue(hintId, Keys::Hint::CONDITION_ID));
    CsvData::Cells keys = CsvData::getNestData(hints->getValue(hintId, Keys::Hint::CONDITION_KEY));
    if (keys.size() < ids.size()) {
        engine::log("%s: hint %s lists %d facts but %d keys; a missing key tests use",
                    FileName::HINT, hintId.c_str(), static_cast<int>(ids.size()), static_cast<int>(keys.size()));
        // Ids and keys are paired by index, so the shorter key list is padded with empty strings.
        // With 3 ids and 1 key, the second and third facts test use. Surplus keys are ignored.
        keys.resize(ids.size());
    }
    for (size_t n = 0; n < ids.size(); ++n) {
        // One true fact is enough to make the hint superfluous; a hint that lists no facts never
        // becomes so.
        if (isFact(Orlun::Common::stoi(ids[n]), keys[n])) return true;
    }
    return false;
}

Hint* ProgressManager::getHint() {
    CsvData::Cells ids = table(FileName::HINT)->getValues(Keys::ID);
    if (ids.empty()) {
        engine::log("%s: no hint rows; showing an empty hint", FileName::HINT);
        return Hint::createWithId("");
    }
    for (const std::string& id : ids) {
        // Table order is priority order. Whether the hint was shown before is not asked here, so
        // the same one comes back until one of its facts holds. When all are superfluous, the last
        // row is shown.
        if (!isObsolete(id)) return Hint::createWithId(id);
    }
    return Hint::createWithId(ids.back());
}

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    // The flag is set before the presenter runs, so the presenter already sees the hint as open.
    // Saving last also writes table changes the presenter made in memory.
    hint->setValue(Keys::Hint::IS_OPEN, TRUE_FLAG);
    if (registry().presenter) registry().presenter(hint);
    CsvManager::getInstance()->saveAll();
}

int ProgressManager::addInputReset(std::function<void()> reset) {
    // Handles start at 1 and are not reused, so a stale handle cannot remove a later registration.
    int handle = registry().nextHandle++;
    registry().inputResets.emplace(handle, std::move(reset));
    return handle;
}

void ProgressManager::removeInputReset(int handle) { registry().inputResets.erase(handle); }

void ProgressManager::setHintPresenter(std::function<void(Hint*)> show) { registry().presenter = std::move(show); }

void ProgressManager::runInputResets() {
    // A copy: a reset may register or remove another without disturbing this pass.
    std::map<int, std::function<void()>> resets = registry().inputResets;
    // A reset removed by an earlier one still runs in this pass, and one added during it waits for
    // the next.
    for (auto& [handle, reset] : resets) reset();
}

void ProgressManager::setColumn(const char* fileName, const char* column, const std::function<bool(int)>& which,
                                const char* value) {
    CsvData* data = table(fileName);
    for (const std::string& id : data->getValues(Keys::ID)) {
        // Changes memory only; the caller saves after its last column, so a reset reaches the disk
        // as one unit.
        if (which(Orlun::Common::stoi(id))) data->setValue(id, column, value);
    }
}

void ProgressManager::resetAllData() {
    DataManager::getInstance()->savePlayCounters(0, 0);
    // Runs before the columns are cleared, so any of these flags a callback sets is cleared again
    // below.
    runInputResets();

    auto every = [](int) { return true; };
    setColumn(FileName::HINT, Keys::Hint::IS_OPEN, every, FALSE_FLAG);
    setColumn(FileName::ITEM, Keys::Item::IS_GET, every, FALSE_FLAG);
    setColumn(FileName::ITEM, Keys::Item::IS_USE, every, FALSE_FLAG);
    setColumn(FileName::CONDITION, Keys::Condition::IS_COMPLATE, every, FALSE_FLAG);

    CsvManager::getInstance()->saveAll();
    table(FileName::HINT)->output();
    table(FileName::ITEM)->output();
    table(FileName::CONDITION)->output();
}

void ProgressManager::resetGingerBread() {
    runInputResets();

    // The bound itself is excluded here, whereas the range further down includes both of its ends.
    // Hints and play counters are left as they are.
    auto figures = [](int id) { return id > Ids::BONUS_AFTER; };
    setColumn(FileName::ITEM, Keys::Item::IS_GET, figures, FALSE_FLAG);
    setColumn(FileName::ITEM, Keys::Item::IS_USE, figures, FALSE_FLAG);
    setColumn(FileName::CONDITION, Keys::Condition::IS_COMPLATE,
              [](int id) { return id > Ids::CONDITION_RESET_AFTER; }, FALSE_FLAG);
    auto redealt = [](int id) { return id >= Ids::MONEY_2 && id <= Ids::PHONE; };
    setColumn(FileName::ITEM, Keys::Item::IS_GET, redealt, FALSE_FLAG);
    setColumn(FileName::ITEM, Keys::Item::IS_USE, redealt, FALSE_FLAG);

    // The bonus hunt starts with these in hand, none of them used.
    for (int id : {Ids::CARROT_2, Ids::MAGIC_HAND_2, Ids::PHONE}) {
        // This must follow the clearing above: PHONE lies in the cleared range and would lose its
        // flag again. reset() also clears "isGet", so the flag is set after it.
        Item* item = Item::createWithId(id);
        item->reset();
        item->setValue(Keys::Item::IS_GET, TRUE_FLAG);
    }
    CsvManager::getInstance()->saveAll();
}
