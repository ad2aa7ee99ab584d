/*
 * Runs particle systems from one effect list in simulated time and judges them by their particle
 * count and by where their quads are drawn. The fixture starts an empty scene, the tests add an
 * emitter, and the driver advances the clock. Since nothing else is in the scene, the quads in the
 * draw list all belong to the emitter under test.
 */
#include <gtest/gtest.h>

#include "engine/platform/headless/driver.h"
#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "support/paths.h"

using namespace vx;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::instance().setSearchPaths({vt::fixture("engine")});
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        driver.frames(1);
    }
    void TearDown() override { Director::instance().reset(); }
    std::vector<Vec2> quadOrigins() {
        DrawList list;
        Director::instance().render(list);
        std::vector<Vec2> out;
        // Maps the quad's local corner (0, 0) through its transform, giving one comparable point
        // per particle.
        for (auto& c : list.commands()) out.push_back(c.quad.transform.apply({0, 0}));
        return out;
    }
    Scene* scene = nullptr;
    HeadlessDriver driver;
};

TEST_F(ParticleTest, ReadsTheListEmitsAtItsRateAndStopsAfterItsDuration) {
    ParticleSystem* p = ParticleSystem::create("bubbles.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->config().additive);
    EXPECT_EQ(p->config().maxParticles, 20);
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    driver.seconds(0.25);  // 40 per second
    EXPECT_NEAR(double(p->getParticleCount()), 10, 1);
    // By now 0.75 s × 40 would be 30 particles, so the limit of 20 is what holds the count.
    driver.seconds(0.5);
    EXPECT_EQ(p->getParticleCount(), 20u);  // capped
    driver.seconds(0.6);
    EXPECT_FALSE(p->isActive());
    // Emission has ended, but the emitter stays until its last particles have lived out their
    // time.
    driver.seconds(0.6);
    EXPECT_EQ(p->getParent(), nullptr);  // all gone, removed itself
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
}

TEST_F(ParticleTest, GroupedParticlesFollowTheEmitterFreeOnesStayBehind) {
    for (auto type : {ParticleSystem::PositionType::Grouped, ParticleSystem::PositionType::Free}) {
        ParticleSystem* p = ParticleSystem::create("bubbles.plist");
        p->setPositionType(type);
        scene->addChild(p);
        driver.seconds(0.1);
        auto before = quadOrigins();
        p->setPosition(100, 0);
        // No time passes between the two renders, so a shift can come from setPosition alone.
        auto after = quadOrigins();
        ASSERT_EQ(before.size(), after.size());
        ASSERT_FALSE(before.empty());
        float moved = after[0].x - before[0].x;
        EXPECT_NEAR(moved, type == ParticleSystem::PositionType::Grouped ? 100 : 0, 1e-3);
        // Otherwise the first emitter's quads would mix with those of the next pass.
        p->removeFromParent();
    }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffectAndLeavesTheGameSequenceAlone) {
    auto run = [&]() {
        ParticleSystem* p = ParticleSystem::create("bubbles.plist");
        p->setSeed(7);
        scene->addChild(p);
        driver.seconds(0.3);
        auto o = quadOrigins();
        p->removeFromParent();
        return o;
    };
    // Takes the first number after seeding, then seeds again. If the effect drew from this
    // generator, the later lrand48() would return a different number.
    srand48(99);
    long expected = lrand48();
    srand48(99);
    auto a = run();
    EXPECT_EQ(lrand48(), expected);
    auto b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
}

}  // namespace
