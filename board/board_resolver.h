// Plays moves on a board model instantly: swap, clears, specials, settling,
// refill and cascades until the board rests, then the guards' turn and the
// dead-board check, reporting everything through BoardEvents. The bot, the
// level tools, the benchmarks and the tests play the game through it.
#pragma once

#include "board/game_map.h"
#include "board/level_delegate.h"

// A stand-in level controller for instant play: pending points go straight
// into the map's score and moves come off the map's counter.
class InstantLevel : public LevelDelegate {
public:
    explicit InstantLevel(GameMap* map) : mMap(map) {}
    void delLine(int n) override;
    void setAddScore(int points) override { mPending = points; }
    int getAddScore() const override { return mPending; }
    void addScoreAni(bool fromBooster) override;
    void runFail(bool showDialog) override;
    bool getIsVexaTime() const override { return mVexaTime; }
    void setIsVexaTime(bool on) { mVexaTime = on; }
    bool getFailed() const { return mFailed; }

private:
    GameMap* mMap;
    int mPending = 0;
    bool mVexaTime = false;
    bool mFailed = false;
};

struct MoveResult {
    bool valid = false;
    SwapKind kind = SwapKind::None;
    int combo = 0;        // scans of the cascade that cleared something
    int scoreGained = 0;  // score after the move minus before
    bool shuffled = false;
    bool dead = false;  // the board had no move and twenty shuffles gave none
};

class BoardResolver {
public:
    // Plays on `map` (retained); null events or level use the plain ones.
    explicit BoardResolver(GameMap* map, BoardEvents* events = nullptr, LevelDelegate* level = nullptr);
    ~BoardResolver();
    BoardResolver(const BoardResolver&) = delete;
    BoardResolver& operator=(const BoardResolver&) = delete;

    // Play begins: a board with no move is shuffled. False when it stays dead.
    bool startPlay();
    // An invalid move changes nothing and spends nothing.
    MoveResult play(const BoardMove& move);

    // The level's end tests as the level controller makes them.
    bool isGameWin() const;
    bool isGameFail() const;
    bool isDead() const { return mDead; }
    // The end-of-level bonus of a won level: specials go off, then the moves
    // left become line birds that go off in turn.
    void playEndBonus();
    // 0 to 3 by the score thresholds.
    int stars() const;

    GameMap* map() const { return mMap.get(); }
    CascadeState& state() { return mState; }

private:
    // Scans, settles and scans again until the board rests; answers the scans that cleared.
    int runCascade(ScanOutcome first);
    // Keeps the board playable at rest; false when it is dead.
    bool checkHintOrShuffle(MoveResult* result);

    vx::RefPtr<GameMap> mMap;
    InstantLevel mOwnLevel;
    LevelDelegate* mLevel;
    CascadeState mState;
    bool mDead = false;
};
