// CsvData: one comma-separated table in memory. Rows are addressed by their first cell (the id), columns
// by header name. It is read once (the writable copy when there is one, else the shipped default) and
// written back whole; after its first save the writable copy is its only source.
// Needs: CsvStorage (where the text comes from), SaveTransaction (how it is written), Orlun::Common,
// engine Ref and log.
//
// File format: UTF-8 (a byte-order mark is skipped), lines separated by LF (CR is dropped on reading), no
// line break after the last line (empty lines at the end are not rows); line 1 is the header; cells are separated by "," with no quoting; a line feed inside a cell is
// stored as backslash-n; a cell may hold a list separated by "|".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class CsvData : public engine::Ref {
public:
    using Cells = std::vector<std::string>;
    using Record = std::map<std::string, std::string>;  // column name -> cell; the first of a repeated name

    // Builds and loads a table; null only when nothing at all could be read. The handle owns it.
    static engine::RefPtr<CsvData> create(const std::string& fileName);
    // Stores the name, reads the text and parses it; false when no line was read.
    bool init(const std::string& fileName);

    int getCount() const;                                   // rows (the header does not count)
    Cells getKeys() const;                                  // the header cells
    int getIndexByID(const std::string& id) const;          // first row with that id, or -1
    int checkColumnNumber(const std::string& column) const; // first key with that name, or -1 (logged)
    Record getByID(const std::string& id) const;            // empty (and logged) when absent
    std::string getValue(const std::string& id, const std::string& column) const;  // "" when absent
    int getValueCount(const std::string& id, const std::string& column) const;     // bytes of getValue
    Cells getValues(const std::string& column) const;       // that column, row order; empty when absent
    std::vector<Record> getValues(const std::string& column, const std::string& value) const;
    std::vector<Record> getValues(const std::string& column, int value) const;     // decimal text
    std::vector<Record> getAllValues() const;
    Record getLastValue() const;                            // empty when there are no rows

    // Sets one cell; false when nothing changed: an absent id or column, or a cell the file format cannot
    // hold (see cellProblem; logged with the table's name).
    bool setValue(const std::string& id, const std::string& column, const std::string& value);
    bool setValue(const std::string& id, const std::string& column, int value);    // decimal text
    bool setValue(const std::string& id, const Cells& cells);   // replaces the row; absent id: nothing
    bool addValue(const Cells& cells);                      // appended as is, unless a cell is refused
    // Why a text cannot be a cell ("" when it can): a comma, a carriage return or a NUL byte would come
    // back as other cells or other text. A line feed can: it is stored as backslash-n.
    static std::string cellProblem(const std::string& value);
    void removeValue(const std::string& id);                // the first row with that id
    void resetValue();                                      // all rows go; the header stays

    static Cells subCsvLine(const std::string& line);       // a line's cells
    static Cells getNestData(const std::string& cell);      // a cell's list entries
    static std::string makeCsvLine(const Cells& cells);                // cells joined with ","
    static std::string convertNestDataToString(const Cells& list);     // entries joined with "|"

    void output() const;                                    // logs the name, the header and every row
    bool save();                                            // replaces the writable copy; false on failure

    const std::string& getFileName() const { return fileName_; }
    const Cells& getLines() const { return lines_; }        // the lines as read, decoded
    int getColumnCount() const { return columnCount_; }
    std::string toText() const;                             // the file text a save writes (rows full width)
    const std::string& getShipped() const { return shipped_; }  // the shipped default as read ("" when none)

    // The file's lines: a byte-order mark skipped, split at LF, CR dropped, backslash-n turned into a line
    // feed, empty lines at the end dropped (the header line always stays, if empty).
    static Cells decodeLines(const std::string& content);

    // What the writable copy is known to hold (set when read from it or written to it): a save whose
    // text equals it need not touch the disk.
    bool isWritten(const std::string& text) const { return hasWritten_ && written_ == text; }
    void setWritten(const std::string& text) { written_ = text; hasWritten_ = true; }

protected:
    CsvData() = default;
    ~CsvData() override = default;

private:
    void setCsvData(const Cells& lines);
    bool refused(const Cells& cells) const;             // some cell has a cellProblem (logged)
    Record makeRecord(const Cells& row) const;
    std::string cell(const Cells& row, int column) const;

    std::string fileName_;
    Cells lines_;
    Cells keys_;
    int columnCount_ = 0;
    std::vector<Cells> rows_;
    std::string shipped_;
    std::string written_;
    bool hasWritten_ = false;
};
