/*
 * Binds a progress row to the shared condition table and reads its flag through CsvRecord; numeric
 * ids become decimal text first, since rows are keyed by text.
 */
#include "game/data/Condition.h"

#include "game/constants/CsvConstants.h"

Condition* Condition::createWithId(const std::string& id) { return make<Condition>(id); }

Condition* Condition::createWithId(int id) { return createWithId(std::to_string(id)); }

bool Condition::initWithId(const std::string& id) {
    return initWithTable(id, CsvConstants::FileName::CONDITION);
}

bool Condition::isComplate() const { return isFlag(CsvConstants::Keys::Condition::IS_COMPLATE); }
