/*
 * Ties an id to a shared table and forwards each read and write to it, keeping no copy of the row,
 * so changes made elsewhere show up at once. initWithTable() must have returned true before values
 * are used, since table_ is not checked again.
 */
#include "game/data/CsvRecord.h"

#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"

CsvRecord::~CsvRecord() = default;

bool CsvRecord::initWithTable(const std::string& id, const std::string& fileName) {
    id_ = id;
    table_ = CsvManager::getInstance()->getCsvData(fileName);
    return table_ != nullptr;
}

std::string CsvRecord::getValue(const std::string& column) const {
    CsvData::Record record = table_->getByID(id_);
    auto found = record.find(column);
    return found == record.end() ? "" : found->second;
}

void CsvRecord::setValue(const std::string& column, const std::string& value) {
    table_->setValue(id_, column, value);
}

bool CsvRecord::isFlag(const std::string& column) const {
    // An empty or missing value counts as true, because only the exact text "0" is false.
    return getValue(column) != CsvConstants::Format::FALSE_FLAG;
}

int CsvRecord::getIdNumber() const { return Orlun::Common::stoi(id_); }
