// Item: one row of "Item.csv": whether an inventory item (or a gingerbread figure) has been picked up
// and whether it has been used up.
// Needs: CsvRecord.
#pragma once

#include <string>

#include "game/data/CsvRecord.h"

class Item : public CsvRecord {
public:
    static Item* createWithId(const std::string& id);  // autoreleased; null when the table is missing
    static Item* createWithId(int id);                  // the same, from the number
    bool initWithId(const std::string& id);             // takes the id and the shared table

    bool isGet() const;                                 // "isGet" is not "0"
    bool isUse() const;                                 // "isUse" is not "0"
    void reset();                                       // "isUse", then "isGet", to "0" (memory only)
    int getItemId() const { return getIdNumber(); }
};
