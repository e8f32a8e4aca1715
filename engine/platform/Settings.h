// Settings: the persistent key/value store (boolean and integer values by key).
// Needs: FileSystem (the file is "settings.json" in the writable directory).
//
// Absent keys read false / 0. Every change is written at once, durably, as one atomic replace of the
// file (a change of several keys too; a change to the value already held writes nothing); the file it
// replaces becomes "settings.json.bak", so one good copy always exists. A damaged file (or a folder or an
// unreadable file in its place) is set aside as "settings.json.damaged", logged, and the last good copy
// (written back in place at once) or else an empty store is used instead. A failed write keeps the
// values in memory and the old file as it was. The store loads itself on first use, and again when the
// writable directory changes. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    // Stores every key of `changes` and writes the file once (not at all when no value differs); false
    // when the write failed (the values stay in memory, the old file on disk).
    bool set(const std::map<std::string, Entry>& changes);
    // True when this load found the file damaged (or a folder, or unreadable) and read the last good
    // copy or nothing instead.
    bool recoveredFromDamage() const { ensureLoaded(); return recovered_; }

    // The store a file's bytes hold: nullopt (and the reason in `problem`) when they cannot be one we
    // wrote: empty, NUL bytes, not JSON, not an object, a value neither a bool nor a 32-bit integer. A
    // leading byte-order mark is skipped. Touches no file.
    static std::optional<std::map<std::string, Entry>> parse(std::string_view bytes, std::string* problem);

private:
    void ensureLoaded() const;
    void read() const;
    bool write();
    void setEntry(const std::string& key, Entry value);
    std::string filePath() const;
    mutable std::map<std::string, Entry> values_;
    mutable bool loaded_ = false;
    mutable std::string loadedFrom_;    // the writable directory the values came from
    mutable bool fileGood_ = false;     // the file on disk may serve as the next .bak
    mutable bool recovered_ = false;    // this load met damage
};

}  // namespace engine
