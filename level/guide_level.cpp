/*
 * Shows tutorial steps over a running level, reading both the steps and the index from the layer.
 * showCurrent() finds the next playable step, showStep() lights cells or buttons, opens the gate
 * and places the hand, and showDialog() puts the text clear of them. A step ends through the
 * dialog's button, by itself, through an outside call to advance(), or in update(), which watches
 * the armed tool. advance() raises the layer's index and hands control to the layer's
 * guideChangeOver().
 */
#include "level/guide_level.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/runtime/director.h"
#include "engine/runtime/settings.h"
#include "level/game_layer.h"
#include "level/guide_creater.h"
#include "level/items_level.h"
#include "level/level_ui.h"
#include "progress/game_data.h"

namespace {
// Room left between the dialog and what it talks about.
constexpr float kDialogGap = 8;
constexpr float kButtonMargin = 4;

// The smallest rectangle around both: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30, 15}.
vx::Rect unite(const vx::Rect& a, const vx::Rect& b) {
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The corners are sorted after conversion, so the width and height stay positive even under a
// mirrored parent.
vx::Rect worldBox(const vx::Node* n) {
    vx::Rect box = n->getBoundingBox();
    vx::Node* p = n->getParent();
    if (!p) return box;
    vx::Vec2 a = p->convertToWorldSpace(box.origin), b = p->convertToWorldSpace({box.maxX(), box.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
}  // namespace

// The layer's steps and index must be set before this call. With no playable step left, `over`
// runs before this returns.
LevelGuide* LevelGuide::start(GameLayer* layer, std::function<void()> over) {
    if (!layer) return nullptr;
    LevelGuide* guide = vx::createAuto<LevelGuide>(layer, std::move(over));
    if (!guide) return nullptr;
    layer->addChild(guide, kZOrder, std::string(kName));
    guide->showCurrent();
    return guide;
}

// Replaces the layer's own steps and index. The flag is set only in the callback, so a tutorial
// that is broken off will be offered again.
bool LevelGuide::startBossGuide(GameLayer* layer, std::function<void()> then) {
    auto& settings = vx::Settings::instance();
    if (!layer || settings.getBool("isBossGuideOver", false)) return false;
    Json::Value steps = NewGuideCreater::arrayForBoss();
    if (steps.size() == 0) return false;
    layer->setGuideArray(steps);
    layer->setGuideIndex(0);
    return start(layer, [then = std::move(then)] {
               vx::Settings::instance().setBool("isBossGuideOver", true);
               vx::Settings::instance().flush();
               if (then) then();
           }) != nullptr;
}

bool LevelGuide::init(GameLayer* layer, std::function<void()> over) {
    if (!layer || !layer->getContentLayer()) return false;
    layer_ = layer;
    over_ = std::move(over);
    // Remembers a level already won or lost at the start; otherwise update() would end the boss's
    // tutorial on its first frame.
    decidedAtStart_ = layer->getIsWon() || layer->getIsFailed();
    mask_ = WhiteLayer::create();
    addChild(mask_, 0);
    scheduleUpdate();
    return true;
}

LevelGuide* LevelGuide::of(const vx::Node* layer) {
    return layer ? dynamic_cast<LevelGuide*>(layer->getChildByName(kName)) : nullptr;
}

// showStep() relies on these checks and uses the cells and buttons without testing them again.
// Reading cells[0] and cells[1] is allowed because NewGuide::init() refuses swap steps with fewer
// than two cells and tool-target steps with none.
bool LevelGuide::isPlayable(NewGuide* guide) {
    GameContentLayer* board = layer_->getContentLayer();
    GameMap* map = board->getMap();
    const auto& cells = guide->getNode();
    switch (guide->getType()) {
        case NewGuide::kSwap: {
            GameNode* a = map->getNode(cells[0]);
            GameNode* b = map->getNode(cells[1]);
            // Counts steps along both axes: (3, 4) and (3, 5) are 1 apart, while the diagonal (3,
            // 4) and (4, 5) are 2 apart and refused.
            int apart = std::abs(cells[0].x - cells[1].x) + std::abs(cells[0].y - cells[1].y);
            // The player may make no other move: a swap the board refuses would leave them stuck.
            return a && b && apart == 1 && a->isCanBeTouch() && b->isCanBeTouch() && map->isValidSwap(a, b);
        }
        case NewGuide::kToolButton: {
            LevelItems* items = LevelItems::of(layer_);
            return items && layer_->isDiamondItemAvailable(guide->getIndex()) &&
                   items->getItemButton(guide->getIndex());
        }
        case NewGuide::kToolTarget:
            // The tool must already be armed, so when the tool-button step was skipped and no tool
            // is armed, this one is skipped as well.
            return layer_->getDiamondItemUseingType() == guide->getIndex() && map->getNode(cells[0]);
        default:
            return true;
    }
}

void LevelGuide::showCurrent() {
    if (finished_) return;
    removeHand();
    mask_->clearHighlights();
    mask_->clearAllowed();
    // removeGuideLayerAndHand() may have hidden the darkness during the previous step.
    mask_->setDarkShown(true);
    const Json::Value& steps = layer_->getGuideArray();
    // Anything but an array counts as no steps, which ends the tutorial.
    int count = steps.isArray() ? static_cast<int>(steps.size()) : 0;
    int i = layer_->getGuideIndex();
    guide_ = nullptr;
    while (i >= 0 && i < count) {
        vx::RefPtr<NewGuide> g(NewGuide::create(steps[i]));
        if (g && NewGuide::isLevelType(g->getType()) && isPlayable(g.get())) {
            guide_ = g;
            break;
        }
        vx::log("guide: step %d of level %d cannot be played on this board; skipped", i + 1,
                layer_->getSmallLevel());
        // The skip is written back to the layer, so its index names the step on show and advance()
        // counts on from there.
        layer_->setGuideIndex(++i);
    }
    if (!guide_) {
        finish();
        return;
    }
    showStep();
}

void LevelGuide::showStep() {
    const auto& cells = guide_->getNode();
    GameMap* map = layer_->getContentLayer()->getMap();
    vx::Rect lit;
    bool anyLit = false;
    // Keeps in `lit` the box around everything lit, for the dialog to avoid. The first rectangle
    // is taken as it is, because uniting it with the empty one would stretch the box to the
    // origin.
    auto light = [&](const vx::Rect& r) {
        mask_->addHighlight(r);
        lit = anyLit ? unite(lit, r) : r;
        anyLit = true;
    };
    switch (guide_->getType()) {
        case NewGuide::kDialog:
            break;
        case NewGuide::kHighlight:
            for (const MapCoordinate& c : cells)
                if (map->getNode(c)) light(cellRect(c));
            break;
        case NewGuide::kSwap: {
            for (const MapCoordinate& c : cells)
                if (map->getNode(c)) light(cellRect(c));
            vx::Rect a = cellRect(cells[0]), b = cellRect(cells[1]);
            // Both cells let touches in, so the swap may start from either, although the hand
            // slides from the first to the second.
            mask_->allowTouchIn(a);
            mask_->allowTouchIn(b);
            hand_ = GuideHand::createSlide({a.midX(), a.midY()}, {b.midX(), b.midY()},
                                           layer_->getDocument(GuideHand::kSlideDocument));
            break;
        }
        case NewGuide::kToolButton: {
            int tool = guide_->getIndex();
            // The first try of a tool is on the house, so the step cannot end in the shop.
            GameData* data = GameData::getInstance();
            // Only an empty stock is topped up: 0 becomes 1, while 3 stays 3.
            if (data->getDiamondItemCount(tool) < 1) {
                data->setDiamondItemCount(tool, 1);
                data->saveMapData();
                LevelUI::refreshItemLabels(layer_);
            }
            LevelUI::setToolMenuEnabled(layer_, true);
            vx::Rect r = worldBox(LevelItems::of(layer_)->getItemButton(tool));
            // The margin goes on every side, so a 40 by 40 button is lit and can be touched over
            // 48 by 48.
            r = {r.minX() - kButtonMargin, r.minY() - kButtonMargin, r.size.width + 2 * kButtonMargin,
                 r.size.height + 2 * kButtonMargin};
            light(r);
            mask_->allowTouchIn(r);
            hand_ = GuideHand::createTap({r.midX(), r.midY()});
            break;
        }
        case NewGuide::kToolTarget: {
            vx::Rect r = cellRect(cells[0]);
            light(r);
            mask_->allowTouchIn(r);
            hand_ = GuideHand::createTap({r.midX(), r.midY()});
            break;
        }
    }
    // The hand may be null when its document cannot be read; the step then goes on without it.
    if (hand_) addChild(hand_, 2);
    showDialog(anyLit ? &lit : nullptr);
    // A dialog or highlight step has no player action to end it, so without a visible button it
    // moves on at once. This comes last because advance() hands control to the layer.
    bool waits = guide_->getIsNeedButton() && dialog_ && dialog_->isVisible();
    if ((guide_->getType() == NewGuide::kDialog || guide_->getType() == NewGuide::kHighlight) && !waits)
        advance();
}

// `clearOf` is the box to keep uncovered, or null to centre the dialog in the window. An unwanted
// dialog is hidden, not removed, and is reused by later steps.
void LevelGuide::showDialog(const vx::Rect* clearOf) {
    bool wanted = !guide_->getDialog().empty() || guide_->getIsNeedButton();
    if (!wanted) {
        if (dialog_) dialog_->setVisible(false);
        return;
    }
    if (!dialog_) {
        const Json::Value* doc = layer_->getDocument("NewLeading.json");
        dialog_ =
            NewGuideDialogLayer::create(guide_.get(), doc ? *doc : Json::Value(), [this] { advance(); });
        if (!dialog_) return;
        addChild(dialog_, 3);
    } else {
        dialog_->setGuide(guide_.get());
    }
    dialog_->setVisible(true);
    vx::Size win = vx::Director::instance().getWinSize();
    float h = NewGuideDialogLayer::kHeight;
    float y = win.height / 2;
    if (clearOf) {
        // Tries above the lit box first, then goes below. With a dialog 200 high in a window 960
        // high, a box from 300 to 400 puts the centre at 508, whose top edge of 608 fits. A box
        // from 700 to 800 would need 1008, so the centre goes to 592 instead.
        float above = clearOf->maxY() + kDialogGap + h / 2;
        y = above + h / 2 <= win.height ? above : clearOf->minY() - kDialogGap - h / 2;
    }
    dialog_->setDialogPosition(convertToWorldSpace(convertToNodeSpace({win.width / 2, y})));
    if (guide_->getIsNeedButton()) mask_->allowTouchIn(dialog_->buttonRect());
}

// The index must move before guideChangeOver(), so that the layer already sees the new step there.
void LevelGuide::advance() {
    if (finished_) return;
    layer_->setGuideIndex(layer_->getGuideIndex() + 1);
    layer_->guideChangeOver();
}

void LevelGuide::finish() {
    finished_ = true;
    guide_ = nullptr;
    unscheduleUpdate();
    // The mask's touch listener stays registered until the mask is destroyed, so the gate is
    // opened now instead of relying on the removal.
    mask_->setGateEnabled(false);
    // Holds the node alive while it removes itself; the callback then runs with the guide already
    // off the layer.
    vx::RefPtr<LevelGuide> keep(this);
    std::function<void()> over = std::move(over_);
    removeFromParent();
    if (over) over();
}

int LevelGuide::getBoardKind() const {
    if (!guide_ || finished_) return kBoardFree;
    switch (guide_->getType()) {
        case NewGuide::kSwap:
            return kBoardSwap;
        case NewGuide::kToolTarget:
            return kBoardFree;
        default:
            return kBoardHeld;
    }
}

// True only during a swap step. The tool-target step answers false even for its own cell.
bool LevelGuide::isCanGuideTouchBegin(const vx::Vec2& world) const {
    if (!guide_ || finished_ || guide_->getType() != NewGuide::kSwap) return false;
    const auto& cells = guide_->getNode();
    return cellRect(cells[0]).containsPoint(world) || cellRect(cells[1]).containsPoint(world);
}

// The step stays current and the gate keeps its allowed rectangles; only what is seen goes away.
void LevelGuide::removeGuideLayerAndHand() {
    mask_->setDarkShown(false);
    removeHand();
    if (dialog_) dialog_->setVisible(false);
}

void LevelGuide::update(float) {
    if (!guide_ || finished_) return;
    if (!decidedAtStart_ && (layer_->getIsWon() || layer_->getIsFailed())) {
        // The level ended under the tutorial: nothing is left to teach, and play must not restart.
        over_ = nullptr;
        // This may release the last reference to the node, so no member may be used after it.
        finish();
        return;
    }
    int armed = layer_->getDiamondItemUseingType();
    // Tools are numbered from 1, and 0 means none is armed. For tool 3, the button step ends when
    // the armed value becomes 3. The target step ends when it is back to 0 and the board takes
    // touches again.
    if (guide_->getType() == NewGuide::kToolButton && armed == guide_->getIndex()) {
        advance();
    } else if (guide_->getType() == NewGuide::kToolTarget && armed == 0 &&
               layer_->getContentLayer()->isCanTouch()) {
        advance();
    }
}

vx::Rect LevelGuide::cellRect(const MapCoordinate& c) const {
    GameContentLayer* board = layer_->getContentLayer();
    vx::Vec2 centre = board->worldPositionOfCell(c);
    float side = board->getGrid()->getHalfCell() * 2;
    // Takes one cell side through the board's transform, so scaling is included and the board's
    // position cancels out. A half cell of 20 at scale 1.5 gives 60, and a centre of (100, 200)
    // then gives {70, 170, 60, 60}.
    float cell = (board->convertToWorldSpace({side, 0}) - board->convertToWorldSpace({0, 0})).length();
    return {centre.x - cell / 2, centre.y - cell / 2, cell, cell};
}

// The pointer is cleared with the removal because hand_ does not keep the node alive.
void LevelGuide::removeHand() {
    if (hand_) hand_->removeFromParent();
    hand_ = nullptr;
}
