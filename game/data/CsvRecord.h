// CsvRecord: a view of one row of a shared table, by id. It copies no cell: every read and write goes to
// the table the store holds, so every record and every holder sees each change at once. Records never
// save; the store does (CsvManager::saveAll).
// Needs: CsvManager (the table by file name), CsvData, engine Ref.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/data/CsvData.h"

class CsvRecord : public engine::Ref {
public:
    // The cell of this row in `column`; "" when the row (logged) or the column is missing.
    std::string getValue(const std::string& column) const;
    // Sets the cell in memory; nothing when the row or the column is missing.
    void setValue(const std::string& column, const std::string& value);
    // A flag reads true unless its cell is exactly "0": an empty cell, a missing column or row read true.
    bool isFlag(const std::string& column) const;

    const std::string& getId() const { return id_; }
    int getIdNumber() const;                            // the id read as a decimal integer
    CsvData* getTable() const { return table_.get(); }

protected:
    CsvRecord() = default;
    ~CsvRecord() override;
    // Takes the row id and the store's table `fileName`; false when the store has no such table.
    bool initWithTable(const std::string& id, const std::string& fileName);

    // The create pattern of the records: constructs T, runs initWithId(id), returns it autoreleased.
    template <class T>
    static T* make(const std::string& id) {
        T* record = new T();
        if (!record->initWithId(id)) {
            delete record;
            return nullptr;
        }
        record->autorelease();
        return record;
    }

private:
    std::string id_;
    engine::RefPtr<CsvData> table_;
};
