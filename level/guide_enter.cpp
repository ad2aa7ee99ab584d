/*
 * Plays a fixed list of pre-level steps one after another, with index_ as the only position.
 * start() adds the node and calls showCurrent(), which passes over unplayable steps and sets up
 * the mask, dialog and hand for the one at index_. A step that needs nothing from the player calls
 * advance() itself, which leads back into showCurrent(); the others wait for the dialog's button
 * or for an outside call to advance(). Running past the last step leads to finish(), which removes
 * the node and runs the callback.
 */
#include "level/guide_enter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/director.h"

namespace {
// Converts two opposite corners and sorts them, so a mirrored parent still gives a positive size:
// corners landing at (10, 50) and (4, 20) become {4, 20, 6, 30}.
vx::Rect worldBox(const vx::Node* n) {
    vx::Rect box = n->getBoundingBox();
    vx::Node* p = n->getParent();
    if (!p) return box;
    vx::Vec2 a = p->convertToWorldSpace(box.origin), b = p->convertToWorldSpace({box.maxX(), box.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
}  // namespace

// When no step can be played, showCurrent() finishes at once: `over` has then run, and the guide
// has left `parent`, before this returns.
EnterGuide* EnterGuide::start(vx::Node* parent, const NewGuideList& steps, const Json::Value& document,
                              Targets targets, std::function<void()> over) {
    if (!parent || steps.empty()) return nullptr;
    EnterGuide* guide = vx::createAuto<EnterGuide>(steps, document, std::move(targets), std::move(over));
    if (!guide) return nullptr;
    parent->addChild(guide, kZOrder, std::string(kName));
    guide->showCurrent();
    return guide;
}

bool EnterGuide::init(const NewGuideList& steps, const Json::Value& document, Targets targets,
                      std::function<void()> over) {
    // Later code calls these four without checking them, so a guide lacking one is refused here.
    if (!targets.slot || !targets.slotType || !targets.start || !targets.setMenuEnabled) return false;
    steps_ = steps;
    document_ = document;
    targets_ = std::move(targets);
    over_ = std::move(over);
    mask_ = WhiteLayer::create();
    // Only the darkness is hidden; the mask's gate is on from the start and holds back touches
    // outside the allowed rectangles.
    mask_->setDarkShown(false);
    addChild(mask_, 0);
    return true;
}

EnterGuide* EnterGuide::of(const vx::Node* parent) {
    return parent ? dynamic_cast<EnterGuide*>(parent->getChildByName(kName)) : nullptr;
}

// The pointer is borrowed from steps_. It is null once the guide has finished or index_ has passed
// the end.
NewGuide* EnterGuide::getGuide() const {
    return !finished_ && index_ >= 0 && index_ < static_cast<int>(steps_.size()) ? steps_[index_].get()
                                                                                 : nullptr;
}

int EnterGuide::getCurrentType() const {
    NewGuide* g = getGuide();
    return g ? g->getType() : 0;
}

bool EnterGuide::isPlayable(NewGuide* guide) const {
    switch (guide->getType()) {
        case NewGuide::kBoosterLight:
        case NewGuide::kBoosterPick:
            // A locked slot cannot be chosen: the step would wait for ever.
            return targets_.slot(guide->getIndex()) && targets_.slotType(guide->getIndex()) != 0;
        case NewGuide::kDialog:
        case NewGuide::kStart:
            return true;
        default:
            return false;
    }
}

void EnterGuide::showCurrent() {
    if (finished_) return;
    // The loop moves index_ itself, so getIndex() counts skipped steps too.
    while (index_ < static_cast<int>(steps_.size()) && !isPlayable(steps_[index_].get())) {
        vx::log("guide: pre-level step %d cannot be played; skipped", index_ + 1);
        ++index_;
    }
    NewGuide* g = getGuide();
    if (!g) {
        finish();
        return;
    }
    // The last step's touch rectangles and hand go first, so that only the new step's places let
    // touches through. The highlights stay, which keeps a slot lit by kBoosterLight visible during
    // the step that follows it.
    mask_->clearAllowed();
    if (hand_) hand_->removeFromParent();
    hand_ = nullptr;
    // A step with neither text nor button leaves an earlier dialog on the screen as it was.
    if (!g->getDialog().empty() || g->getIsNeedButton()) {
        if (!dialog_) {
            dialog_ = NewGuideDialogLayer::create(g, document_, [this] { advance(); });
            if (dialog_) addChild(dialog_, 3);
        } else {
            dialog_->setGuide(g);
        }
        if (dialog_) {
            vx::Size win = vx::Director::instance().getWinSize();
            // Over the stars at the top, clear of the slots and the start button.
            dialog_->setDialogPosition({win.width / 2, win.height - NewGuideDialogLayer::kHeight / 2 - 16});
            // The mask stores a copy of the rectangle, so it is taken only after the dialog has
            // been placed.
            if (g->getIsNeedButton()) mask_->allowTouchIn(dialog_->buttonRect());
        }
    }
    switch (g->getType()) {
        case NewGuide::kDialog:
            // Without a button, or without a dialog to hold it, nothing could end this step, so it
            // moves on at once.
            if (!g->getIsNeedButton() || !dialog_) advance();
            return;
        case NewGuide::kBoosterLight: {
            vx::Node* slot = targets_.slot(g->getIndex());
            // A node's position is in its parent's space, hence the conversion through the parent.
            mask_->addHighlightSprite(kSlotPicture,
                                      slot->getParent()->convertToWorldSpace(slot->getPosition()));
            mask_->setDarkShown(true);
            // The light does not wait for the player, so it appears together with the next step.
            advance();
            return;
        }
        case NewGuide::kBoosterPick:
            pointAt(targets_.slot(g->getIndex()));
            return;
        case NewGuide::kStart:
            pointAt(targets_.start);
            return;
    }
}

// Opens the gate over the target's box and puts the hand at its centre. The tap itself is not
// watched for here: the step lasts until advance() is called.
void EnterGuide::pointAt(vx::Node* target) {
    vx::Rect r = worldBox(target);
    mask_->allowTouchIn(r);
    hand_ = GuideHand::createTap({r.midX(), r.midY()});
    if (hand_) addChild(hand_, 2);
    targets_.setMenuEnabled(true);
}

void EnterGuide::advance() {
    if (finished_) return;
    ++index_;
    showCurrent();
}

// The gate, its allowed rectangles and index_ are left alone, so the current step goes on without
// its hand and light.
void EnterGuide::removeHandAndHighlight() {
    if (hand_) hand_->removeFromParent();
    hand_ = nullptr;
    mask_->clearHighlights();
    mask_->setDarkShown(false);
}

// finished_ is set first so that later calls to advance() or showCurrent() do nothing. `keep`
// holds the node alive through its own removal, and the callback is moved out so that it runs at
// most once, with the guide already gone from its parent.
void EnterGuide::finish() {
    finished_ = true;
    vx::RefPtr<EnterGuide> keep(this);
    std::function<void()> over = std::move(over_);
    removeFromParent();
    if (over) over();
}
