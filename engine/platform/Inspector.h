// Inspector: the registry through which the game adds its own fields to the headless runner's state dump
// and its own commands to the scenario-script language, without the engine knowing the game.
// Needs: Value, Node.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class Node;

class Inspector {
public:
    // A dump field: its value is computed each time a dump is taken. A later key replaces an earlier one.
    using Field = std::function<Value()>;
    static void addField(const std::string& key, Field field);
    static Value collectFields();                   // every field, in order of adding

    // A script command: gets the words after its name; returns "" on success or the reason it failed
    // (the runner then stops with exit code 2 and the line number).
    using Command = std::function<std::string(const std::vector<std::string>& args)>;
    static void addCommand(const std::string& name, const std::string& usage, Command command);
    static const Command* findCommand(const std::string& name);
    static std::vector<std::pair<std::string, std::string>> commandUsages();   // name, usage

    // The node whose named descendants the dump lists under "nodes" (default: the running scene).
    static void setNodesRoot(std::function<Node*()> provider);
    static Node* nodesRoot();

    static void clear();                            // tests
};

}  // namespace engine
