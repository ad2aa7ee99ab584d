// The board controller's set-up: documents, layout, floor, markers, bodies,
// and the per-frame check that ends the level.
#include "board/game_content_layer.h"

#include "app/win_resolution_util.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "timeline/aa_object.h"

namespace {
constexpr const char* kCheckKey = "checkAndClearSchedule";
// Frame around the cells: 4 + 15 points across, 4 + 32 up.
constexpr float kFrameWidth = 4 + 15;
// The frame adds 19 points to the width and 36 to the height, whatever the board's size.
constexpr float kFrameHeight = 4 + 32;
}  // namespace

GameContentLayer* GameContentLayer::create(GameMap* map, Grid* grid, LevelDelegate* level) {
    return vx::createAuto<GameContentLayer>(map, grid, level);
}

// Connects the layer to the model, then builds the view in dependency order: documents, layout,
// floor, markers, bodies and last the per-frame check. When it refuses its arguments, map_ is
// still null, so the destructor leaves the map's delegates alone.
bool GameContentLayer::init(GameMap* map, Grid* grid, LevelDelegate* level) {
    if (!map || !grid || !vx::Layer::init()) {
        vx::log("GameContentLayer: a board needs a map and a grid");
        return false;
    }
    map_ = map;
    grid_ = grid;
    // A null level is replaced by a plain member delegate, so the rest of the class can call
    // level_ without testing it.
    level_ = level ? level : &noLevel_;
    map->setBoardEvents(this);
    map->setLevelDelegate(level_);
    addTouchListener();
    // Must come before addSymbol and addNodes, which ask for objects made from these documents.
    pieces_.loadDocuments();

    // Size, anchor and position are settled before markers and cannons are placed, because their
    // world positions are computed through this layer's transform. A 9 x 9 board measures 42 * 9 +
    // 19 = 397 by 42 * 9 + 36 = 414 points.
    MapSize size = map->getSize();
    setContentSize({BoardPieces::kCellSize * size.width + kFrameWidth,
                    BoardPieces::kCellSize * size.height + kFrameHeight});
    // The board is placed by its centre, unlike a full-screen layer.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(WinResolutionUtil::getPositionFromWin({395, 475}));

    tiles_ = TilesLayer::create(map, grid, false);
    // The floor sits at z 1, below the portal markers at 3 and 5.
    if (tiles_) addChild(tiles_, 1);
    addSymbol();
    addNodes();
    schedule([this](float dt) { checkAndClearSchedule(dt); }, kCheckKey);
    return true;
}

GameContentLayer::~GameContentLayer() {
    // The map may outlive its board (the level keeps it): it must not call back here.
    if (map_) {
        map_->setBoardEvents(nullptr);
        map_->setLevelDelegate(nullptr);
    }
    // Markers on the level's layer stay behind unless taken off.
    for (auto* list : {&effects_, &symbols_, &lights_})
        for (auto& object : *list) {
            // Each timeline stops before its root leaves the tree; the lists then delete the
            // objects themselves.
            object->stopDefaultAction();
            if (vx::Node* root = object->getRootNode()) root->removeFromParent();
        }
}

// Falls back from the level's own layer to the parent and then to this layer. During init there is
// normally no parent yet, so without a level layer the markers land on the board itself.
vx::Node* GameContentLayer::levelLayer() {
    if (vx::Node* layer = level_->getLevelLayer()) return layer;
    return getParent() ? getParent() : this;
}

vx::Vec2 GameContentLayer::worldPositionOfCell(const MapCoordinate& c) const {
    return convertToWorldSpace(cellPosition(c));
}

// The wait is an action of this layer, not of a body, so stopping a body's actions does not cancel
// it.
void GameContentLayer::after(float seconds, std::function<void()> fn) {
    runAction(vx::Sequence::create({vx::DelayTime::create(seconds), vx::CallFunc::create(std::move(fn))}));
}

// A missing document means no decoration and no error, so callers must not wait for the effect to
// end.
void GameContentLayer::playEffect(const std::string& doc, const MapCoordinate& at, int z, float rotation) {
    AAObject* object = pieces_.makeObject(doc, nullptr);
    if (!object) return;
    object->getRootNode()->setPosition(cellPosition(at));
    object->getRootNode()->setRotation(rotation);
    addChild(object->getRootNode(), z);
    // Ownership passes to the list before the object starts, so releaseEffect can find it even if
    // it finishes at once.
    effects_.emplace_back(object);
    // Deleting from inside its own finish is allowed; a looping document stays until the layer goes.
    object->finishHandler = [this](AAObject* o) { releaseEffect(o); };
    object->runDefaultAction();
}

// Finds the object by address and ignores one that is not listed. Erasing the entry deletes the
// object, so neither the pointer nor the iterator may be used afterwards.
void GameContentLayer::releaseEffect(AAObject* object) {
    for (auto it = effects_.begin(); it != effects_.end(); ++it)
        if (it->get() == object) {
            object->stopDefaultAction();
            if (vx::Node* root = object->getRootNode()) root->removeFromParent();
            effects_.erase(it);
            return;
        }
}

// Places the portal and hint markers in three steps: make each object, attach its root and keep it
// in symbols_, then start them all together at the end.
void GameContentLayer::addSymbol() {
    auto play = [this](const char* doc, vx::Node* parent, const vx::Vec2& at, int z) {
        AAObject* object = pieces_.makeObject(doc, nullptr);
        if (!object) {
            // Markers are a document of their own, not one of the board's list.
            object = new AAObject;
            if (!object->initWithContentsOfFileAndSheetFileSoundFolderDelegate(doc, "", nullptr)) {
                // Nothing owns the object until it enters symbols_, so a failed load has to delete
                // it here.
                delete object;
                return;
            }
        }
        object->getRootNode()->setPosition(at);
        parent->addChild(object->getRootNode(), z);
        symbols_.emplace_back(object);
    };
    // A clipping node over the cell next to a portal mouth lets pieces sink into it.
    auto clip = [this](const MapCoordinate& mouth, const MapCoordinate& stencilCell) {
        vx::Node* stencil = vx::Sprite::create();
        stencil->setContentSize({BoardPieces::kCellSize, BoardPieces::kCellSize});
        stencil->setAnchorPoint({0.5f, 0.5f});
        stencil->setPosition(cellPosition(stencilCell));
        vx::ClippingNode* node = vx::ClippingNode::create(stencil);
        // The tag encodes the mouth's cell, so the node can be found again from the coordinate:
        // column 3, row 7 gives 3 * 100 + 7 + 1000 = 1307. Tags stay distinct while rows number
        // below 100.
        if (node) addChild(node, 5, mouth.x * 100 + mouth.y + 1000);
    };
    const auto& enters = map_->getCrossEnter();
    const auto& exits = map_->getCrossExit();
    for (const auto& c : enters) {
        play("crossEnter1.json", this, cellPosition(c), 3);
        play("crossEnter2.json", this, cellPosition(c), 5);
        // Rows count from the bottom, so the stencil lies one cell below an entrance; for an exit
        // it lies one cell above.
        clip(c, {c.x, c.y - 1});
    }
    for (const auto& c : exits) {
        play("crossExit1.json", this, cellPosition(c), 3);
        play("crossExit2.json", this, cellPosition(c), 5);
        clip(c, {c.x, c.y + 1});
    }
    // Hint corners may hang on a different layer than the board, so each cell goes to world space
    // and back into that layer's own space.
    vx::Node* level = levelLayer();
    for (const auto& c : map_->getHintVector())
        play("hintCorner.json", level, level->convertToNodeSpace(worldPositionOfCell(c)), 3);
    for (auto& s : symbols_) s->runDefaultAction();
}

// Gives every occupied cell its display. Pieces that already have a body are passed over, so a
// repeated call does not double them.
void GameContentLayer::addNodes() {
    MapSize size = map_->getSize();
    for (int x = size.width - 1; x >= 0; --x)
        for (int y = size.height - 1; y >= 0; --y) {
            GameNode* node = map_->getNode({x, y});
            if (!node || node->getNodeType() == NodeType::Empty) continue;
            if (node->getNodeType() == NodeType::CannonBottom) {
                // The bottom half builds the animation for both halves, taking its partner from
                // the row above; the top half is skipped below.
                pieces_.addCannon(node, map_->getNode({x, y + 1}), worldPositionOfCell({x, y}), levelLayer());
                continue;
            }
            if (node->isCannon() || node->getBody()) continue;
            pieces_.createBody(node, cellPosition({x, y}), this);
        }
}

// Brings each cell in line with the model: an empty one loses its body, a piece without a body
// gets one, and an existing body is refreshed and put back on its cell.
void GameContentLayer::syncBodies() {
    MapSize size = map_->getSize();
    for (int x = 0; x < size.width; ++x)
        for (int y = 0; y < size.height; ++y) {
            GameNode* node = map_->getNode({x, y});
            if (!node || node->isCannon()) continue;
            vx::Node* body = node->getBody();
            if (node->getNodeType() == NodeType::Empty) {
                if (body) {
                    body->removeFromParent();
                    // The piece must also let go of its body, or a later pass would take the
                    // detached node for one still on the board.
                    node->setBody(nullptr);
                }
                continue;
            }
            if (!body) {
                pieces_.createBody(node, cellPosition({x, y}), this);
                continue;
            }
            pieces_.refreshBody(node);
            // A fall still running would move the body again after the position is set, so it is
            // stopped first.
            body->stopActionByTag(kFallActionTag);
            body->setPosition(cellPosition({x, y}));
            body->setScale(1.0f);
            body->setVisible(true);
        }
}

// The listener is kept in a member because the per-frame check also reads whether it is enabled.
void GameContentLayer::addTouchListener() {
    listener_ = vx::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](vx::Touch* t) { return onTouchBegan(t); };
    listener_->onMoved = [this](vx::Touch* t) { onTouchMoved(t); };
    vx::Director::instance().getTouchDispatcher().addListener(listener_.get(), this);
}

// A guards' turn still owed or a pending clear counts as busy even when nothing moves, which holds
// back the win and fail tests between cascade steps.
bool GameContentLayer::isIdle() const {
    return !isSwapping_ && !isClearing_ && !isFixingMap_ && !isShuffleing_ && !cascade_.guardTurn &&
           cascade_.pending.empty();
}

bool GameContentLayer::isGameWin() const {
    if (map_->getMapType() == MapType::Prop) return map_->getCurPropCount() >= map_->getPropCount();
    return map_->checkIsWin();
}

// Outside score levels this looks only at the moves left and does not ask whether the target was
// met, so callers must test for a win first.
bool GameContentLayer::isGameFail() const {
    if (map_->getMapType() == MapType::Score)
        return map_->getTime() < 1 && map_->getLine() < 1 && map_->getCurScore() < map_->getScore1();
    return map_->getLine() < 1;
}

// Runs every frame in a fixed order: the bonus once the level is decided, the opening board check,
// the win or fail test, then the idle hint.
void GameContentLayer::checkAndClearSchedule(float dt) {
    if (isOver_) {
        continueBonus();
        return;
    }
    if (!started_ && isIdle()) {
        // Play begins: a board without a move is shuffled before the first touch.
        started_ = true;
        // The started flag is already set, so this runs once. It may begin a shuffle, which is why
        // idleness is tested again below.
        checkHintOrShuffle();
    }
    if (isIdle()) {
        // The win is taken first, so a last move that reaches the target wins although no moves
        // remain.
        bool win = isGameWin();
        if (win || isGameFail()) {
            stopHintAction();
            if (win)
                gameWin();
            else
                gameFail();
            return;
        }
    }
    // The idle hint counts only while the player could move (not while the
    // level keeps the board's touches off, as during its start sequence).
    if (hintArmed_ && hintShown_.empty() && listener_->isEnabled() && isCanTouch()) {
        // Frame times add up to the 5 second delay. Once a pair is showing, hintShown_ is no
        // longer empty and the counting pauses.
        idleSeconds_ += dt;
        if (idleSeconds_ >= kIdleHintDelay) runBirdHintAni();
    }
}
