/*
 * Turns the text of a table into a header and rows, answers lookups on them, and turns them back
 * into text. Loading runs from CsvStorage through decodeLines to setCsvData; saving hands the
 * table to SaveTransaction. Lookups scan the rows from the top and compare ids as text, while
 * columns are found by header name. Edits change only the rows in memory, and new cells pass the
 * same check before a row is touched.
 */
#include "game/data/CsvData.h"

#include <string_view>

#include "engine/base/Log.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvStorage.h"
#include "game/data/SaveTransaction.h"

namespace Format = CsvConstants::Format;

engine::RefPtr<CsvData> CsvData::create(const std::string& fileName) {
    auto table = engine::RefPtr<CsvData>::adopt(new CsvData());
    if (!table->init(fileName)) return {};
    return table;
}

bool CsvData::init(const std::string& fileName) {
    fileName_ = fileName;
    CsvStorage::Source source = CsvStorage::load(fileName);
    shipped_ = std::move(source.shipped);
    lines_ = decodeLines(source.content);
    if (lines_.empty()) return false;
    // fileName_ must be set by now, since the warning about short rows prints it.
    setCsvData(lines_);
    // The raw text is remembered, not the decoded table. A copy with a byte-order mark or CR
    // therefore differs from toText() even when no cell has changed. For an unwritten default
    // nothing is remembered, and isWritten stays false.
    if (source.origin == CsvStorage::Origin::Written || source.writtenBack) setWritten(source.content);
    return true;
}

CsvData::Cells CsvData::decodeLines(const std::string& content) {
    // Editors add a byte-order mark and final line breaks; neither is part of the table.
    std::string_view text = content;
    // substr shortens its length to fit, so a text under three bytes simply compares unequal.
    if (text.substr(0, 3) == Format::BYTE_ORDER_MARK) text.remove_prefix(3);
    Cells lines;
    // Splitting comes before unescaping. The other way round, a line feed stored inside a cell
    // would start a new row.
    for (const std::string& part : Orlun::Common::splitString(std::string(text), Format::LINE)) {
        std::string line = Orlun::Common::replaceString(part, "\r", "");
        line = Orlun::Common::replaceString(line, Format::ESCAPED_LINE, Format::LINE);
        lines.push_back(Orlun::Common::replaceString(line, "\r", ""));
    }
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    // Only the end is trimmed: an empty line between rows stays and becomes a row with an empty
    // id.
    return lines;
}

// Needs at least the header line, which decodeLines always supplies. Under the header
// "id,name,isGet" the line "1001,a" becomes "1001", "a", "". Cells beyond the header are kept in
// the row, but no column name reaches them.
void CsvData::setCsvData(const Cells& lines) {
    keys_ = subCsvLine(lines[0]);
    columnCount_ = static_cast<int>(keys_.size());
    rows_.clear();
    for (size_t i = 1; i < lines.size(); ++i) {
        Cells row = subCsvLine(lines[i]);
        if (static_cast<int>(row.size()) < columnCount_) {
            // Only a shipped default gets here (a writable copy like this is rejected when read).
            engine::log("%s: line %d has %d cells for %d columns; the missing cells read empty",
                        fileName_.c_str(), static_cast<int>(i + 1), static_cast<int>(row.size()), columnCount_);
            row.resize(columnCount_);
        }
        rows_.push_back(std::move(row));
    }
}

int CsvData::getCount() const { return static_cast<int>(rows_.size()); }

CsvData::Cells CsvData::getKeys() const { return keys_; }

int CsvData::getIndexByID(const std::string& id) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
        // addValue accepts an empty list of cells, so a row may have no first cell to compare.
        // With a repeated id the first row wins, and the later ones are reached only through the
        // calls that go over whole columns or rows.
        if (!rows_[i].empty() && rows_[i][0] == id) return static_cast<int>(i);
    }
    return -1;
}

int CsvData::checkColumnNumber(const std::string& column) const {
    for (int i = 0; i < columnCount_; ++i) {
        if (keys_[i] == column) return i;
    }
    engine::log("key = %s", column.c_str());
    return -1;
}

// Accepts the -1 of checkColumnNumber and rows shorter than the header, so callers can pass a
// lookup result straight in.
std::string CsvData::cell(const Cells& row, int column) const {
    if (column < 0 || column >= static_cast<int>(row.size())) return "";
    return row[column];
}

CsvData::Record CsvData::makeRecord(const Cells& row) const {
    Record record;
    // The loop runs over the header, so a record has an entry for every column name even when the
    // row is short.
    for (int i = 0; i < columnCount_; ++i) record.emplace(keys_[i], cell(row, i));  // first name wins
    return record;
}

CsvData::Record CsvData::getByID(const std::string& id) const {
    int index = getIndexByID(id);
    if (index < 0) {
        engine::log("該当のIDが存在しません\ngetByID:%sfile :%s", id.c_str(), fileName_.c_str());
        return {};
    }
    return makeRecord(rows_[index]);
}

std::string CsvData::getValue(const std::string& id, const std::string& column) const {
    int index = getIndexByID(id);
    if (index < 0) return "";
    return cell(rows_[index], checkColumnNumber(column));
}

int CsvData::getValueCount(const std::string& id, const std::string& column) const {
    // Zero can mean an empty cell, an absent id or an absent column. Bytes are not characters: two
    // Chinese characters usually count 6.
    return static_cast<int>(getValue(id, column).size());
}

CsvData::Cells CsvData::getValues(const std::string& column) const {
    int index = checkColumnNumber(column);
    if (index < 0) return {};
    Cells values;
    for (const Cells& row : rows_) values.push_back(cell(row, index));
    return values;
}

std::vector<CsvData::Record> CsvData::getValues(const std::string& column, const std::string& value) const {
    int index = checkColumnNumber(column);
    if (index < 0) return {};
    std::vector<Record> records;
    for (const Cells& row : rows_) {
        if (cell(row, index) == value) records.push_back(makeRecord(row));
    }
    return records;
}

std::vector<CsvData::Record> CsvData::getValues(const std::string& column, int value) const {
    // The match is on text, so 1 finds "1" but not "01".
    return getValues(column, Orlun::Common::to_string(value));
}

std::vector<CsvData::Record> CsvData::getAllValues() const {
    std::vector<Record> records;
    for (const Cells& row : rows_) records.push_back(makeRecord(row));
    return records;
}

CsvData::Record CsvData::getLastValue() const {
    if (rows_.empty()) return {};
    return makeRecord(rows_.back());
}

std::string CsvData::cellProblem(const std::string& value) {
    if (value.find(Format::CELL) != std::string::npos) return "a cell cannot hold a comma";
    if (value.find('\r') != std::string::npos) return "a cell cannot hold a carriage return";
    if (value.find('\0') != std::string::npos) return "a cell cannot hold a NUL byte";
    return "";
}

bool CsvData::refused(const Cells& cells) const {
    for (const std::string& value : cells) {
        std::string problem = cellProblem(value);
        if (problem.empty()) continue;
        engine::log("%s: not stored: %s", fileName_.c_str(), problem.c_str());
        return true;
    }
    return false;
}

bool CsvData::setValue(const std::string& id, const std::string& column, const std::string& value) {
    int columnIndex = checkColumnNumber(column);
    int rowIndex = getIndexByID(id);
    if (columnIndex < 0 || rowIndex < 0) return false;
    // Works on a copy, so a refused value leaves the stored row as it was. The old id is also
    // still in the table for the call below to find, even when column 0 is the one being changed.
    Cells row = rows_[rowIndex];
    // A row added as "5" alone and set at column 2 becomes "5", "", value.
    if (columnIndex >= static_cast<int>(row.size())) row.resize(columnIndex + 1);
    row[columnIndex] = value;
    return setValue(id, row);
}

bool CsvData::setValue(const std::string& id, const std::string& column, int value) {
    return setValue(id, column, Orlun::Common::to_string(value));
}

bool CsvData::setValue(const std::string& id, const Cells& cells) {
    int index = getIndexByID(id);
    if (index < 0 || refused(cells)) return false;
    // The row keeps its position but takes its id from the first new cell, so a different first
    // cell renames it.
    rows_[index] = cells;
    return true;
}

bool CsvData::addValue(const Cells& cells) {
    if (refused(cells)) return false;
    rows_.push_back(cells);
    return true;
}

void CsvData::removeValue(const std::string& id) {
    int index = getIndexByID(id);
    // Later rows move up by one, so an index taken earlier from getIndexByID may now point at
    // another row.
    if (index >= 0) rows_.erase(rows_.begin() + index);
}

// lines_ is untouched, so getLines still returns the text as it was read.
void CsvData::resetValue() { rows_.clear(); }

CsvData::Cells CsvData::subCsvLine(const std::string& line) {
    return Orlun::Common::splitString(line, Format::CELL);
}

// An empty cell gives one empty entry, not an empty list.
CsvData::Cells CsvData::getNestData(const std::string& cell) {
    return Orlun::Common::splitString(cell, Format::NEST);
}

std::string CsvData::makeCsvLine(const Cells& cells) { return Orlun::Common::joinStrings(cells, Format::CELL); }

std::string CsvData::convertNestDataToString(const Cells& list) {
    return Orlun::Common::joinStrings(list, Format::NEST);
}

void CsvData::output() const {
    engine::log("%s", fileName_.c_str());
    engine::log("%s", makeCsvLine(keys_).c_str());
    // Cells are logged unescaped, so one holding a line feed spreads over several log lines.
    for (const Cells& row : rows_) engine::log("%s", makeCsvLine(row).c_str());
}

std::string CsvData::toText() const {
    Cells lines{makeCsvLine(keys_)};
    // Each row is copied, so the padding below goes into the text and not into the table.
    for (Cells row : rows_) {
        // A short row (addValue keeps rows as given) is written full width, so the copy passes the
        // check that tells a file cut short mid-row and reads back as the same table.
        if (row.size() < keys_.size()) row.resize(keys_.size());
        lines.push_back(makeCsvLine(row));
    }
    // Escaping must come before the lines are joined; afterwards the breaks between rows would be
    // escaped too and the file would read back as a single line.
    for (std::string& line : lines) line = Orlun::Common::replaceString(line, Format::LINE, Format::ESCAPED_LINE);
    return Orlun::Common::joinStrings(lines, Format::LINE);
}

// The list holds this table alone, so edits in other tables are not part of this commit.
bool CsvData::save() { return SaveTransaction::commit({this}); }
