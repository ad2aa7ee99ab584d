/*
 * Checks the queue that hands purchase messages to a delegate, one per frame and in the order they
 * were pushed. Recorder stores the frame number beside the pay type, so the spacing of deliveries
 * is tested as well as their order.
 */
#include "app_env.h"

namespace {

struct Recorder : GlobalMessageDelegate {
    std::vector<std::pair<uint64_t, int>> heard;  // frame, pay type
    void buySuccess(PayType p) override { heard.push_back({vx::Director::instance().getFrameCount(), p}); }
};

using GlobalScheduleTest = AppEnv;

TEST_F(GlobalScheduleTest, OneMessagePerFrameOldestFirst) {
    vx::RefPtr<GlobalSchedule> pump = GlobalSchedule::create();
    pump->start();
    Recorder r;
    pump->setDelegate(&r);
    // Held in a RefPtr so that its count can be read after delivery, when this pointer must be the
    // sole owner.
    vx::RefPtr<GlobalMessage> first = GlobalMessage::create(8);
    pump->pushMsg(first.get());
    pump->pushMsg(GlobalMessage::create(10));
    frames(1);
    ASSERT_EQ(r.heard.size(), 1u);
    EXPECT_EQ(r.heard[0].second, 8);
    frames(1);
    ASSERT_EQ(r.heard.size(), 2u);
    EXPECT_EQ(r.heard[1].second, 10);
    EXPECT_EQ(r.heard[1].first, r.heard[0].first + 1);
    EXPECT_EQ(pump->pendingCount(), 0u);
    EXPECT_EQ(first->refCount(), 1u);  // the queue let go of it
}

TEST_F(GlobalScheduleTest, MessagesWithoutADelegateAreDropped) {
    vx::RefPtr<GlobalSchedule> pump = GlobalSchedule::create();
    pump->start();
    pump->pushMsg(GlobalMessage::create(9));
    pump->pushMsg(nullptr);
    frames(1);
    EXPECT_EQ(pump->pendingCount(), 0u);
    // This delegate arrives after the message was consumed, so it must hear nothing.
    Recorder r;
    pump->setDelegate(&r);
    frames(2);
    EXPECT_TRUE(r.heard.empty());
}

}  // namespace
