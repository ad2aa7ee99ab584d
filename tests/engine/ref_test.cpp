/*
 * Counts destructor calls to show when a reference-counted object dies: on a pool drain, or when
 * the last RefPtr lets go.
 */
#include <gtest/gtest.h>

#include "engine/base/ref.h"

namespace {

// The counter belongs to the test and must outlive the probe, whose destructor writes to it.
struct Probe : vx::Ref {
    explicit Probe(int* d) : deaths(d) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Ownership, AutoreleasedObjectLivesUntilPoolDrains) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    p->autorelease();
    EXPECT_EQ(deaths, 0);
    vx::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(Ownership, RetainingPointerKeepsObjectAcrossDrain) {
    int deaths = 0;
    vx::RefPtr<Probe> keep;
    {
        auto* p = new Probe(&deaths);
        p->autorelease();
        keep = p;
        // One reference is the pool's, the other is keep's; the drain takes the first away.
        EXPECT_EQ(p->refCount(), 2u);
    }
    vx::AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(keep->refCount(), 1u);
    vx::RefPtr<Probe> copy = keep;
    EXPECT_EQ(keep->refCount(), 2u);
    keep = nullptr;
    EXPECT_EQ(deaths, 0);
    copy.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Ownership, MoveDoesNotChangeCount) {
    int deaths = 0;
    vx::RefPtr<Probe> a(new Probe(&deaths));
    // new starts the count at 1 and the RefPtr makes it 2, so the creator's share is given back.
    a->release();  // RefPtr now holds the only reference
    vx::RefPtr<Probe> b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b->refCount(), 1u);
    // Moving onto itself must not drop the only reference.
    b = std::move(b);
    EXPECT_EQ(deaths, 0);
    b.reset();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
