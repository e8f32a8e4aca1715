/*
 * Keeps one process-wide table of named value sources, named commands and an optional root
 * provider, which other code fills and a reader queries. Registration stores the callables without
 * running them; fields are computed afresh at each collectFields call, while commands are handed
 * out as pointers for the caller to run. Nothing here locks, so registration and queries must not
 * overlap across threads.
 */
#include "engine/platform/Inspector.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct CommandEntry {
    std::string name;
    std::string usage;
    Inspector::Command command;
};

struct Registry {
    std::vector<std::pair<std::string, Inspector::Field>> fields;   // in order of adding
    std::deque<CommandEntry> commands;                              // a deque: findCommand's pointers stay valid
    std::function<Node*()> nodesRoot;
};

Registry& registry() {
    // Allocated once and never deleted, so code running during static destruction can still reach
    // it.
    static auto* instance = new Registry();
    return *instance;
}

}  // namespace

void Inspector::addField(const std::string& key, Field field) {
    auto& fields = registry().fields;
    auto it = std::find_if(fields.begin(), fields.end(), [&key](const auto& entry) { return entry.first == key; });
    if (it != fields.end()) {
        // Replacing in place keeps the key's original position in the order.
        it->second = std::move(field);
        return;
    }
    fields.emplace_back(key, std::move(field));
}

Value Inspector::collectFields() {
    Value all = Value::object();
    // A copy: a field's computation may register fields (a lazily created manager, say).
    const auto fields = registry().fields;
    for (const auto& [key, field] : fields) all.set(key, field ? field() : Value());
    return all;
}

void Inspector::addCommand(const std::string& name, const std::string& usage, Command command) {
    auto& commands = registry().commands;
    auto it = std::find_if(commands.begin(), commands.end(), [&name](const auto& c) { return c.name == name; });
    if (it != commands.end()) {
        it->usage = usage;
        it->command = std::move(command);
        return;
    }
    commands.push_back({name, usage, std::move(command)});
}

const Inspector::Command* Inspector::findCommand(const std::string& name) {
    for (const CommandEntry& entry : registry().commands) {
        // An entry with an empty function counts as not found. The pointer refers to the stored
        // command itself, so adding that name again changes what it runs, and it is valid only
        // until clear().
        if (entry.name == name) return entry.command ? &entry.command : nullptr;
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> Inspector::commandUsages() {
    std::vector<std::pair<std::string, std::string>> usages;
    for (const CommandEntry& entry : registry().commands) usages.emplace_back(entry.name, entry.usage);
    return usages;
}

void Inspector::setNodesRoot(std::function<Node*()> provider) { registry().nodesRoot = std::move(provider); }

Node* Inspector::nodesRoot() {
    // An installed provider decides alone: when it returns null, the running scene is not tried.
    if (registry().nodesRoot) return registry().nodesRoot();
    return Director::instance().getRunningScene();
}

void Inspector::clear() {
    Registry& r = registry();
    r.fields.clear();
    r.commands.clear();
    r.nodesRoot = nullptr;
}

}  // namespace engine
