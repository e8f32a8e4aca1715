// Settings: the persistent key/value store (boolean and integer values by key).
// Needs: FileSystem (the file is "settings.json" in the writable directory).
//
// Absent keys read false / 0. Every change is written at once, durably. A damaged file is set aside as
// "settings.json.damaged", logged, and the last good copy ("settings.json.bak") or else an empty store
// is used instead.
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
    const std::map<std::string, Entry>& all() const { return values_; }

private:
    void write();
    std::map<std::string, Entry> values_;
    bool loaded_ = false;
};

}  // namespace engine
