/*
 * Keeps an item's two flags as cells of the shared table, reached through CsvRecord.
 */
#include "game/data/Item.h"

#include "game/constants/CsvConstants.h"

namespace Keys = CsvConstants::Keys::Item;

Item* Item::createWithId(const std::string& id) { return make<Item>(id); }

Item* Item::createWithId(int id) { return createWithId(std::to_string(id)); }

bool Item::initWithId(const std::string& id) { return initWithTable(id, CsvConstants::FileName::ITEM); }

bool Item::isGet() const { return isFlag(Keys::IS_GET); }

bool Item::isUse() const { return isFlag(Keys::IS_USE); }

// To keep the change on disk the caller saves the tables afterwards, as
// ProgressManager::resetGingerBread does.
void Item::reset() {
    setValue(Keys::IS_USE, CsvConstants::Format::FALSE_FLAG);
    setValue(Keys::IS_GET, CsvConstants::Format::FALSE_FLAG);
}
