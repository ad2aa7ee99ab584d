/*
 * Holds one board piece: its type, effect and cover, plus the animation objects attached to it.
 * The board code steers its rules by the questions answered here, which are worked out from those
 * three values on each call, so a changed type takes effect at once. Scores and picture names come
 * from the same values. The animation objects are owned through raw pointers, and each is released
 * through one shared helper that also resets its pointer.
 */
#include "board/game_node.h"

GameNode* GameNode::create(NodeType type, MapCoordinate position) {
    return vx::createAuto<GameNode>(type, position);
}

bool GameNode::init(NodeType type, MapCoordinate position) {
    mNodeType = type;
    mMapPosition = position;
    return true;
}

GameNode::~GameNode() {
    cleanAll();
    // cleanAll leaves the guard animation alone, so it needs its own call here.
    cleanAAGuard();
}

// Takes the pointer by reference so that the member itself becomes null. That makes a second call
// harmless, which matters because clearNode may already have cleaned the guard before the
// destructor does.
void GameNode::cleanObject(AAObject*& object) {
    if (!object) return;
    object->stopDefaultAction();
    // The root is asked for while the object still exists, and leaves the scene before the delete.
    if (vx::Node* root = object->getRootNode()) root->removeFromParent();
    delete object;
    object = nullptr;
}

void GameNode::cleanAABody() {
    cleanObject(mAaBody);
}
void GameNode::cleanAALight() {
    cleanObject(mAaLight);
}
void GameNode::cleanAARowArrow() {
    cleanObject(mAaRowArrow);
}
void GameNode::cleanAARowArrow2() {
    cleanObject(mAaRowArrow2);
}
void GameNode::cleanAAColArrow() {
    cleanObject(mAaColArrow);
}
void GameNode::cleanAAColArrow2() {
    cleanObject(mAaColArrow2);
}
void GameNode::cleanAABoomRowLight() {
    cleanObject(mAaBoomRowLight);
}
void GameNode::cleanAABoomColLight() {
    cleanObject(mAaBoomColLight);
}
void GameNode::cleanAABoomBird() {
    cleanObject(mAaBoomBird);
}
void GameNode::cleanAAAni() {
    cleanObject(mAaAni);
}
void GameNode::cleanAABoomBoomObject() {
    cleanObject(mAaBoomBoomObject);
}
void GameNode::cleanAABoomOverObject() {
    cleanObject(mAaBoomOverObject);
}
void GameNode::cleanAAGuard() {
    cleanObject(mAaGuardObject);
}
void GameNode::cleanAANineBack() {
    cleanObject(mAaNineBack);
}
void GameNode::cleanAANineBack2() {
    cleanObject(mAaNineBack2);
}
void GameNode::cleanAANineFront() {
    cleanObject(mAaNineFront);
}
void GameNode::cleanAACannon() {
    cleanObject(mAaCannon);
}

// Drops the animations of birds and their effects in one call. The guard's is not among them, so a
// caller who wants that gone must also call cleanAAGuard.
void GameNode::cleanAll() {
    cleanAABody();
    cleanAALight();
    cleanAARowArrow();
    cleanAARowArrow2();
    cleanAAColArrow();
    cleanAAColArrow2();
    cleanAABoomRowLight();
    cleanAABoomColLight();
    cleanAABoomBird();
    cleanAAAni();
    cleanAABoomBoomObject();
    cleanAABoomOverObject();
    cleanAANineBack();
    cleanAANineBack2();
    cleanAANineFront();
}

// Bird types take the numbers from 0 up to kBirdColourCount, so the type is also the colour. Cover
// and effect play no part: a frozen or special bird is still a bird.
bool GameNode::isBird() const {
    int t = static_cast<int>(mNodeType);
    return t >= 0 && t < kBirdColourCount;
}

bool GameNode::isProp() const {
    return mNodeType == NodeType::Shell || mNodeType == NodeType::Bullion || mNodeType == NodeType::Egypt;
}

bool GameNode::isCannon() const {
    return mNodeType == NodeType::CannonTop || mNodeType == NodeType::CannonBottom;
}

bool GameNode::isMus() const {
    return mNodeType == NodeType::Mus1 || mNodeType == NodeType::Mus2 || mNodeType == NodeType::Mus3;
}

// Asks about the cover, not the type, so it can be true together with isBird.
bool GameNode::isIce() const {
    return mCoverType == CoverType::Ice1 || mCoverType == CoverType::Ice2 || mCoverType == CoverType::Ice3;
}

bool GameNode::isGuard() const {
    return mNodeType == NodeType::Guard || mNodeType == NodeType::GuardFish ||
           mNodeType == NodeType::GuardHat;
}

// Looks at the type alone. A frozen bird can be touched, though isCanMove then refuses to swap it.
bool GameNode::isCanBeTouch() const {
    return isBird() || mNodeType == NodeType::SuperBird || isProp();
}

// Props and empty cells are the ones left out, unless ice covers them.
bool GameNode::getIsCanBoom() const {
    return isBird() || isMus() || isIce() || isGuard() || isCannon() || mNodeType == NodeType::SuperBird;
}

// Written as a list of what stays put, so a new fixed type must be added here or it becomes
// movable. What remains is birds without ice, the super bird and props.
bool GameNode::isCanMove() const {
    return !(isGuard() || isMus() || isIce() || isCannon() || mNodeType == NodeType::Empty);
}

// A special bird without ice and the super bird answer false here, although countScore has values
// for them.
bool GameNode::isCanRateScore() const {
    bool plainBird = isBird() && mEffectType == NodeEffectType::None;
    return plainBird || isMus() || isIce() || isGuard() || isProp();
}

// Specials get a minimum rather than a fixed score: a row bird at 40 rises to 100, one already at
// 240 keeps it. The other kinds are simply set. A type that fits no branch keeps its old score.
void GameNode::countScore() {
    if (isBird() && (mEffectType == NodeEffectType::Row || mEffectType == NodeEffectType::Col)) {
        if (mCoScore <= 99) mCoScore = 100;
    } else if (isBird() && mEffectType == NodeEffectType::Nine) {
        if (mCoScore <= 149) mCoScore = 150;
    } else if (mNodeType == NodeType::SuperBird) {
        if (mCoScore <= 299) mCoScore = 300;
    } else if (isBird() && mEffectType == NodeEffectType::None) {
        // Assigned outright, so a value left from an earlier use of the piece does not carry over.
        mCoScore = 20;
    } else if (isMus() || isIce()) {
        mCoScore = 50;
    } else if (isProp()) {
        mCoScore = 500;
    } else if (isGuard()) {
        mCoScore = 100;
    }
}

std::string GameNode::getNodeFileName() const {
    switch (mNodeType) {
        case NodeType::Bird0:
        case NodeType::Bird1:
        case NodeType::Bird2:
        case NodeType::Bird3:
        case NodeType::Bird4:
        case NodeType::Bird5:
        case NodeType::Bird6:
            // The picture is named after the colour number, so type number 3 gives 3.png.
            // Renumbering the birds would mean renaming the pictures.
            return std::to_string(static_cast<int>(mNodeType)) + ".png";
        case NodeType::SuperBird:
            return "SupermanEgg.png";
        case NodeType::Mus1:
            return "mus1.png";
        case NodeType::Mus2:
            return "mus2.png";
        case NodeType::Mus3:
            return "mus3.png";
        case NodeType::Guard:
            return "guard.png";
        case NodeType::Shell:
            return "Shell.png";
        case NodeType::Bullion:
            return "bullion.png";
        case NodeType::Egypt:
            return "Egypt.png";
        case NodeType::GuardFish:
            return "s2.png";
        case NodeType::GuardHat:
            return "s3.png";
        default:
            // Types without a picture here, Empty and the cannon halves among them, get this name
            // instead of an empty string.
            return "debug.png";
    }
}

// Ask isIce first: a piece without cover gets the debug picture, not an empty name.
std::string GameNode::getCoverNodeFileName() const {
    switch (mCoverType) {
        case CoverType::Ice1:
            return "Congelation1.png";
        case CoverType::Ice2:
            return "Congelation2.png";
        case CoverType::Ice3:
            return "Congelation3.png";
        default:
            return "debug.png";
    }
}
