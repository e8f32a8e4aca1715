// ProbeNode: a node that writes what happens to it (enter, exit, destruction, updates) into a journal, so
// that a test can compare the order of events with a table.
// Needs: Node, Scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Writes "enter NAME", "exit NAME", "update NAME" and "~NAME" lines. The journal must outlive the probe:
// make it a fixture member when a probe stays in the scene until TearDown resets the director.
template <class Base>
class Probe : public Base {
public:
    static Probe* create(const std::string& name, Journal& journal) {
        auto* probe = new Probe();
        probe->init();
        probe->setName(name);
        probe->journal_ = &journal;
        probe->autorelease();
        return probe;
    }
    void onEnter() override {
        journal_->push_back("enter " + this->getName());
        Base::onEnter();
    }
    void onExit() override {
        journal_->push_back("exit " + this->getName());
        Base::onExit();
    }
    void update(float) override { journal_->push_back("update " + this->getName()); }
    ~Probe() override { journal_->push_back("~" + this->getName()); }

private:
    Probe() = default;
    Journal* journal_ = nullptr;
};

using ProbeNode = Probe<engine::Node>;
using ProbeScene = Probe<engine::Scene>;

}  // namespace testing_support
