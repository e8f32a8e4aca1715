// CsvConstants: the names of the game's tables, their columns, the files that keep a save crash-safe,
// and the id ranges the tables share.
// Needs: nothing.
#pragma once

namespace CsvConstants {

namespace FileName {
inline constexpr const char* ITEM = "Item.csv";             // inventory items and gingerbread figures
inline constexpr const char* CONDITION = "Condition.csv";   // progress conditions
inline constexpr const char* HINT = "Hint_1.0.0.csv";       // hints; the version keeps old saves apart
inline constexpr const char* TEXTURE_LIST = "FileName.csv"; // textures to preload; never saved
}  // namespace FileName

namespace Keys {
inline constexpr const char* ID = "id";                     // the first column of every game table
namespace Item {
inline constexpr const char* IS_GET = "isGet";
inline constexpr const char* IS_USE = "isUse";
inline constexpr const char* NAME = "name";                 // for people reading the file; never read
}  // namespace Item
namespace Condition {
inline constexpr const char* IS_COMPLATE = "isComplate";
inline constexpr const char* NAME = "name";                 // the enumerator's name; never read
}  // namespace Condition
namespace Hint {
inline constexpr const char* TEXT = "text";
inline constexpr const char* FILENAME = "fileName";
inline constexpr const char* CONDITION_ID = "conditionId";
inline constexpr const char* CONDITION_KEY = "conditionKey";
inline constexpr const char* IS_OPEN = "isOpen";
}  // namespace Hint
namespace TextureList {
inline constexpr const char* FILE_NAME = "fileName";
}  // namespace TextureList
}  // namespace Keys

// Cell texts of the file format.
namespace Format {
inline constexpr const char* CELL = ",";                    // cell separator (no quoting)
inline constexpr const char* NEST = "|";                    // separator of a list inside one cell
inline constexpr const char* LINE = "\n";
inline constexpr const char* ESCAPED_LINE = "\\n";          // a line feed inside a cell, as stored
inline constexpr const char* FALSE_FLAG = "0";              // the only text a flag reads false for
inline constexpr const char* TRUE_FLAG = "1";
inline constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";  // skipped at the start of a file
}  // namespace Format

// The files beside the tables in the writable directory that make a save crash-safe.
namespace SaveFile {
inline constexpr const char* COMMIT = "save.commit";        // the list of tables a save is replacing
inline constexpr const char* COMMIT_END = "end";            // last line of a complete commit record
inline constexpr const char* STAGED = ".new";               // suffix: a table's next version
inline constexpr const char* BACKUP = ".bak";               // suffix: the version before the last save
inline constexpr const char* DAMAGED = ".damaged";          // suffix: a copy that failed its check
}  // namespace SaveFile

// Id ranges shared by the tables, and the item ids the progress resets name.
namespace Ids {
inline constexpr int ITEM_FIRST = 1001;                     // row k of Item.csv holds 1001 + k
inline constexpr int BONUS_AFTER = 1100;                    // gingerbread figures are above this
inline constexpr int CONDITION_FIRST = 2000;                // conditions: 2000 to 2999
inline constexpr int HINT_FIRST = 3000;                     // hints: 3000 and above
inline constexpr int CONDITION_RESET_AFTER = 2100;          // bonus conditions (none yet) are above this
inline constexpr int MAGIC_HAND_2 = 1029;
inline constexpr int MONEY_2 = 1032;                        // first of the items the bonus hunt re-deals
inline constexpr int CARROT_2 = 1033;
inline constexpr int PHONE = 1036;                          // last of them
}  // namespace Ids

}  // namespace CsvConstants
