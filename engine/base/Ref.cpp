#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(references_ > 0 && "Ref::retain on an object already destroyed: keep a RefPtr instead of a raw pointer");
    ++references_;
}

void Ref::release() {
    assert(references_ > 0 && "Ref::release on an object already destroyed: a reference was dropped twice");
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    // Never destroyed: objects may still be autoreleased while static objects are torn down.
    static auto* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    // A destructor run by a release may autorelease more objects; they go in this drain too, after the rest.
    while (!objects_.empty()) {
        std::vector<Ref*> pending;
        pending.swap(objects_);
        for (Ref* object : pending) object->release();
    }
}

}  // namespace engine
