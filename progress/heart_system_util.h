// The player's hearts: refills one every 600 s while fewer than 15 are held,
// counts unlimited hearts down, catches up on time spent outside the game,
// and counts down two per-second cooldowns of the level map.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// A change of hearts waiting to be reported to the game server.
struct HeartRecord {
    int type = 12;  // the hearts item
    bool gained = true;
    int count = 0;
    bool operator==(const HeartRecord&) const = default;
};

class HeartSystemUtil : public vx::Node {
  public:
    static constexpr int kFullHearts = 15;
    static constexpr int kHeartSeconds = 600;
    static constexpr int kLevelCost = 3;

    // Created on first use: loads the saved state and starts the per-second tick.
    static HeartSystemUtil* getInstance();
    static void destroyInstance();
    static HeartSystemUtil* m_instance;

    bool init() override;
    ~HeartSystemUtil() override;

    virtual int getCurHearts() const { return curHearts_; }
    virtual void setCurHearts(int v) { curHearts_ = v; }
    virtual int getCurTime() const { return curTime_; }
    virtual void setCurTime(int v) { curTime_ = v; }
    virtual bool getIsUnlimited() const { return isUnlimited_; }
    virtual void setIsUnlimited(bool v) { isUnlimited_ = v; }

    void useHeart();
    void addHeart(int n);
    void useUnlimited(int seconds);
    void pause();
    void resume();
    void saveTime();
    void loadTime();

    // Frame time in; one tick per whole second gathered.
    void tick(float dt);
    // The work of one second.
    void secondTick();

    // Records for the server, oldest first; taking them empties the list.
    std::vector<HeartRecord> takePendingRecords();
    const std::vector<HeartRecord>& pendingRecords() const { return records_; }

  private:
    void queueRecord(bool gained, int count) { records_.push_back({12, gained, count}); }

    int curHearts_ = 0;
    int curTime_ = 0;
    bool isUnlimited_ = false;
    float accumulator_ = 0;
    bool ticking_ = false;
    std::vector<HeartRecord> records_;
};
