// Ref: intrusive reference counting with an autorelease pool, the ownership model of every engine object.
// Needs: nothing.
//
// A new object starts with one reference, owned by whoever made it. `create...()` functions hand the
// object to the autorelease pool (`autorelease()`), which drops that reference when the frame ends; a
// holder that wants to keep the object retains it (a parent retains its children, a running action its
// node, a RefPtr what it points at). Destructors run the moment the last reference goes, so the order of
// teardown is deterministic and game code may rely on destructor side effects.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();                              // adds a reference
    void release();                             // drops a reference; deletes the object at zero
    Ref* autorelease();                         // the current pool drops one reference when drained
    int getReferenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    int references_ = 1;
};

// The pool of pending releases; the director drains it at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();          // the process-wide pool
    void add(Ref* object);                      // called by Ref::autorelease
    void drain();                               // releases all in order of adding, also what destructors add
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A retaining handle: retains what it points at, releases it when reset or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }                       // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}                      // NOLINT: upcast
    ~RefPtr() { if (p_) p_->release(); }

    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    // Takes over a reference the caller already owns (no extra retain).
    static RefPtr adopt(T* p) { RefPtr r; r.p_ = p; return r; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// The create() pattern: constructs T, runs init(args...), returns it autoreleased; null when init fails.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();  // the one reference: destroys it, and works with a protected destructor
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
