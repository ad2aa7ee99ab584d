/*
 * Draws a subtree through a mask: the stencil node is drawn first to mark pixels, then the node
 * and its children are drawn against those marks. The stencil is held outside the child list, so
 * lifecycle calls and the visit are passed to it by hand.
 */
#include "engine/scene/clipping_node.h"

#include "engine/render/draw_list.h"

namespace vx {

ClippingNode* ClippingNode::create() { return createAuto<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith<ClippingNode>(&ClippingNode::initWithStencil, stencil);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must exit before the assignment, which may drop its last reference. When
    // this node is not running, its own onEnter starts the new stencil later.
    if (stencil_ && running_) {
        stencil_->onExitTransitionDidStart();
        stencil_->onExit();
    }
    stencil_ = stencil;
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

// The stencil is not a child, but lives (actions, timers) as one.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}
void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}
void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}
void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(RenderContext& ctx, const Affine& parentWorld) {
    if (!visible_) return;
    if (!stencil_ || !ctx.list) {
        // Nothing to clip with: an inverted clip shows everything, a plain one nothing.
        if (inverted_ || !ctx.list) Node::visit(ctx, parentWorld);
        return;
    }
    // Places the stencil as a child would be placed; Node::visit below takes the parent's
    // transform, as this method does.
    Affine world = parentWorld * getNodeToParentTransform();
    ctx.list->beginStencil(alphaThreshold_, inverted_);
    stencil_->visit(ctx, world);
    ctx.list->stencilContent();
    Node::visit(ctx, parentWorld);
    ctx.list->endStencil();
}

}  // namespace vx
