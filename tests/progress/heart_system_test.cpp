/*
 * Drives the heart countdown in its two forms: live seconds passed in through tick, and time away
 * worked out from the clock when the system is created or resumed. Both forms write to the shared
 * player data, so the tests check the heart system and the saved values side by side. Ticks do not
 * move the test clock; a test that needs both in step sets the clock itself.
 */
#include "progress_env.h"

namespace {

// Small enough for the int that holds the last time, and equal to the clock value the fixture
// sets.
constexpr int64_t T0 = 1700000000;

class HeartsTest : public ProgressEnv {
  protected:
    HeartSystemUtil* hearts() { return HeartSystemUtil::getInstance(); }
    // Saved state as the game left it, then the heart system created at `now`.
    HeartSystemUtil* loadAt(int count, int lastTime, int heartTime, bool unlimited, int64_t now) {
        // The saved values and the clock have to be in place before the first call to hearts(),
        // because creating the system already applies the time away. An instance left from before
        // would ignore them.
        GameData* d = GameData::getInstance();
        d->setHeartsCount(count);
        d->setLastTime(lastTime);
        d->setHeartTime(heartTime);
        d->setHeartIsUnlimited(unlimited);
        vx::Clock::set(now);
        return hearts();
    }
    void seconds(int n) {
        for (int i = 0; i < n; ++i) hearts()->tick(1.0f);
    }
};

TEST_F(HeartsTest, StartingALevelCostsThreeAndStartsTheCountdown) {
    HeartSystemUtil* h = loadAt(15, -1, 600, false, T0);
    // Starting from 15, the cost of 3 leaves 12. Being below full starts a 600 s countdown and
    // stamps the last time with the clock.
    h->useHeart();
    EXPECT_EQ(h->getCurHearts(), 12);
    EXPECT_EQ(h->getCurTime(), 600);
    EXPECT_EQ(GameData::getInstance()->getLastTime(), T0);
    ASSERT_EQ(h->pendingRecords().size(), 1u);
    EXPECT_EQ(h->pendingRecords()[0], (HeartRecord{12, false, 3}));

    vx::Clock::set(T0 + 599);
    // 599 ticks leave 1 s; the next one adds a heart and, as 13 is still below 15, starts another
    // 600 s.
    seconds(599);
    EXPECT_EQ(h->getCurHearts(), 12);
    EXPECT_EQ(h->getCurTime(), 1);
    seconds(1);
    EXPECT_EQ(h->getCurHearts(), 13);
    EXPECT_EQ(h->getCurTime(), 600);
}

TEST_F(HeartsTest, OfflineCatchUp) {
    // With 100 s left, hearts fall due after 100, 700 and 1300 s. Being away 800 s thus earns two
    // and leaves 1400 - 800... that is, 1300 - 800 = 500 s. A clock set back by 50 s earns nothing
    // and lengthens the wait to 100 + 50 = 150 s.
    struct Row {
        const char* name;
        int count, lastTime, heartTime;
        bool unlimited;
        int64_t now;
        int hearts, curTime;
        bool stillUnlimited;
        // A saved last time of -1 means that no countdown runs. The saved heart time also becomes
        // -1 when the catch-up itself fills the hearts, but stays 600 when they were full already
        // or an unlimited period ended.
        int savedLast, savedHeartTime, earned;
    } rows[] = {
        {"two hearts earned", 12, T0, 100, false, T0 + 800, 14, 500, false, T0 + 800, 500, 2},
        {"full after 1300 s", 12, T0, 100, false, T0 + 1300, 15, 600, false, -1, -1, 3},
        {"exactly on a heart", 12, T0, 100, false, T0 + 700, 14, 600, false, T0 + 700, 600, 2},
        {"very long away", 3, T0, 100, false, T0 + 100000000, 15, 600, false, -1, -1, 12},
        {"clock set back", 12, T0, 100, false, T0 - 50, 12, 150, false, T0 - 50, 150, 0},
        {"already full", 18, -1, 600, false, T0 + 5000, 18, 600, false, -1, 600, 0},
        {"unlimited goes on", 15, T0, 3600, true, T0 + 1000, 15, 2600, true, T0 + 1000, 2600, 0},
        {"unlimited ended", 15, T0, 3600, true, T0 + 3600, 15, 600, false, -1, 600, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HeartSystemUtil::destroyInstance();
        GameData::destroyInstance();
        HeartSystemUtil* h = loadAt(r.count, r.lastTime, r.heartTime, r.unlimited, r.now);
        EXPECT_EQ(h->getCurHearts(), r.hearts);
        EXPECT_EQ(h->getCurTime(), r.curTime);
        EXPECT_EQ(h->getIsUnlimited(), r.stillUnlimited);
        GameData* d = GameData::getInstance();
        EXPECT_EQ(d->getLastTime(), r.savedLast);
        EXPECT_EQ(d->getHeartTime(), r.savedHeartTime);
        // The recomputed count is what the save holds, so it is not earned twice.
        EXPECT_EQ(d->getHeartsCount(), r.hearts);
        std::vector<HeartRecord> want;
        // The first member stays 12 even in the row that goes from 3 hearts to 15, so it is not a
        // heart count; the last member is the number earned.
        if (r.earned > 0) want.push_back({12, true, r.earned});
        EXPECT_EQ(h->takePendingRecords(), want);

        GameData::destroyInstance();
        // The test never saves by itself, so reading the file back shows that the catch-up was
        // written to disk.
        GameData::getInstance()->loadMapData();
        EXPECT_EQ(GameData::getInstance()->getHeartsCount(), r.hearts);
        EXPECT_EQ(GameData::getInstance()->getLastTime(), r.savedLast);
    }
}

TEST_F(HeartsTest, UnlimitedHearts) {
    HeartSystemUtil* h = loadAt(5, T0, 300, false, T0);
    h->useUnlimited(3600);
    EXPECT_EQ(h->getCurHearts(), 15);
    EXPECT_EQ(h->getCurTime(), 3600);
    EXPECT_TRUE(h->getIsUnlimited());
    h->useHeart();
    EXPECT_EQ(h->getCurHearts(), 15);
    // A second grant extends the running one, 3600 + 600 = 4200 s, where the first replaced the
    // ordinary countdown of 300 s.
    h->useUnlimited(600);
    EXPECT_EQ(h->getCurTime(), 4200);

    seconds(4199);
    EXPECT_TRUE(h->getIsUnlimited());
    seconds(1);
    EXPECT_FALSE(h->getIsUnlimited());
    EXPECT_EQ(h->getCurTime(), 600);
    EXPECT_EQ(h->getCurHearts(), 15);
    EXPECT_FALSE(GameData::getInstance()->getHeartIsUnlimited());
}

TEST_F(HeartsTest, GrantedHeartsAboveFullHoldTheCountdown) {
    HeartSystemUtil* h = loadAt(14, T0, 250, false, T0);
    // 14 + 2 = 16 passes the full mark of 15, which is allowed for granted hearts. The 250 s left
    // are dropped and the countdown rests at 600 until hearts are missing again.
    h->addHeart(2);
    EXPECT_EQ(h->getCurHearts(), 16);
    EXPECT_EQ(h->getCurTime(), 600);
    seconds(30);
    EXPECT_EQ(h->getCurHearts(), 16);
    EXPECT_EQ(h->getCurTime(), 600);
    EXPECT_EQ(GameData::getInstance()->getLastTime(), -1);
}

TEST_F(HeartsTest, AHeartEarnedInPlayIsNotEarnedAgainOnReload) {
    HeartSystemUtil* h = loadAt(12, T0, 2, false, T0);
    seconds(2);
    EXPECT_EQ(h->getCurHearts(), 13);
    EXPECT_EQ(GameData::getInstance()->getHeartTime(), 600);
    EXPECT_EQ(h->takePendingRecords(), (std::vector<HeartRecord>{{12, true, 1}}));
    // The clock still stands at T0, so resuming has no time away to count and must not award the
    // heart a second time.
    h->resume();
    EXPECT_EQ(h->getCurHearts(), 13);
    EXPECT_EQ(h->getCurTime(), 600);
}

TEST_F(HeartsTest, TickCountsWholeSecondsAndCooldowns) {
    auto& s = vx::Settings::instance();
    s.setInt("user_san_time", 2);
    s.setInt("user_free_heart_time", 5);
    HeartSystemUtil* h = loadAt(15, -1, 600, false, T0);
    // Two half-second ticks add up to one counted second, so the first changes nothing.
    h->tick(0.5f);
    EXPECT_EQ(s.getInt("user_san_time"), 2);
    h->tick(0.5f);
    EXPECT_EQ(s.getInt("user_san_time"), 1);
    EXPECT_EQ(s.getInt("user_free_heart_time"), 5);  // only counts while hearts are missing
    // Only 1 s was left, so three more seconds show that the cooldown stops at 0 instead of going
    // negative.
    seconds(3);
    EXPECT_EQ(s.getInt("user_san_time"), 0);

    h->useHeart();
    seconds(2);
    EXPECT_EQ(s.getInt("user_free_heart_time"), 3);
    EXPECT_EQ(h->getCurTime(), 598);
}

TEST_F(HeartsTest, PauseSavesAndResumeCountsTheTimeAway) {
    HeartSystemUtil* h = loadAt(15, -1, 600, false, T0);
    h->useHeart();
    h->useHeart();  // 9 hearts, 600 s
    seconds(100);
    // Moves the clock along with the 100 ticks; otherwise those seconds would be counted again as
    // time away.
    vx::Clock::set(T0 + 100);
    h->pause();
    vx::Clock::set(T0 + 100 + 1250);
    h->resume();
    EXPECT_EQ(h->getCurHearts(), 11);
    // With 500 s left at the pause, hearts fall due after 500 and 1100 s away. The third is due at
    // 1700, hence 1700 - 1250 = 450 s.
    EXPECT_EQ(h->getCurTime(), 500 - 1250 + 1200);
}

}  // namespace
