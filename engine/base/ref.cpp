/*
 * Ends object lifetimes: release() deletes at zero, and the one shared pool holds creators'
 * references until drained.
 */
#include "engine/base/ref.h"

#include <algorithm>
#include <cassert>

namespace vx {

Ref::~Ref() = default;

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep going until empty.
    while (!objects_.empty()) {
        // Releasing from a swapped-out batch keeps add(), called by a destructor, from growing the
        // vector being looped over.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

}  // namespace vx
