// Condition: one row of "Condition.csv": whether a one-way progress step has been completed.
// Needs: CsvRecord.
#pragma once

#include <string>

#include "game/data/CsvRecord.h"

class Condition : public CsvRecord {
public:
    static Condition* createWithId(const std::string& id);     // autoreleased; null when the table is missing
    static Condition* createWithId(int id);                  // the same, from the number
    bool initWithId(const std::string& id);             // takes the id and the shared table

    bool isComplate() const;                            // "isComplate" is not "0" (an absent row: true)
};
