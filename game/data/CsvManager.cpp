/*
 * Keeps the loaded tables in one map by file name and routes reads, changes and saves through it.
 * A name asked for the first time is loaded and kept, and later requests get the same object, so a
 * change made by one caller is seen by the others. Changes stay in memory until save() or
 * saveAll() runs. A failed write is told to the player on its way back to the caller.
 */
#include "game/data/CsvManager.h"

#include <cstdio>

#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/SaveNotices.h"
#include "game/data/SaveTransaction.h"

namespace {
CsvManager* instance = nullptr;
}

CsvManager* CsvManager::getInstance() {
    if (!instance) {
        // The pointer is set before init() runs, so a getInstance() call made during init() gets
        // this object instead of building a second one.
        instance = new CsvManager();
        instance->init();
    }
    return instance;
}

void CsvManager::resetForTests() {
    delete instance;
    instance = nullptr;
    SaveNotices::resetForTests();
}

void CsvManager::init() {
    if (SaveTransaction::recover()) {
        SaveTransaction::discardStaged({CsvConstants::FileName::HINT, CsvConstants::FileName::ITEM,
                                        CsvConstants::FileName::CONDITION});
    }
    errorCheck();
}

void CsvManager::errorCheck() {
    getCsvData(CsvConstants::FileName::HINT);
    saveAll();
}

CsvData* CsvManager::getCsvData(const std::string& name) {
    auto found = tables_.find(name);
    if (found != tables_.end()) return found->second.get();
    return createCsvData(name);
}

CsvData* CsvManager::createCsvData(const std::string& name) {
    // The load comes first and the map changes only on success, so a failed reload leaves the
    // table already held in place.
    engine::RefPtr<CsvData> table = CsvData::create(name);
    if (!table) return nullptr;
    tables_[name] = table;
    return table.get();
}

bool CsvManager::save(const std::string& name) {
    CsvData* table = getCsvData(name);
    if (!table) {
        std::printf("保存できませんでした。 NotFound fileName = %s\n", name.c_str());
        return false;
    }
    return reported(table->save());
}

bool CsvManager::saveAll() {
    std::vector<CsvData*> tables;
    // Plain pointers are enough here, because tables_ keeps its references until commit() returns.
    for (auto& [name, table] : tables_) tables.push_back(table.get());
    return reported(SaveTransaction::commit(tables));
}

bool CsvManager::reported(bool saved) {
    if (!saved) SaveNotices::report(SaveNotices::SAVE_FAILED);
    return saved;
}

bool CsvManager::addValue(const std::string& name, const std::vector<std::string>& cells) {
    CsvData* table = getCsvData(name);
    if (!table) {
        std::printf("追加できませんでした。 NotFound fileName = %s\n", name.c_str());
        return false;
    }
    return table->addValue(cells);
}

bool CsvManager::setValue(const std::string& name, const std::string& id, const std::string& column,
                          const std::string& value) {
    CsvData* table = getCsvData(name);
    if (!table) {
        std::printf("更新できませんでした。 NotFound fileName = %s\n", name.c_str());
        return false;
    }
    return table->setValue(id, column, value);
}
