// Clearing: scoring a piece, clearing a match group (and the special bird it
// leaves), one scan of the board with the combo counter and the pending
// clears, prop exits, and the copy of a map used to try a move.
#include <algorithm>

#include "board/game_map.h"
#include "engine/base/log.h"

// Both pointers start at these shared defaults and return to them on null, so events() and level()
// can be dereferenced without a test.
BoardEvents GameMap::sNoEvents;
LevelDelegate GameMap::sNoLevel;

namespace {

// Points for making a special bird, by what it becomes.
int madeSpecialPoints(NodeEffectType e) {
    switch (e) {
        case NodeEffectType::Row:
        case NodeEffectType::Col:
            return 100;
        case NodeEffectType::Nine:
            return 150;
        case NodeEffectType::Super:
            return 300;
        // clearGroup does not get here, because each group type that can have a centre also picks
        // an effect. A 0 would make scorePiece fall back to the piece's own points.
        default:
            return 0;
    }
}

// A nine bird's blasts and its second go want longer than a plain clear.
constexpr float kClearDelay = 0.48f;
constexpr float kNineClearDelay = 0.72f;

}  // namespace

void GameMap::setBoardEvents(BoardEvents* events) {
    mEvents = events ? events : &sNoEvents;
}

void GameMap::setLevelDelegate(LevelDelegate* level) {
    mLevel = level ? level : &sNoLevel;
}

int GameMap::scorePiece(GameNode* piece, int points) {
    if (!piece) return 0;
    const bool sludge = getTile(piece->getMapPosition()) == TilesType::Sludge1;
    int p = points;
    // Own points take the sludge bonus before the rate, then doubling. A CoScore of 30 on Sludge1
    // at rate 1.5 gives 80, then 120, then 240 when doubled. The fraction is cut off before
    // doubling. Fixed points get only the bonus, so 100 becomes 150.
    if (points == 0) {
        piece->countScore();
        p = piece->getCoScore() + (sludge ? 50 : 0);
        if (piece->isCanRateScore()) {
            p = static_cast<int>(static_cast<float>(p) * piece->getScoreRate());
            if (mIsDoubleScore) p *= 2;
        }
        // Both values go back to their neutral state so that the piece's next count does not
        // inherit them.
        piece->setCoScore(0);
        piece->setScoreRate(1.0f);
    } else if (sludge) {
        p += 50;
    }
    if (p == 0) return 0;
    level().setAddScore(level().getAddScore() + p);
    events().scoreAdded(p, piece->getMapPosition());
    return p;
}

void GameMap::removePiece(GameNode* piece, ClearType how, bool byBlast) {
    // A piece already emptied is skipped, so one reached twice in a clear scores once.
    if (!piece || piece->getNodeType() == NodeType::Empty) return;
    const MapCoordinate c = piece->getMapPosition();
    // Scoring comes first because the sludge bonus reads the floor, which is changed below. The
    // cleared event likewise goes out before clearNode, while the piece still shows what it was.
    scorePiece(piece, 0);
    if (!byBlast) hitNeighboursOfClear(c);
    TilesType before = getTile(c);
    if (byBlast)
        boomTilesNode(c);
    else
        clearTilesNode(c);
    if (getTile(c) != before) events().tileHit(c, before, getTile(c));
    events().nodeCleared(piece, c, how, piece->getEffectType());
    clearNode(c);
    piece->setCoverType(CoverType::None);
    piece->setIsZhaDan(false);
    piece->setIsClearCenter(false);
    piece->setBoomMeNodeType(NodeType::Empty);
}

void GameMap::clearGroup(const GameNodeList& group, ClearType type) {
    GameNode* centre = nullptr;
    NodeEffectType made = NodeEffectType::None;
    if (type == ClearType::Four || type == ClearType::Five || type == ClearType::Cross) {
        centre = getCenterNode(group);
        // Ice keeps its bird from taking a special.
        if (centre && centre->isIce()) centre = nullptr;
        if (type == ClearType::Five) {
            made = NodeEffectType::Super;
        } else if (type == ClearType::Cross) {
            made = NodeEffectType::Nine;
        } else {
            // A vertical line of four gives a row bird, a horizontal one a column bird.
            bool vertical = std::all_of(group.begin(), group.end(), [&](const auto& n) {
                return n->getMapPosition().x == group.front()->getMapPosition().x;
            });
            made = vertical ? NodeEffectType::Row : NodeEffectType::Col;
        }
    }
    if (centre) {
        // The centre stays; blasts of the group's own specials pass it by.
        centre->setIsBoom(true);
        mBoomed.push_back(centre);
    }
    // The copy holds its own reference to each piece, so the loop stays valid whatever the blasts
    // do to the board.
    const GameNodeList members = group;
    for (const auto& m : members) {
        GameNode* p = m.get();
        // A special fired earlier in this loop may already have reached or emptied later members;
        // they must not be taken twice.
        if (p == centre || p->getIsBoom() || p->getNodeType() == NodeType::Empty) continue;
        // Ice is tested first, so a special bird under ice loses a layer instead of going off.
        if (p->isIce()) {
            hitIce(p, false);
        } else if (p->isBird() && p->getEffectType() != NodeEffectType::None) {
            fireSpecial(p);
        } else {
            removePiece(p, type, false);
        }
    }
    if (centre) {
        // The old special must go off before the new effect overwrites it. The centre does not
        // pass through removePiece, so its neighbours, points and floor are handled here, again
        // with the points before the floor.
        if (centre->getEffectType() != NodeEffectType::None) setOffSpecial(centre);
        hitNeighboursOfClear(centre->getMapPosition());
        scorePiece(centre, madeSpecialPoints(made));
        TilesType before = getTile(centre->getMapPosition());
        clearTilesNode(centre->getMapPosition());
        if (getTile(centre->getMapPosition()) != before)
            events().tileHit(centre->getMapPosition(), before, getTile(centre->getMapPosition()));
        // A super bird is a node type of its own, not an effect on a coloured bird, so this case
        // replaces the type and clears the effect.
        if (made == NodeEffectType::Super) {
            centre->setNodeType(NodeType::SuperBird);
            centre->setEffectType(NodeEffectType::None);
        } else {
            centre->setEffectType(made);
        }
        centre->setIsZhaDan(false);
        centre->setIsClearCenter(false);
        events().specialBirdMade(centre, made);
    }
    // The marks have to last until the centre's own blast is done. Left set, they would make a
    // later clearGroup pass these pieces by.
    resetBoomMarks();
}

void GameMap::resetBoomMarks() {
    // Only listed pieces are unmarked, so code that sets IsBoom must also add the piece to
    // mBoomed.
    for (const auto& n : mBoomed) n->setIsBoom(false);
    mBoomed.clear();
}

MapCoordinateList GameMap::propExits() const {
    if (!mHintVector.empty()) return mHintVector;
    MapCoordinateList bottom;
    for (int x = 0; x < mSize.width; ++x)
        if (isTileCanStand(getTile({x, 0}))) bottom.push_back({x, 0});
    return bottom;
}

bool GameMap::collectProps() {
    if (mMapType != MapType::Prop) return false;
    bool any = false;
    for (const auto& c : propExits()) {
        GameNode* n = getNode(c);
        // A prop still moving is left for a later scan.
        if (!n || !n->isProp() || n->getIsMoving()) continue;
        scorePiece(n, 0);
        events().propCollected(n, c);
        clearNode(c);
        ++mCurPropCount;
        any = true;
    }
    return any;
}

ScanOutcome GameMap::checkAndCleanMap(CascadeState& state, bool flag) {
    // Each scan starts from the plain delay; a cross group found below raises it.
    state.clearDelay = kClearDelay;
    bool any = fireArmedNines();
    // Every pass takes at least one piece or one layer, so this ends well
    // before the bound; the bound only guards against a broken rule.
    const int maxPasses = 4 * mSize.width * mSize.height + 16;
    for (int pass = 0; pass < maxPasses; ++pass) {
        if (collectProps()) {
            any = true;
            continue;
        }
        GameNodeList group;
        ClearType type = ClearType::None;
        // The search starts afresh on each pass, because the clear before it may have broken up or
        // used pieces of other groups.
        if (!findClearGroup(group, type)) break;
        if (type == ClearType::Cross) state.clearDelay = std::max(state.clearDelay, kNineClearDelay);
        clearGroup(group, type);
        any = true;
        if (pass == maxPasses - 1) vx::log("board: scan stopped after %d passes", maxPasses);
    }
    // These run after the matches, which mark the mus and charge the cannons next to them. Both
    // calls are made even when something was cleared already.
    if (clearAllMus()) any = true;
    if (fireAllCannon()) any = true;

    if (any) return commitClear(state);
    // Reached only when nothing went, so the cascade is over. If two scans cleared and this one
    // did not, the combo reported is 2.
    if (!level().getIsVexaTime() && state.combo > 1) level().playLevelCount(state.combo);
    state.combo = 0;
    if (!flag && state.guardTurn && !level().getIsVexaTime()) {
        // The flag stays raised on this return; it is lowered here only when no moving guard is
        // left.
        if (!specialGuardArray.empty()) return ScanOutcome::GuardTurn;
        state.guardTurn = false;
    }
    if (level().getGuideType() == 3) {
        level().setGuideIndex(level().getGuideIndex() + 1);
        level().guideChangeOver();
    }
    return ScanOutcome::Rest;
}

ScanOutcome GameMap::commitClear(CascadeState& state) {
    // Counted before the event, so the first clear of a cascade reports combo 1. The delay is
    // whatever the last scan left in the state, also for clears made outside a scan.
    ++state.combo;
    level().addScoreAni(false);
    if (mMapType != MapType::Prop && mMapType != MapType::Boss) level().progressAni();
    CheckData* record = CheckData::create();
    record->setIsNeedFixMap(true);
    state.pending.push_back(record);
    events().scanCleared(state.combo, state.clearDelay);
    return ScanOutcome::Cleared;
}

float GameMap::cleanNodeOverCB(CascadeState& state) {
    // Takes off the oldest record that commitClear added. The board settles even when none is
    // waiting.
    if (!state.pending.empty()) state.pending.erase(state.pending.begin());
    return fixMap();
}

// The copy is autoreleased, so a caller that keeps it must take a reference. It relies on each
// cell holding a piece, if only an Empty one.
GameMap* GameMap::cloneForSimulation() const {
    auto* m = new GameMap();
    m->autorelease();
    m->mSize = mSize;
    m->mTileArray = mTileArray;
    m->mNodeArray.reserve(mNodeArray.size());
    for (const auto& n : mNodeArray) {
        GameNode* c = GameNode::create(n->getNodeType(), n->getMapPosition());
        c->setBoomMeNodeType(n->getBoomMeNodeType());
        c->setCoverType(n->getCoverType());
        c->setEffectType(n->getEffectType());
        c->setIsZhaDan(n->getIsZhaDan());
        c->setIsClearCenter(n->getIsClearCenter());
        c->setIsCannonActive(n->getIsCannonActive());
        c->setISMusClear(n->getISMusClear());
        m->mNodeArray.push_back(c);
        // The guard list must point at the new pieces, so guards are matched by object and their
        // copies listed, in cell order.
        for (const auto& g : specialGuardArray)
            if (g.get() == n.get()) m->specialGuardArray.push_back(c);
    }
    // Events, level and blast marks are left at their defaults, so a trial move neither reports to
    // the real listeners nor adds to the real score. A new GameMap value that the rules depend on
    // needs a line here too.
    m->mCurScore = mCurScore;
    m->mBigLevel = mBigLevel;
    m->mSmallLevel = mSmallLevel;
    m->mIsChallenge = mIsChallenge;
    m->mLine = mLine;
    m->mTime = mTime;
    m->mStartPosRow = mStartPosRow;
    m->mIsNeedScroll = mIsNeedScroll;
    m->mMapType = mMapType;
    m->mScore1 = mScore1;
    m->mScore2 = mScore2;
    m->mScore3 = mScore3;
    m->mTargetTypeArray = mTargetTypeArray;
    m->mTargetCountArray = mTargetCountArray;
    m->mCurTargetCountArray = mCurTargetCountArray;
    m->mBossHitTypeArray = mBossHitTypeArray;
    m->mPropCount = mPropCount;
    m->mPropType = mPropType;
    m->mpropAppear = mpropAppear;
    m->mCurPropCount = mCurPropCount;
    m->mBossHp = mBossHp;
    m->mCurBossHp = mCurBossHp;
    m->mBossHitMax = mBossHitMax;
    m->mBossHitMin = mBossHitMin;
    m->mCrossEnter = mCrossEnter;
    m->mCrossExit = mCrossExit;
    m->mRandNodeType = mRandNodeType;
    m->mHintVector = mHintVector;
    m->slideLeftFirst = slideLeftFirst;
    m->mIsDoubleScore = mIsDoubleScore;
    return m;
}
