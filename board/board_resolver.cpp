/*
 * Drives a board model without animation: a move is checked, paid for and applied, then the map is
 * scanned again and again until it reports rest. The scan outcome steers the loop, while one
 * cascade state travels through every scan and clear and carries the guards' owed turn. Points and
 * moves reach the map through a level delegate, either the caller's or a built-in one. Once
 * shuffling fails the board is marked dead, and later moves and the end bonus do nothing.
 */
#include "board/board_resolver.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace {

// A cascade can only run as long as pieces keep clearing; this bound only
// stops a broken rule from hanging the caller.
constexpr int kMaxScans = 2000;
// At most this many moves become line birds at once in the end bonus.
constexpr int kBonusLights = 6;

}  // namespace

void InstantLevel::delLine(int n) {
    mMap->setLine(mMap->getLine() - n);
}

// Pending points are zeroed once banked, so a second call without a new setAddScore adds nothing.
void InstantLevel::addScoreAni(bool) {
    mMap->setCurScore(mMap->getCurScore() + mPending);
    mPending = 0;
}

void InstantLevel::runFail(bool) {
    mFailed = true;
}

// The map holds raw pointers to the events and the level. The fallback level is a member, so its
// address stays valid exactly as long as this resolver.
BoardResolver::BoardResolver(GameMap* map, BoardEvents* events, LevelDelegate* level)
    : mMap(map), mOwnLevel(map), mLevel(level ? level : &mOwnLevel) {
    if (mMap) {
        mMap->setBoardEvents(events);
        mMap->setLevelDelegate(mLevel);
    }
}

// Detaches from the map, which other holders may keep alive after the built-in level is gone.
BoardResolver::~BoardResolver() {
    if (mMap) {
        mMap->setBoardEvents(nullptr);
        mMap->setLevelDelegate(nullptr);
    }
}

bool BoardResolver::startPlay() {
    if (!mMap) return false;
    return checkHintOrShuffle(nullptr);
}

// Tests for a move first and shuffles only when there is neither a hinted move nor an enabled
// super. The shuffled flag is set before the attempt, so a dead result reports both shuffled and
// dead.
bool BoardResolver::checkHintOrShuffle(MoveResult* result) {
    if (mLevel->getIsVexaTime()) return true;
    if (!mMap->getHintMoveNodeArray().empty() || mMap->isHasEnabeldSuper()) return true;
    if (result) result->shuffled = true;
    if (!mMap->shuffle()) {
        mDead = true;
        mLevel->runFail(false);
        if (result) result->dead = true;
        return false;
    }
    // A line made by chance is cleared like any other.
    runCascade(mMap->checkAndCleanMap(mState, false));
    return true;
}

// Each outcome decides the next step, and the guards' turn is not counted. For example Cleared,
// Cleared, GuardTurn, Rest returns 2.
int BoardResolver::runCascade(ScanOutcome outcome) {
    int cleared = 0;
    for (int scan = 0; scan < kMaxScans; ++scan) {
        if (outcome == ScanOutcome::Cleared) {
            ++cleared;
            mMap->cleanNodeOverCB(mState);
            outcome = mMap->checkAndCleanMap(mState, false);
        } else if (outcome == ScanOutcome::GuardTurn) {
            mMap->runSpecialGuard();
            // The turn is marked as taken before the next scan, otherwise the state would still
            // say that one is owed.
            mState.guardTurn = false;
            outcome = mMap->checkAndCleanMap(mState, true);
        } else {
            return cleared;
        }
    }
    vx::log("board: cascade stopped after %d scans", kMaxScans);
    return cleared;
}

// Every rejection returns before a move is spent or a piece is touched, leaving valid false. The
// kind may already be filled in for a rejected swap.
MoveResult BoardResolver::play(const BoardMove& move) {
    MoveResult r;
    if (!mMap || mDead) return r;
    GameMap& m = *mMap;
    const int before = m.getCurScore();
    GameNode* a = m.getNode(move.a);
    GameNode* b = m.getNode(move.b);
    ScanOutcome first = ScanOutcome::Rest;
    switch (move.kind) {
        case BoardMove::Kind::Swap: {
            r.kind = m.getSwapKind(a, b);
            if (r.kind == SwapKind::None) return r;
            // Only a normal swap has to make a line; the other kinds go off by themselves.
            if (r.kind == SwapKind::Normal && !m.isSwapMakeLine(a, b)) return r;
            // A timed score level spends seconds, not moves.
            if (!(m.getMapType() == MapType::Score && m.getTime() > 0)) mLevel->delLine(1);
            if (r.kind == SwapKind::Normal) {
                // The flag has to be up before the scan below receives the state. Combinations and
                // tools do not raise it, so they give the guards no turn.
                if (!m.getSpecialGuardArray().empty()) mState.guardTurn = true;
                m.applySwap(r.kind, a, b);
                first = m.checkAndCleanMap(mState, false);
            } else {
                m.applySwap(r.kind, a, b);
                // A combination has already marked its clear by being applied, so it is committed
                // directly instead of scanning for lines first.
                first = m.commitClear(mState);
            }
            break;
        }
        case BoardMove::Kind::Hammer:
        case BoardMove::Kind::Nine:
            if (!a || a->getNodeType() == NodeType::Empty) return r;
            if (move.kind == BoardMove::Kind::Hammer)
                m.useDiamondItemHammer(a);
            else
                m.useDiamondItemNine(a);
            first = m.commitClear(mState);
            break;
        case BoardMove::Kind::Change:
            if (!m.useDiamondItemChange(a, b)) return r;
            first = m.checkAndCleanMap(mState, false);
            break;
        case BoardMove::Kind::Super:
            if (!m.useDiamondItemSuper(a)) return r;
            first = m.checkAndCleanMap(mState, false);
            break;
        case BoardMove::Kind::Refresh:
            m.shuffleByItem();
            first = m.checkAndCleanMap(mState, false);
            break;
    }
    r.valid = true;
    // Combo is fixed here, before a possible shuffle. Lines cleared by chance after that shuffle
    // raise scoreGained but not combo.
    r.combo = runCascade(first);
    checkHintOrShuffle(&r);
    r.scoreGained = m.getCurScore() - before;
    return r;
}

bool BoardResolver::isGameWin() const {
    if (!mMap) return false;
    if (mMap->getMapType() == MapType::Prop) return mMap->getCurPropCount() >= mMap->getPropCount();
    return mMap->checkIsWin();
}

bool BoardResolver::isGameFail() const {
    if (!mMap) return true;
    if (mDead) return true;
    // A score level fails only with time, moves and score all short: with no seconds but 2 moves
    // left it goes on.
    if (mMap->getMapType() == MapType::Score)
        return mMap->getTime() < 1 && mMap->getLine() < 1 && mMap->getCurScore() < mMap->getScore1();
    return mMap->getLine() < 1;
}

int BoardResolver::stars() const {
    int s = mMap ? mMap->getCurScore() : 0;
    // Tested from the highest threshold down, so with thresholds 100, 200 and 300 a score of 250
    // stops at 2.
    if (s >= mMap->getScore3()) return 3;
    if (s >= mMap->getScore2()) return 2;
    if (s >= mMap->getScore1()) return 1;
    return 0;
}

void BoardResolver::playEndBonus() {
    if (!mMap || mDead) return;
    GameMap& m = *mMap;
    // This switches only the built-in level; a level passed in by the caller answers getIsVexaTime
    // for itself.
    mOwnLevel.setIsVexaTime(true);
    m.setIsDoubleScore(true);
    auto explodeSpecials = [&]() {
        MapCoordinateList specials;
        for (const auto& n : m.getNodeArray())
            if ((n->isBird() && n->getEffectType() != NodeEffectType::None) ||
                n->getNodeType() == NodeType::SuperBird)
                specials.push_back(n->getMapPosition());
        // The cells were collected beforehand, so hits that change pieces cannot disturb the walk
        // over the node array.
        for (const auto& c : specials) m.hitCell(c);
        m.resetBoomMarks();
        if (specials.empty()) return false;
        runCascade(m.commitClear(mState));
        return true;
    };
    auto anySpecial = [&]() {
        for (const auto& n : m.getNodeArray())
            if ((n->isBird() && n->getEffectType() != NodeEffectType::None) || n->getNodeType() == NodeType::SuperBird)
                return true;
        return false;
    };
    // The order the animated board plays: the specials go off, then (on a
    // level with moves left) the lights land and their line birds go off, and
    // so on; a score level only sets off what is on the board.
    explodeSpecials();
    // Each round spends moves or takes specials off, so this ends.
    for (int round = 0; round < 4 * kMaxScans; ++round) {
        // Each cascade may leave new specials behind, so a score level repeats until a pass finds
        // none.
        if (m.getMapType() == MapType::Score) {
            if (!explodeSpecials()) break;
            continue;
        }
        if (m.getLine() < 1) {
            if (!anySpecial()) break;
            explodeSpecials();
            continue;
        }
        // With 14 moves left the rounds take 6, 6 and 2. The count is read from the map, so a
        // supplied level must lower it there in delLine.
        int count = std::min(kBonusLights, m.getLine());
        mLevel->delLine(count);
        // Every light's bird first, then each one's line, as the lights land.
        for (const auto& pick : m.pickBonusLightBirds(count))
            if (pick->isBird() && pick->getEffectType() == NodeEffectType::None)
                m.addLightBird(pick.get(), 1 + vx::randomBelow(2));
        explodeSpecials();
    }
    m.setIsDoubleScore(false);
    mOwnLevel.setIsVexaTime(false);
}
