/*
 * Keeps the heart count, the countdown and the unlimited flag in memory and mirrors them into
 * GameData, which writes them to disk. loadTime builds the live state from the saved values and
 * the clock, and secondTick then advances it once a second. useHeart, addHeart and useUnlimited
 * end in saveTime, so count and timer are stored together. GameData must hold the loaded save
 * before the first getInstance, which reads it and saves at once.
 */
#include "progress/heart_system_util.h"

#include <climits>

#include "engine/base/clock.h"
#include "engine/runtime/director.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/settings.h"
#include "progress/game_data.h"

HeartSystemUtil* HeartSystemUtil::m_instance = nullptr;

namespace {
// Clock values are 64-bit while the save holds int, so values out of range stop at the int limits.
int clampToInt(int64_t v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Counts a settings cooldown down by one second.
void countDown(const char* key) {
    auto& s = vx::Settings::instance();
    int v = s.getInt(key, 0);
    if (v <= 0) return;
    s.setInt(key, v - 1);
    s.flush();
}
}  // namespace

HeartSystemUtil* HeartSystemUtil::getInstance() {
    if (!m_instance) {
        m_instance = new HeartSystemUtil();
        m_instance->init();
        m_instance->loadTime();
        // Never attached to a scene, so the tick goes straight to the scheduler.
        m_instance->ticking_ = true;
        vx::Director::instance().getScheduler().scheduleUpdate(m_instance, 0,
                                                               [](float dt) { m_instance->tick(dt); });
    }
    return m_instance;
}

void HeartSystemUtil::destroyInstance() {
    if (!m_instance) return;
    m_instance->release();
    m_instance = nullptr;
}

bool HeartSystemUtil::init() {
    if (!Node::init()) return false;
    curHearts_ = GameData::getInstance()->getHeartsCount();
    return true;
}

HeartSystemUtil::~HeartSystemUtil() {
    if (ticking_) vx::Director::instance().getScheduler().unscheduleUpdate(this);
}

// Takes the cost without checking the count, so callers check first. A running countdown is kept:
// going from 14 to 11 hearts with 200 s left still gives the next heart in 200 s.
void HeartSystemUtil::useHeart() {
    if (isUnlimited_) return;
    curHearts_ -= kLevelCost;
    if (curHearts_ < kFullHearts && curTime_ == 0) curTime_ = kHeartSeconds;
    saveTime();
    queueRecord(false, kLevelCost);
}

void HeartSystemUtil::addHeart(int n) {
    curHearts_ += n;
    // While unlimited, curTime_ holds the unlimited seconds left and must not be reset here.
    if (!isUnlimited_ && curHearts_ >= kFullHearts) curTime_ = kHeartSeconds;
    saveTime();
}

void HeartSystemUtil::useUnlimited(int seconds) {
    if (curHearts_ < kFullHearts) curHearts_ = kFullHearts;
    // A further grant adds to the time left: 100 s plus 1800 s gives 1900 s. Otherwise it replaces
    // the refill countdown.
    curTime_ = isUnlimited_ ? curTime_ + seconds : seconds;
    isUnlimited_ = true;
    saveTime();
}

void HeartSystemUtil::pause() {
    saveTime();
}

void HeartSystemUtil::resume() {
    loadTime();
}

void HeartSystemUtil::saveTime() {
    GameData* data = GameData::getInstance();
    bool counting = curHearts_ < kFullHearts || isUnlimited_;
    data->setHeartsCount(curHearts_);
    // -1 marks that no countdown runs; otherwise loadTime measures the time away from this
    // timestamp.
    data->setLastTime(counting ? clampToInt(vx::Clock::now()) : -1);
    data->setHeartTime(curTime_);
    data->setHeartIsUnlimited(isUnlimited_);
    data->saveMapData();
}

void HeartSystemUtil::loadTime() {
    GameData* data = GameData::getInstance();
    const int saved = data->getHeartsCount();
    const bool unlimited = data->getHeartIsUnlimited();
    const int64_t now = vx::Clock::now();
    if (saved >= kFullHearts && !unlimited) {
        curTime_ = kHeartSeconds;
        curHearts_ = saved;
        isUnlimited_ = false;
        data->setLastTime(-1);
        data->setHeartTime(kHeartSeconds);
    } else if (unlimited) {
        int64_t elapsed = now - data->getLastTime();
        int64_t t = data->getHeartTime();
        curHearts_ = saved;
        // With 500 s left and 200 s away, 300 s remain; from 500 s away on, the unlimited time is
        // over.
        if (elapsed < t) {
            curTime_ = clampToInt(t - elapsed);
            isUnlimited_ = true;
            data->setLastTime(clampToInt(now));
            data->setHeartTime(curTime_);
        } else {
            curTime_ = kHeartSeconds;
            isUnlimited_ = false;
            data->setLastTime(-1);
            data->setHeartTime(kHeartSeconds);
        }
    } else {
        int64_t elapsed = now - data->getLastTime();
        int64_t t = data->getHeartTime();
        // The first heart needed t more seconds, every further one 600. Past
        // the hearts still missing the count no longer matters.
        int earned = 0;
        const int missing = kFullHearts - saved;
        // With 10 hearts saved, t = 200 and 900 s away, the first heart leaves 700 s and the
        // second 100 s, so 12 hearts are held and the next is due in 500 s.
        while (earned < missing && elapsed >= t) {
            elapsed -= t;
            t = kHeartSeconds;
            ++earned;
        }
        isUnlimited_ = false;
        if (saved + earned < kFullHearts) {
            curHearts_ = saved + earned;
            curTime_ = clampToInt(t - elapsed);
            data->setLastTime(clampToInt(now));
            data->setHeartTime(curTime_);
        } else {
            curHearts_ = kFullHearts;
            curTime_ = kHeartSeconds;
            data->setLastTime(-1);
            data->setHeartTime(-1);
            earned = kFullHearts - saved;
        }
        if (earned > 0) queueRecord(true, earned);
    }
    // The recomputed hearts are saved with their timer, so a save read again
    // later does not count the same offline time twice.
    data->setHeartsCount(curHearts_);
    data->setHeartIsUnlimited(isUnlimited_);
    data->saveMapData();
}

void HeartSystemUtil::tick(float dt) {
    accumulator_ += dt;
    if (accumulator_ < 1.0f) return;
    // Runs at most one second per call and keeps the rest: a 2.5 s frame leaves 1.5 s for the next
    // frames.
    accumulator_ -= 1.0f;
    secondTick();
}

void HeartSystemUtil::secondTick() {
    countDown("user_san_time");
    if (curHearts_ < kFullHearts) countDown("user_free_heart_time");

    if (curHearts_ < kFullHearts || isUnlimited_) {
        int before = curTime_;
        curTime_ -= 1;
        // This tests the value before the decrement: at 1 the countdown has just reached 0, and a
        // loaded 0 also ends at once.
        if (before < 2) {
            if (isUnlimited_) {
                isUnlimited_ = false;
                curTime_ = kHeartSeconds;
                saveTime();
            } else {
                curHearts_ += 1;
                queueRecord(true, 1);
                // The next countdown starts before the save, so the saved
                // timer never reads 0 and a reload cannot grant this heart again.
                curTime_ = kHeartSeconds;
                saveTime();
            }
        }
    }
    if (curHearts_ >= kFullHearts && !isUnlimited_) curTime_ = kHeartSeconds;
}

std::vector<HeartRecord> HeartSystemUtil::takePendingRecords() {
    std::vector<HeartRecord> out;
    out.swap(records_);
    return out;
}
