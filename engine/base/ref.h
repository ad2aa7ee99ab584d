// Reference counting for everything the scene graph holds: an object starts
// with one reference owned by its creator; autorelease hands that reference to
// the pool, which gives it up at the end of the frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vx {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    // Drops one reference; deletes the object when none is left.
    void release();
    // Moves the caller's reference into the current autorelease pool.
    Ref* autorelease();
    unsigned refCount() const { return refs_; }

private:
    unsigned refs_ = 1;
};

// Objects waiting for the end of the frame to drop their creator's reference.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* obj) { objects_.push_back(obj); }
    // Releases everything added so far (also what is added while draining).
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* obj) const;

private:
    std::vector<Ref*> objects_;
};

// A member that keeps its object alive: retains on assignment, releases on
// reassignment and destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(p_, std::exchange(o.p_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(p_, p);
        if (old) old->release();
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* p) const { return p_ == p; }

private:
    T* p_ = nullptr;
};

// Two-phase construction used by every engine and game class:
//   static Foo* create(args) { return vx::createAuto<Foo>(args...); }
// where Foo has `bool init(args)`. Returns an autoreleased object or null.
template <class T, class... Args>
T* createAuto(Args&&... args) {
    T* obj = new T();
    if (obj->init(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    obj->release();
    return nullptr;
}

// The same with a named set-up: vx::createWith<Sprite>(&Sprite::initWithFile, name).
template <class T, class Init, class... Args>
T* createWith(Init init, Args&&... args) {
    T* obj = new T();
    if ((obj->*init)(std::forward<Args>(args)...)) {
        obj->autorelease();
        return obj;
    }
    obj->release();
    return nullptr;
}

}  // namespace vx
