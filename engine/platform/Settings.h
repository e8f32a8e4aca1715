// Settings: the persistent key/value store (boolean and integer values by key).
// Needs: FileSystem (the file is "settings.json" in the writable directory).
//
// Absent keys read false / 0. Every change is written at once, durably; before the file is replaced the
// current good one is kept as "settings.json.bak", so one good copy always exists. A damaged file is set
// aside as "settings.json.damaged", logged, and the last good copy or else an empty store is used
// instead. A failed write keeps the values in memory and the old file as it was. The store loads itself
// on first use, and again when the writable directory changes. Main thread only.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    static Settings& instance();

    void load();                                        // (re)reads the file from the writable directory
    bool getBool(const std::string& key) const;         // false when absent or not a bool
    int getInt(const std::string& key) const;           // 0 when absent or not an integer
    void setBool(const std::string& key, bool value);   // stores and writes the file
    void setInt(const std::string& key, int value);     // stores and writes the file
    bool has(const std::string& key) const;

    using Entry = std::variant<bool, int>;
    const std::map<std::string, Entry>& all() const;    // every stored key, in key order

private:
    void ensureLoaded() const;
    void read() const;
    void write();
    void setEntry(const std::string& key, Entry value);
    std::string filePath() const;
    mutable std::map<std::string, Entry> values_;
    mutable bool loaded_ = false;
    mutable std::string loadedFrom_;    // the writable directory the values came from
    mutable bool fileGood_ = false;     // the file on disk may serve as the next .bak
};

}  // namespace engine
