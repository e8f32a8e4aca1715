// CsvManager: the process-wide store of tables. It loads each table once, hands the same table to
// everyone who asks by file name, and writes all loaded tables back, as one unit, when progress changes.
// Needs: CsvData, SaveTransaction, SaveNotices (a failed save is told), CsvConstants.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/data/CsvData.h"

class CsvManager {
public:
    static CsvManager* getInstance();                   // created and initialised on the first call
    void init();                                        // finishes an interrupted save, then errorCheck()
    void errorCheck();                                  // loads the hint table and saves it (first start: its copy)

    CsvData* getCsvData(const std::string& name);       // the shared table, loaded on first request
    CsvData* createCsvData(const std::string& name);    // a fresh load replacing the held one; null on failure
    bool save(const std::string& name);                 // that table alone; false when not written
    bool saveAll();                                     // every loaded table as one unit; false when not written
    // Appends a row / sets a cell in memory; false when the table cannot be had (printed) or the table
    // refused the change (CsvData::setValue).
    bool addValue(const std::string& name, const std::vector<std::string>& cells);
    bool setValue(const std::string& name, const std::string& id, const std::string& column,
                  const std::string& value);

    // --- Tests only -----------------------------------------------------------------------------------
    // Drops the store and its tables, so that the next getInstance() starts as a fresh process would.
    static void resetForTests();

private:
    CsvManager() = default;
    static bool reported(bool saved);                   // a failed save is told to the player (SaveNotices)
    std::map<std::string, engine::RefPtr<CsvData>> tables_;     // by file name; holds one reference each
};
