/*
 * Keeps a tree of nodes and carries position, opacity, colour and life-cycle events down it. A
 * parent holds a reference to each child, and a child points back without one. Entering sets a
 * node running and resumes its timers and actions, which live in the director's scheduler and
 * action manager under the node's pointer; exiting pauses them, and cleanup drops them. Transforms
 * are cached per node and rebuilt on demand, while displayed opacity and colour are pushed to the
 * children at each change. Drawing sorts the children if needed, then visits them around the node
 * itself.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/base/log.h"
#include "engine/action/action_manager.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/director.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/touch.h"
#include "engine/scene/scene.h"

namespace vx {
namespace {
// One counter serves all parents; sorting only needs a later sibling to have a larger number.
unsigned g_arrival = 0;
ActionManager& actions() { return Director::instance().getActionManager(); }
Scheduler& scheduler() { return Director::instance().getScheduler(); }
}  // namespace

Node* Node::create() { return createAuto<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children lose their parent first so that none of them reaches back here.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // Work registered under this pointer must go with the node: the update timer, for one,
    // captures this and would call into a destroyed object.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    Director::instance().getTouchDispatcher().removeListenersForNode(this);
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int z) {
    if (!child) return;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // The tag is set before insertion because insertChild() may run the child's onEnter() at once,
    // and that code may look at it.
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    // A child that already has a parent is left where it is; it must be removed there first.
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    // This reference is given back by detachChild() or by the parent's destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // The child's displayed values were computed for its former place, so they are refreshed; 255
    // and white stand for a parent that does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // A parent that is already running will not get another onEnter() for this child, so the child
    // is brought up to the same state here.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // The exit callbacks run while the child is still attached, so they can reach the parent and
    // the scene.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, actions and timers stay registered; for a running node onExit() has paused
    // them, and they go on when it is added again.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    // The release comes last because it may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

// Children go from the last to the first, so no erase has to shift the others.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// A child's subtree is searched before its next sibling. With children A and B, if both B and a
// child of A carry tag 7, the child of A is returned, whereas getChildByTag() gives B.
Node* Node::findByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
        if (Node* f = c->findByTag(tag)) return f;
    }
    return nullptr;
}

Node* Node::findByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
        if (Node* f = c->findByName(name)) return f;
    }
    return nullptr;
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    // Arrivals 5 and 6 at z 0 and arrival 7 at z -1 sort to 7, 5, 6. A changed z does not renew
    // the arrival number, so a node returning to its old z takes its old place among its equals.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// The top of the parent chain is tested, so a node in a detached subtree gets null unless that top
// is itself a Scene.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---------------------------------------------------------------- properties

void Node::markTransformDirty() { transformDirty_ = true; }

// Only this node's matrix goes stale. Children need no mark, because world transforms are
// multiplied afresh each time they are asked for.
void Node::setPosition(const Vec2& p) {
    position_ = p;
    markTransformDirty();
}
void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    markTransformDirty();
}
// The size matters to the matrix because the anchor offset is anchor times size.
void Node::setContentSize(const Size& s) {
    size_ = s;
    markTransformDirty();
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}
void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}
void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}
void Node::setRotation(float d) {
    rotation_ = d;
    markTransformDirty();
}
void Node::setSkewX(float d) {
    skewX_ = d;
    markTransformDirty();
}
void Node::setSkewY(float d) {
    skewY_ = d;
    markTransformDirty();
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setLocalZOrder(int z) {
    if (localZ_ == z) return;
    localZ_ = z;
    // The parent sorts again only at the next sortAllChildren(), so several changes cost one sort.
    if (parent_) parent_->childrenDirty_ = true;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setOpacity(uint8_t o) {
    opacity_ = o;
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is an int, so it cannot overflow a byte before the division: 128 under a parent
    // of 128 gives 16384 / 255 = 64. A parent value of 255 changes nothing.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    for (Node* c : children_) c->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& c) {
    color_ = c;
    Color3B parentColor = Color3B::white();
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& p) {
    // Each channel scales like opacity: 200 under a parent's 128 gives 100, and white leaves the
    // colour as it is.
    displayedColor_ = {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
                       static_cast<uint8_t>(color_.b * p.b / 255)};
    for (Node* c : children_) c->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Only the children are refreshed; this node's own displayed value depends on its parent's
    // flag, not on this one.
    for (Node* c : children_) c->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* c : children_) c->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
}

// ---------------------------------------------------------------- transforms

const Affine& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Scale, then skew (axes tilted by skewX/skewY degrees), then rotation
    // (clockwise on screen, y up). The anchor point (anchor × size) sits at
    // the position unless the anchor is ignored.
    float r = degToRad(rotation_);
    float cr = std::cos(r), sr = std::sin(r);
    Affine rot{cr, -sr, sr, cr, 0, 0};
    Affine t = rot * Affine::scale(scaleX_, scaleY_);
    if (skewX_ != 0 || skewY_ != 0) {
        Affine skew{1, std::tan(degToRad(skewY_)), std::tan(degToRad(skewX_)), 1, 0, 0};
        t = rot * skew * Affine::scale(scaleX_, scaleY_);
    }
    Vec2 ap = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
    // t has no translation yet, so this is the anchor's offset after scale, skew and rotation.
    // Size 100 × 50, anchor 0.5 and scale 2 give (100, 50); at position (200, 100) the origin
    // lands at (100, 50), and the anchor exactly on the position.
    Vec2 moved = t.applyVector(ap);
    t.tx = position_.x - moved.x;
    t.ty = position_.y - moved.y;
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first,
    // in the same order as in visit().
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

// ---------------------------------------------------------------- life cycle

void Node::onEnter() {
    // The flag is set before the children enter, so a child added during the loop is entered by
    // insertChild() and is not in the copy.
    running_ = true;
    resume();
    // Copy: a child's onEnter may add or remove siblings.
    auto kids = children_;
    for (Node* c : kids) {
        // The extra reference keeps the child alive through its own onEnter(), which may remove it
        // from this node.
        c->retain();
        if (c->parent_ == this) c->onEnter();
        c->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    auto kids = children_;
    for (Node* c : kids) {
        c->retain();
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
        c->release();
    }
}

void Node::onExitTransitionDidStart() {
    auto kids = children_;
    for (Node* c : kids) {
        c->retain();
        if (c->parent_ == this) c->onExitTransitionDidStart();
        c->release();
    }
}

void Node::onExit() {
    pause();
    // From here on, new actions and timers are registered as not running, until the next onEnter()
    // resumes them.
    running_ = false;
    auto kids = children_;
    for (Node* c : kids) {
        c->retain();
        if (c->parent_ == this) c->onExit();
        c->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : children_) c->cleanup();
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running, the action is added paused and starts when onEnter() calls
    // resume(). The timers below follow the same rule.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, const_cast<Node*>(this)); }
size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActions(const_cast<Node*>(this));
}

// ---------------------------------------------------------------- timers

void Node::scheduleUpdate(int priority) {
    // The lambda calls the virtual update(), so a subclass only has to override it and call
    // scheduleUpdate().
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, !running_);
}
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }
void Node::update(float) {}

void Node::schedule(TimerFn fn, const std::string& key, float interval, unsigned repeat, float delay) {
    scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}
void Node::scheduleOnce(TimerFn fn, const std::string& key, float delay) {
    // A repeat of 0 means no further run after the first.
    scheduler().schedule(this, key, std::move(fn), 0, 0, delay, !running_);
}
void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}
void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// ---------------------------------------------------------------- drawing

void Node::visit(RenderContext& ctx, const Affine& parentWorld) {
    // A hidden node hides its whole subtree, since the children are reached only from here.
    if (!visible_) return;
    Affine world = parentWorld * getNodeToParentTransform();
    sortAllChildren();
    size_t i = 0;
    // Sorting has put the negative z values in front, so i stops at the first child that belongs
    // above this node. With z -1, 0 and 2, the order is -1, this node, 0, 2.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(ctx, world);
    draw(ctx, world);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx, world);
}

void Node::draw(RenderContext&, const Affine&) {}

}  // namespace vx
