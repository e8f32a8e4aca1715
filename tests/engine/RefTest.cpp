// Reference counting and the autorelease pool: who holds an object, and exactly when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "~NAME" when destroyed; may autorelease a follower from its destructor.
class Tracked : public Ref {
public:
    Tracked(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    ~Tracked() override {
        journal_.push_back("~" + name_);
        if (follower_) follower_->autorelease();
    }
    bool init(bool ok) { return ok; }
    Tracked* follower_ = nullptr;

private:
    std::string name_;
    Journal& journal_;
};

// For createAndInit, which needs a default constructor.
class Made : public Ref {
public:
    static inline int destroyed = 0;
    ~Made() override { ++destroyed; }
    bool init(bool ok) { return ok; }
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { AutoreleasePool::current().drain(); }
    Journal journal_;
};

TEST_F(RefTest, AnObjectGoesWhenItsLastReferenceDoes) {
    auto* object = new Tracked("a", journal_);
    EXPECT_EQ(object->getReferenceCount(), 1);
    object->retain();
    object->release();
    EXPECT_TRUE(journal_.empty());
    object->release();
    EXPECT_EQ(journal_, (Journal{"~a"}));
}

TEST_F(RefTest, ThePoolReleasesInOrderOfAddingAndOnceForEachAdding) {
    auto* a = new Tracked("a", journal_);
    auto* b = new Tracked("b", journal_);
    auto* c = new Tracked("c", journal_);
    c->retain();
    c->autorelease();
    c->autorelease();  // two pending releases: both references go
    b->autorelease();
    a->autorelease();
    EXPECT_EQ(AutoreleasePool::current().size(), 4u);
    EXPECT_TRUE(journal_.empty());
    AutoreleasePool::current().drain();
    EXPECT_EQ(journal_, (Journal{"~c", "~b", "~a"}));
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

TEST_F(RefTest, ObjectsAutoreleasedByADestructorDuringTheDrainGoInTheSameDrain) {
    auto* first = new Tracked("first", journal_);
    first->follower_ = new Tracked("follower", journal_);
    first->autorelease();
    (new Tracked("second", journal_))->autorelease();
    AutoreleasePool::current().drain();
    EXPECT_EQ(journal_, (Journal{"~first", "~second", "~follower"}));
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

TEST_F(RefTest, RefPtrHoldsWhatItPointsAt) {
    auto* object = new Tracked("a", journal_);
    {
        RefPtr<Tracked> held = RefPtr<Tracked>::adopt(object);  // takes over the creator's reference
        EXPECT_EQ(object->getReferenceCount(), 1);
        RefPtr<Tracked> copy = held;
        EXPECT_EQ(object->getReferenceCount(), 2);
        RefPtr<Tracked> moved = std::move(copy);
        EXPECT_EQ(object->getReferenceCount(), 2);
        EXPECT_FALSE(copy);
        held = RefPtr<Tracked>(new Tracked("b", journal_));  // b: one from new, one from the handle
        EXPECT_EQ(object->getReferenceCount(), 1);
        held->release();  // leaves b to the handle alone
    }
    // Handles let go in reverse order of declaring: `moved` (a) before `held` (b).
    EXPECT_EQ(journal_, (Journal{"~a", "~b"}));
}

TEST_F(RefTest, CreateAndInitAutoreleasesOrDestroysAFailure) {
    Made::destroyed = 0;
    EXPECT_EQ(createAndInit<Made>(false), nullptr);
    EXPECT_EQ(Made::destroyed, 1);
    Made* made = createAndInit<Made>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getReferenceCount(), 1);
    EXPECT_EQ(AutoreleasePool::current().size(), 1u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(Made::destroyed, 2);
}

TEST_F(RefTest, AParentHoldsItsChildrenUntilTheyAreRemoved) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_EQ(child->getReferenceCount(), 2);  // the pool and the parent
    AutoreleasePool::current().drain();
    EXPECT_EQ(child->getReferenceCount(), 1);
    RefPtr<Node> watch(child);
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1);  // the watcher alone
    EXPECT_EQ(child->getParent(), nullptr);
}

}  // namespace
