/*
 * Holds the settings in a map in memory and mirrors them to a JSON file. Getters go through
 * ensureLoaded, which calls read when the map does not belong to the current writable directory;
 * read tries the file first, then its backup. Setters end in set, which merges the changes and
 * hands the whole map to write. fileGood_ ties the two halves together: read and write set it, and
 * write consults it to decide whether the file on disk may become the backup.
 */
#include "engine/platform/Settings.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

using Entries = std::map<std::string, Settings::Entry>;

// Names a value that parse has refused; bools and fitting integers were accepted before this call,
// so they have no branch here.
const char* kindOf(const Value& v) {
    if (v.isNull()) return "null";
    if (v.isNumber()) return "number out of the integer range";
    if (v.isString()) return "text";
    if (v.isArray()) return "list";
    return "object";
}

// std::get<int> throws if the entry is neither alternative, so a third type in Entry needs a
// branch here and in parse.
std::string encode(const Entries& entries) {
    Value out = Value::object();
    for (const auto& [key, entry] : entries) {
        if (const bool* b = std::get_if<bool>(&entry)) {
            out.set(key, *b);
        } else {
            out.set(key, std::get<int>(entry));
        }
    }
    return out.dump();
}

}  // namespace

// One unacceptable value rejects the whole store, so read turns to the backup instead of running
// on half the keys.
std::optional<Entries> Settings::parse(std::string_view bytes, std::string* why) {
    std::string ignored;
    std::string& problem = why ? *why : ignored;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // an editor's byte-order mark
    std::string text(bytes);
    if (text.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    if (text.find('\0') != std::string::npos) {
        problem = "the file holds NUL bytes";
        return std::nullopt;
    }
    std::string error;
    std::optional<Value> parsed = Value::parse(text, &error);
    if (!parsed) {
        problem = "not JSON: " + error;
        return std::nullopt;
    }
    if (!parsed->isObject()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Entries entries;
    for (const auto& [key, v] : parsed->asObject()) {
        // The range test comes before the cast because converting a double that does not fit an
        // int is undefined. 3.0 is accepted as 3; 1.5 fails as trunc gives 1; 2147483648 is whole
        // but above the maximum.
        double d = v.asNumber(0.5);
        bool isInt = v.isNumber() && std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
                     d <= std::numeric_limits<int>::max();
        if (v.isBool()) {
            entries[key] = v.asBool();
        } else if (isInt) {
            entries[key] = static_cast<int>(d);
        } else {
            problem = "key \"" + key + "\" holds a " + kindOf(v) + ", not a bool or an integer";
            return std::nullopt;
        }
    }
    return entries;
}

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

std::string Settings::filePath() const {
    return FileSystem::instance().getWritableDir() + "settings.json";
}

void Settings::load() {
    read();
}

// loaded_ covers the first use, when a still empty directory would equal the initial loadedFrom_.
void Settings::ensureLoaded() const {
    if (!loaded_ || loadedFrom_ != FileSystem::instance().getWritableDir()) read();
}

// The state is reset before any early return, so a failed load still counts as loaded and the
// getters do not go back to the disk on each call.
void Settings::read() const {
    FileSystem& files = FileSystem::instance();
    values_.clear();
    loaded_ = true;
    loadedFrom_ = files.getWritableDir();
    fileGood_ = false;
    recovered_ = false;
    assert(!loadedFrom_.empty() && "Settings used before FileSystem::setWritableDir; the host sets it first");
    if (loadedFrom_.empty()) return;

    const std::string path = filePath();
    const std::string backup = path + ".bak";
    // Anything in the file's place that is not a readable store of ours (a folder, an unreadable or
    // damaged file) is set aside, so that the good copy can be put back in its place.
    bool present = files.present(path);
    std::optional<std::string> text = files.readFile(path);
    std::string problem = text ? "" : "it cannot be read";
    if (text) {
        if (auto entries = parse(*text, &problem)) {
            values_ = std::move(*entries);
            fileGood_ = true;
            return;
        }
    }
    // A file that is merely missing skips this, so recovered_ stays false even when the backup
    // then supplies the values.
    if (present) {
        recovered_ = true;
        log("Settings: %s is damaged (%s); kept as settings.json.damaged, reading settings.json.bak",
            path.c_str(), problem.c_str());
        files.setAside(path, path + ".damaged");
    }
    std::optional<std::string> kept = files.readFile(backup);
    if (!kept) {
        if (present) log("Settings: %s is missing too; starting with empty settings", backup.c_str());
        return;  // no file at all is a first start
    }
    auto entries = parse(*kept, &problem);
    if (!entries) {
        log("Settings: %s is damaged too (%s); starting with empty settings", backup.c_str(),
            problem.c_str());
        return;
    }
    if (!present) log("Settings: %s is missing; restored from settings.json.bak", path.c_str());
    values_ = std::move(*entries);
    // Put the good copy back in place, so that the next change has a good file to keep.
    fileGood_ = files.writeAtomic(path, encode(values_));
}

const std::map<std::string, Settings::Entry>& Settings::all() const {
    ensureLoaded();
    return values_;
}

// get_if gives null for the other type, so a key holding the integer 1 reads false here.
bool Settings::getBool(const std::string& key) const {
    ensureLoaded();
    auto found = values_.find(key);
    const bool* b = found == values_.end() ? nullptr : std::get_if<bool>(&found->second);
    return b && *b;
}

int Settings::getInt(const std::string& key) const {
    ensureLoaded();
    auto found = values_.find(key);
    const int* i = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return i ? *i : 0;
}

bool Settings::has(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) != 0;
}

void Settings::setBool(const std::string& key, bool value) {
    setEntry(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    setEntry(key, value);
}

// The result of set is dropped; a caller that must know whether the write succeeded calls set
// directly.
void Settings::setEntry(const std::string& key, Entry value) {
    set({{key, value}});
}

// Entries compare by type as well as value: with a=1 and b=2 stored, passing a=1 and b=3 changes b
// and writes once, while passing a=true replaces the integer and writes too.
bool Settings::set(const std::map<std::string, Entry>& changes) {
    ensureLoaded();
    bool changed = false;
    for (const auto& [key, value] : changes) {
        auto found = values_.find(key);
        if (found != values_.end() && found->second == value) continue;
        values_[key] = value;
        changed = true;
    }
    return !changed || write();
}

// On a first start fileGood_ is false, so the first write keeps no backup; the second keeps the
// file the first one wrote.
bool Settings::write() {
    if (loadedFrom_.empty()) return true;  // no writable directory: the values live in memory only
    const std::string path = filePath();
    // A file we could not read must never become the last good copy. A failed write leaves the file
    // that was there (or, past the rename, the new one): the flag stands.
    if (!FileSystem::instance().replaceKeeping(path, encode(values_), path + ".bak", fileGood_)) return false;
    fileGood_ = true;
    return true;
}

}  // namespace engine
