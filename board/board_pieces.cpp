/*
 * Builds and updates what a board piece looks like: a body node with a picture, an ice cover and
 * the animations of its effect. Documents are parsed once into a table, and later calls make
 * animation objects from it, so loading has to come before bodies are created. The GameNode holds
 * the state: its body and a pointer for each running animation, which the init methods test so
 * that a repeated refresh does not start one twice. A missing picture or document leaves that part
 * out and the rest is still drawn.
 */
#include "board/board_pieces.h"
#include "progress/json_read.h"

#include "board/game_node.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/files.h"
#include "engine/runtime/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"

namespace {

constexpr int kAdditiveTag = 10;
constexpr const char* kGuardIdleKey = "guardIdle";

// The guards' idle replays draw from their own sequence, so that the look of
// the board never changes which birds fall in.
vx::Rand48& idleRandom() {
    static vx::Rand48 r;
    return r;
}

// The type's number is the file prefix, so a bird of type 3 uses "3_lr.json" or "3_ud.json".
std::string colourName(const GameNode* node) {
    return std::to_string(static_cast<int>(node->getNodeType()));
}

// Takes null because its callers pass on whatever playOnBody gave them. A tagged node that is not
// a sprite is left as it is.
void setAdditive(AAObject* object, int tag) {
    if (!object) return;
    if (auto* sprite = dynamic_cast<vx::Sprite*>(object->getNodeByTag(tag)))
        sprite->setBlendMode(vx::BlendMode::Additive);
}

// Gives the middle in the body's own space, for placing children: a 60 by 40 body gives (30, 20).
vx::Vec2 centreOf(const vx::Node* body) {
    const vx::Size& s = body->getContentSize();
    return {s.width / 2, s.height / 2};
}

}  // namespace

std::vector<std::string> BoardPieces::documentNames() {
    std::vector<std::string> names = {
        "getGold.json",
        "getBeiKe.json",
        "egypt.json",
        "birdclear.json",
        "arrow.json",
        "arrow2.json",
        "geiItem.json",
        "lightUp.json",
        "lightDown.json",
        "Center.json",
        "Ring.json",
        "Strip.json",
        "guard1.json",
        "guard2.json",
        "guard3.json",
        "guardOver1.json",
        "guardOver2.json",
        "guardOver3.json",
        "nineActiveBack.json",
        "nineActiveBack2.json",
        "nineActiveFront.json",
        "nineBoom.json",
        "superBirdActive1.json",
        "superBirdActive2.json",
        "superBirdActive3.json",
        "superBirdAll.json",
        "superBirdChange.json",
        "combine.json",
        "wood.json",
        "cannon.json",
        "hammer.json",
        "stone.json",
        "bossSoldier.json",
    };
    // For 3 this adds "3_ud.json", "3_lr.json", "3_Ani.json", "bird3up.json" and "bird3down.json";
    // 5 and 6 get no "down" document.
    for (int n = 0; n < 7; ++n) {
        std::string c = std::to_string(n);
        names.push_back(c + "_ud.json");
        names.push_back(c + "_lr.json");
        names.push_back(c + "_Ani.json");
        names.push_back("bird" + c + "up.json");
        if (n <= 4) names.push_back("bird" + c + "down.json");
    }
    for (int k = 1; k <= 3; ++k) names.push_back("Congelation" + std::to_string(k) + ".json");
    return names;
}

void BoardPieces::loadDocuments() {
    for (const std::string& name : documentNames()) {
        std::string text = vx::Files::instance().readText(name);
        // A missing or empty file is logged and skipped, so the game goes on and makeObject later
        // answers null for that name.
        if (text.empty()) {
            vx::log("board: animation \"%s\" is missing", name.c_str());
            continue;
        }
        Json::Value root;
        if (!JsonRead::parse(text, root) || !root.isArray()) {
            vx::log("board: animation \"%s\" does not parse", name.c_str());
            continue;
        }
        documents_[name] = std::move(root);
    }
}

// Returns an object that is neither attached nor started, or null when the document was not loaded
// or does not initialise. On success the caller has to keep the pointer, which the code here does
// by storing it in the GameNode.
AAObject* BoardPieces::makeObject(const std::string& name, AAObjectDelegate* delegate) const {
    auto it = documents_.find(name);
    if (it == documents_.end()) return nullptr;
    auto* object = new AAObject;
    if (!object->initWithRootAndSheetFileSoundFolderDelegate(it->second, "", delegate)) {
        delete object;
        return nullptr;
    }
    return object;
}

// A frame in the sprite cache wins over a loose file of the same name. Null when there is neither,
// so callers test the result.
vx::Node* BoardPieces::pictureNamed(const std::string& name) {
    if (vx::SpriteFrameCache::instance().hasFrame(name)) return vx::Sprite::createWithSpriteFrameName(name);
    if (vx::Files::instance().exists(name)) return vx::Sprite::create(name);
    return nullptr;
}

// A mus or a guard lies one level lower, so other pieces are drawn over it where they overlap.
int BoardPieces::bodyZOrder(const GameNode* node) {
    return node->isMus() || node->isGuard() ? 3 : 4;
}

void BoardPieces::addPicture(GameNode* node, vx::Node* body) {
    // The old picture goes first, so that one child at most carries this tag when the new one is
    // looked up.
    body->removeChildByTag(kPictureTag);
    if (node->isGuard()) {
        initAAGuard(node);
        return;
    }
    if (vx::Node* picture = pictureNamed(node->getNodeFileName())) {
        picture->setPosition(centreOf(body));
        // The name is what refreshBody later compares to see whether the picture still fits the
        // piece.
        picture->setName(node->getNodeFileName());
        body->addChild(picture, 1, kPictureTag);
    }
}

void BoardPieces::addCover(GameNode* node, vx::Node* body) {
    // The cover is rebuilt on each call, so a change of the cover's file name shows, and a piece
    // no longer under ice simply loses it.
    body->removeChildByTag(kCoverTag);
    if (!node->isIce()) return;
    vx::Node* cover = pictureNamed(node->getCoverNodeFileName());
    // The same picture is made twice: the second copy is laid over the first with additive
    // blending at opacity 115 of 255, about 45 percent, to brighten the ice.
    vx::Node* glow = pictureNamed(node->getCoverNodeFileName());
    if (!cover) return;
    // Both sprites hang from one holder, so a single removal by tag takes them off together.
    vx::Node* holder = vx::Node::create();
    holder->setContentSize(cover->getContentSize());
    holder->setAnchorPoint({0.5f, 0.5f});
    cover->setPosition(centreOf(holder));
    holder->addChild(cover);
    if (auto* sprite = dynamic_cast<vx::Sprite*>(glow)) {
        sprite->setOpacity(115);
        sprite->setBlendMode(vx::BlendMode::Additive);
        sprite->setPosition(centreOf(holder));
        holder->addChild(sprite);
    }
    holder->setPosition(centreOf(body));
    body->addChild(holder, 2, kCoverTag);
}

// Empty cells and cannons get no body; a cannon is drawn by addCannon on the level layer instead.
// With a null board the body is still built and stored in the node, but the caller has to attach
// it.
vx::Node* BoardPieces::createBody(GameNode* node, const vx::Vec2& position, vx::Node* board) {
    if (!node || node->getNodeType() == NodeType::Empty || node->isCannon()) return nullptr;
    vx::Node* body = vx::Node::create();
    body->setContentSize({kCellSize, kCellSize});
    body->setAnchorPoint({0.5f, 0.5f});
    body->setPosition(position);
    // This must come before the calls below: refreshBody and initAAGuard fetch the body from the
    // node and return at once when there is none.
    node->setBody(body);
    addPicture(node, body);
    addCover(node, body);
    refreshBody(node);
    if (board) board->addChild(body, bodyZOrder(node));
    return body;
}

// Brings a body in line with the piece's present state and can be called again at any time.
// Animations the effect does not call for are cleaned first, then those it needs are started if
// absent. A line bird that loses its effect drops its arrows and its own document, and its plain
// picture shows again.
void BoardPieces::refreshBody(GameNode* node) {
    vx::Node* body = node ? node->getBody() : nullptr;
    if (!body) return;
    // A guard's animation root sits under the picture tag without being given the file name, so
    // this comparison would not suit it.
    if (!node->isGuard()) {
        // The picture follows the piece's kind (a bird that became a super bird).
        vx::Node* picture = body->getChildByTag(kPictureTag);
        if (!picture || picture->getName() != node->getNodeFileName()) addPicture(node, body);
    }
    addCover(node, body);
    NodeEffectType effect = node->isBird() ? node->getEffectType() : NodeEffectType::None;
    if (effect != NodeEffectType::Row) node->cleanAARowArrow(), node->cleanAARowArrow2();
    if (effect != NodeEffectType::Col) node->cleanAAColArrow(), node->cleanAAColArrow2();
    if (effect != NodeEffectType::Nine) {
        node->cleanAANineBack(), node->cleanAANineBack2(), node->cleanAANineFront();
        // The ring is a plain child with no pointer in the node, so it has to be removed by its
        // tag.
        body->removeChildByTag(kNineSpaceTag);
    }
    if (effect == NodeEffectType::None) node->cleanAABody();
    switch (effect) {
        case NodeEffectType::Row:
            initAABody(node);
            initAARowArrow(node);
            break;
        case NodeEffectType::Col:
            initAABody(node);
            initAAColArrow(node);
            break;
        case NodeEffectType::Nine:
            initAANine(node);
            break;
        default:
            break;
    }
    // A line bird's own document draws the bird; the plain picture would double it.
    if (vx::Node* picture = body->getChildByTag(kPictureTag))
        picture->setVisible(node->getAaBody() == nullptr);
}

// Puts a document at the middle of the body, turned by the rotation, and starts its default
// action, with the piece as delegate. Null means there was no body or no such document. The caller
// stores the result in the node, which is how the next call knows it is already there.
AAObject* BoardPieces::playOnBody(GameNode* node, const std::string& doc, int z, float rotation) {
    vx::Node* body = node->getBody();
    if (!body) return nullptr;
    AAObject* object = makeObject(doc, node);
    if (!object) return nullptr;
    vx::Node* root = object->getRootNode();
    root->setPosition(centreOf(body));
    root->setRotation(rotation);
    body->addChild(root, z);
    object->runDefaultAction();
    return object;
}

void BoardPieces::initAABody(GameNode* node) {
    if (node->getAaBody() || !node->getBody()) return;
    const char* suffix = node->getEffectType() == NodeEffectType::Row ? "_lr.json" : "_ud.json";
    node->setAaBody(playOnBody(node, colourName(node) + suffix, 1, 0));
}

void BoardPieces::initAARowArrow(GameNode* node) {
    if (!node->getBody()) return;
    if (!node->getAaRowArrow()) {
        // The row arrows use the same documents as the column arrows, turned by 90 degrees, and at
        // z 0 lie behind the bird at 1.
        node->setAaRowArrow(playOnBody(node, "arrow.json", 0, 90));
        setAdditive(node->getAaRowArrow(), kAdditiveTag);
    }
    if (!node->getAaRowArrow2()) node->setAaRowArrow2(playOnBody(node, "arrow2.json", 0, 90));
}

void BoardPieces::initAAColArrow(GameNode* node) {
    if (!node->getBody()) return;
    if (!node->getAaColArrow()) {
        node->setAaColArrow(playOnBody(node, "arrow.json", 0, 0));
        setAdditive(node->getAaColArrow(), kAdditiveTag);
    }
    // Each arrow is tested on its own, so one that is absent can be made without restarting the
    // other.
    if (!node->getAaColArrow2()) node->setAaColArrow2(playOnBody(node, "arrow2.json", 0, 0));
}

void BoardPieces::initAANine(GameNode* node) {
    vx::Node* body = node->getBody();
    if (!body) return;
    if (!node->getAaNineBack()) node->setAaNineBack(playOnBody(node, "nineActiveBack.json", 0, 0));
    if (!node->getAaNineBack2()) {
        node->setAaNineBack2(playOnBody(node, "nineActiveBack2.json", 0, 0));
        if (AAObject* back2 = node->getAaNineBack2()) back2->getRootNode()->setVisible(false);
    }
    // A running flash or a ring already in place means this part is done. Without this test each
    // refreshBody would play the flash again.
    if (node->getAaNineFront() || body->getChildByTag(kNineSpaceTag)) return;
    // When the flash is over the bird keeps a faint ring instead; without the
    // flash it gets the ring at once.
    auto keepRing = [node](AAObject*) {
        // The body is asked for when the flash ends, not captured beforehand, because the piece
        // may have lost or changed it by then.
        vx::Node* b = node->getBody();
        // The front is cleaned before the body is tested, so the node lets go of it even when no
        // ring can be placed.
        node->cleanAANineFront();
        if (!b) return;
        if (vx::Node* ring = pictureNamed("VEXA_NineSpace7.png")) {
            ring->setPosition(centreOf(b));
            ring->setOpacity(127);
            b->addChild(ring, 2, kNineSpaceTag);
        }
    };
    AAObject* front = playOnBody(node, "nineActiveFront.json", 2, 0);
    node->setAaNineFront(front);
    if (front)
        front->finishHandler = keepRing;
    else
        keepRing(nullptr);
}

void BoardPieces::initAAGuard(GameNode* node) {
    vx::Node* body = node->getBody();
    if (!body || node->getAaGuardObject()) return;
    // A guard that is neither the fish nor the hat type falls to "guard1.json".
    const char* doc = node->getNodeType() == NodeType::GuardFish  ? "guard2.json"
                      : node->getNodeType() == NodeType::GuardHat ? "guard3.json"
                                                                  : "guard1.json";
    AAObject* guard = makeObject(doc, node);
    if (!guard) {
        // Without its animation a guard still shows its picture.
        if (vx::Node* picture = pictureNamed(node->getNodeFileName())) {
            picture->setPosition(centreOf(body));
            body->addChild(picture, 1, kPictureTag);
        }
        // No idle timer is started here, since there is no animation to replay.
        return;
    }
    node->setAaGuardObject(guard);
    vx::Node* root = guard->getRootNode();
    root->setPosition(centreOf(body));
    // Sharing the picture's tag makes the animation take the picture's place for code that looks
    // it up.
    body->addChild(root, 1, kPictureTag);
    scheduleGuardIdle(node, true);
}

// The timer lives on the body, so it goes with it; the piece outlives its body.
void BoardPieces::scheduleGuardIdle(GameNode* node, bool first) {
    vx::Node* body = node->getBody();
    if (!body) return;
    // The first wait is 30 to 89 seconds and later ones 30 to 209. A draw of 125 gives 35 seconds
    // the first time (125 % 60 = 5) and 155 afterwards.
    float wait = 30.0f + static_cast<float>(idleRandom().next() % (first ? 60 : 180));
    body->scheduleOnce(
        [node](float) {
            // The guard object is looked up on each firing, so one cleaned in the meantime is
            // skipped while the timer goes on. Scheduling again by hand, not with a fixed
            // interval, gives each replay a new random wait.
            if (AAObject* guard = node->getAaGuardObject()) guard->runDefaultAction();
            scheduleGuardIdle(node, false);
        },
        kGuardIdleKey, wait);
}

void BoardPieces::addCannon(GameNode* bottom, GameNode* top, const vx::Vec2& worldPosition,
                            vx::Node* levelLayer) {
    // A bottom piece that already has its cannon is left alone, so a repeated call adds no second
    // one.
    if (!bottom || bottom->getAaCannon() || !levelLayer) return;
    AAObject* cannon = makeObject("cannon.json", bottom);
    if (!cannon) return;
    bottom->setAaCannon(cannon);
    // Both halves point to one and the same object, so cleaning or replaying it through one half
    // concerns the other too. The type test keeps it off a piece that merely stands above.
    if (top && top->getNodeType() == NodeType::CannonTop) top->setAaCannon(cannon);
    // The cannon hangs from the level layer and not from a piece's body, so the world position is
    // converted into that layer's space.
    cannon->getRootNode()->setPosition(levelLayer->convertToNodeSpace(worldPosition));
    levelLayer->addChild(cannon->getRootNode(), 7);
    cannon->runDefaultAction();
}

// Replays the default actions of the effect's animations, both arrows in one call so that they
// start together. One that was never made is skipped; for a nine bird only the second back is
// replayed.
void BoardPieces::afterCrossAniPlay(GameNode* node) {
    switch (node->getEffectType()) {
        case NodeEffectType::Row:
            if (AAObject* a = node->getAaRowArrow()) a->runDefaultAction();
            if (AAObject* a = node->getAaRowArrow2()) a->runDefaultAction();
            break;
        case NodeEffectType::Col:
            if (AAObject* a = node->getAaColArrow()) a->runDefaultAction();
            if (AAObject* a = node->getAaColArrow2()) a->runDefaultAction();
            break;
        case NodeEffectType::Nine:
            if (AAObject* a = node->getAaNineBack2()) a->runDefaultAction();
            break;
        default:
            break;
    }
}

// Makes a stand-alone copy showing only the plain picture, without ice or effects. The piece keeps
// its own body, since the copy is not stored in it, and the caller has to attach the copy. Without
// a picture it is an empty node, not null.
vx::Node* BoardPieces::crossGameNodeClone(GameNode* node, const vx::Vec2& position) {
    vx::Node* clone = vx::Node::create();
    clone->setContentSize({kCellSize, kCellSize});
    clone->setAnchorPoint({0.5f, 0.5f});
    clone->setPosition(position);
    if (vx::Node* picture = pictureNamed(node->getNodeFileName())) {
        picture->setPosition(centreOf(clone));
        clone->addChild(picture, 1, kPictureTag);
    }
    return clone;
}
