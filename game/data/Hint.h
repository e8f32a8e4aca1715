// Hint: one row of "Hint_1.0.0.csv": the advice text, the facts that make it superfluous, and whether it
// has been shown.
// Needs: CsvRecord.
#pragma once

#include <string>

#include "game/data/CsvRecord.h"

class Hint : public CsvRecord {
public:
    static Hint* createWithId(const std::string& id);  // autoreleased; null when the table is missing
    static Hint* createWithId(int id);                  // the same, from the number
    bool initWithId(const std::string& id);             // takes the id and the shared table

    int getHintId() const { return getIdNumber(); }
    std::string getHintText() const;                    // "text": backslash-n already a line feed, "*" kept
    bool isOpen() const;                                // "isOpen" is not "0"
};
