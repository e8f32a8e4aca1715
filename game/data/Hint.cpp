/*
 * Ties a hint to its row by handing the id and file name to CsvRecord, whose lookups then serve
 * the text and the flag.
 */
#include "game/data/Hint.h"

#include "game/constants/CsvConstants.h"

namespace Keys = CsvConstants::Keys::Hint;

Hint* Hint::createWithId(const std::string& id) { return make<Hint>(id); }

Hint* Hint::createWithId(int id) { return createWithId(std::to_string(id)); }

bool Hint::initWithId(const std::string& id) { return initWithTable(id, CsvConstants::FileName::HINT); }

std::string Hint::getHintText() const { return getValue(Keys::TEXT); }

bool Hint::isOpen() const { return isFlag(Keys::IS_OPEN); }
