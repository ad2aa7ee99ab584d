/*
 * Routes touches through the registered listeners: negative priorities, then node listeners from
 * the top-most drawn down, then positive priorities. A began event is offered down that order, and
 * a listener that returns true has the touch id added to its claims; later events of that id go to
 * the claimants. The dispatcher holds a reference to its registered listeners and works out the
 * order afresh from the running scene as events arrive.
 */
#include "engine/runtime/touch.h"

#include <algorithm>
#include <unordered_map>

#include "engine/runtime/director.h"
#include "engine/scene/scene.h"

namespace vx {

TouchListener* TouchListener::create() { return createAuto<TouchListener>(); }

void TouchDispatcher::addListener(TouchListener* l, Node* node) {
    if (!l || !node || l->registered_) return;
    l->node_ = node;
    l->fixedPriority_ = 0;
    l->registered_ = true;
    listeners_.emplace_back(l);
}

void TouchDispatcher::addListenerWithFixedPriority(TouchListener* l, int priority) {
    if (!l || l->registered_) return;
    l->node_ = nullptr;
    // Zero marks a node listener in canHear and orderedListeners, so a fixed one must not carry
    // it.
    l->fixedPriority_ = priority == 0 ? 1 : priority;
    l->registered_ = true;
    listeners_.emplace_back(l);
}

void TouchDispatcher::removeListener(TouchListener* l) {
    if (!l) return;
    // Written before the erase, which may drop the last reference to the listener. A dispatch in
    // progress also sees the cleared flag and skips it.
    l->registered_ = false;
    l->claimed_.clear();
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

void TouchDispatcher::removeListenersForNode(Node* node) {
    for (auto& l : listeners_)
        if (l->node_ == node) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<TouchListener>& l) { return !l->registered_; }),
                     listeners_.end());
}

void TouchDispatcher::removeAll() {
    for (auto& l : listeners_) l->registered_ = false;
    listeners_.clear();
    touches_.clear();
}

size_t TouchDispatcher::listenerCount() const { return listeners_.size(); }

// Asked on began only: a node hidden in the middle of a claimed touch still gets its moves and its
// end.
bool TouchDispatcher::canHear(const TouchListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    if (l->fixedPriority_ != 0) return true;
    const Node* n = l->node_;
    return n && n->isRunning() && n->isVisibleInTree();
}

namespace {
// Index of every node of the running scene in drawing order.
void drawOrder(Node* n, std::unordered_map<const Node*, int>& order, int& next) {
    // The two loops below rely on children being sorted by z: negative ones are numbered before
    // their parent, the rest after it. With children at -1 and 0, the first gets 0, the parent 1
    // and the second 2.
    n->sortAllChildren();
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], order, next);
    order[n] = next++;
    for (; i < kids.size(); ++i) drawOrder(kids[i], order, next);
}
}  // namespace

std::vector<TouchListener*> TouchDispatcher::orderedListeners() const {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (Scene* s = Director::instance().getRunningScene()) drawOrder(s, order, next);

    std::vector<TouchListener*> before, graph, after;
    for (auto& l : listeners_) {
        if (l->fixedPriority_ < 0)
            before.push_back(l.get());
        else if (l->fixedPriority_ > 0)
            after.push_back(l.get());
        else
            graph.push_back(l.get());
    }
    auto byPriority = [](const TouchListener* a, const TouchListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    auto rank = [&](const TouchListener* l) {
        // Nodes outside the running scene get -1 and so come last among the node listeners.
        auto it = order.find(l->node_);
        return it == order.end() ? -1 : it->second;
    };
    // Top-most drawn first; among listeners of one node, the latest added first.
    std::vector<std::pair<int, size_t>> keyed;
    // With ranks 5, 7, 5 for listeners 0, 1, 2 in the order they were added, the result is 1, 2,
    // 0.
    for (size_t i = 0; i < graph.size(); ++i) keyed.push_back({rank(graph[i]), i});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<TouchListener*> out = before;
    for (auto& k : keyed) out.push_back(graph[k.second]);
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

void TouchDispatcher::touchBegan(Vec2 p, int id) { dispatch(Phase::Began, p, id); }
void TouchDispatcher::touchMoved(Vec2 p, int id) { dispatch(Phase::Moved, p, id); }
void TouchDispatcher::touchEnded(Vec2 p, int id) { dispatch(Phase::Ended, p, id); }
void TouchDispatcher::touchCancelled(Vec2 p, int id) { dispatch(Phase::Cancelled, p, id); }

void TouchDispatcher::dispatch(Phase phase, Vec2 p, int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    if (phase == Phase::Began) {
        if (it != touches_.end()) touches_.erase(it);
        Touch t;
        t.id = id;
        t.location = t.previousLocation = t.startLocation = p;
        touches_.push_back(t);
    } else {
        if (it == touches_.end()) return;  // a move or end without a began
        it->previousLocation = it->location;
        it->location = p;
    }
    // Looked up again because push_back may have moved the entries. Handlers get a pointer to this
    // copy, which lives until the dispatch returns, whatever they do to touches_.
    Touch touch = *std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });

    // Keep every listener alive through the dispatch: a handler may remove
    // listeners (its own too) or add new ones, which hear the next touch.
    std::vector<RefPtr<TouchListener>> ordered;
    // Turning the dispatcher off refuses new touches; those already claimed still run through to
    // their end, so their claims get released.
    if (enabled_ || phase != Phase::Began)
        for (TouchListener* l : orderedListeners()) ordered.emplace_back(l);

    for (auto& l : ordered) {
        if (phase == Phase::Began) {
            // Tested for each listener in turn, since an earlier handler may have disabled,
            // removed or hidden the next one.
            if (!enabled_ || !canHear(l.get()) || !l->onBegan) continue;
            if (l->onBegan(&touch)) {
                if (l->registered_) l->claimed_.push_back(id);
                // Swallowing needs a claim: a listener that returns false lets the touch pass on.
                if (l->swallow_) break;
            }
            continue;
        }
        auto c = std::find(l->claimed_.begin(), l->claimed_.end(), id);
        if (c == l->claimed_.end()) continue;
        // Released before the enabled test, so a listener disabled during the touch misses the end
        // callback but keeps no old claim.
        if (phase != Phase::Moved) l->claimed_.erase(c);
        if (!l->registered_ || !l->enabled_) continue;
        if (phase == Phase::Moved && l->onMoved) l->onMoved(&touch);
        if (phase == Phase::Ended && l->onEnded) l->onEnded(&touch);
        if (phase == Phase::Cancelled && l->onCancelled) l->onCancelled(&touch);
    }
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; }),
                       touches_.end());
    }
}

}  // namespace vx
