/*
 * Keeps one entry per target, holding its running actions, and steps them once per update. The
 * list of entries gives the running order, while the index finds an entry by its node; both must
 * agree on which targets are live. Callbacks may add or remove actions in the middle of an update,
 * so the loop works on a copy of each entry's actions and emptied entries are only marked until it
 * ends.
 */
#include "engine/action/action_manager.h"

#include <algorithm>

namespace vx {

ActionManager::Entry* ActionManager::entryFor(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = entryFor(target);
    if (!e) {
        // Entries are allocated one by one, so growing the list during an update does not move the
        // entry the loop is working on.
        entries_.push_back(std::make_unique<Entry>());
        e = entries_.back().get();
        e->target = target;
        // The paused argument counts only for a target without an entry; one that already has
        // actions keeps its current state.
        e->paused = paused;
        index_[target] = e;
    }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeEntryIfEmpty(Node* target) {
    Entry* e = entryFor(target);
    if (!e || !e->actions.empty()) return;
    index_.erase(target);
    // Erasing during an update would shift the positions the loop counts through and destroy the
    // entry it still points to, so the slot is only emptied there.
    e->target = nullptr;  // the slot is compacted away outside of update()
    needsCompact_ = true;
    if (!updating_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const std::unique_ptr<Entry>& p) { return p->target == nullptr; }),
                       entries_.end());
        needsCompact_ = false;
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is used because stop() clears the current one, and the entry must still
    // be found after that.
    Node* target = action->getOriginalTarget();
    Entry* e = entryFor(target);
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    // Holds a reference so that the action survives its removal from the list until stop() has
    // run.
    RefPtr<Action> keep = *it;
    e->actions.erase(it);
    if (keep->getTarget()) keep->stop();
    removeEntryIfEmpty(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    std::vector<RefPtr<Action>> gone;
    // The list is emptied before stop() is called, so code run from there sees no half-removed
    // actions; one added meanwhile keeps the entry alive.
    gone.swap(e->actions);
    for (auto& a : gone)
        if (a->getTarget()) a->stop();
    removeEntryIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    for (auto& a : e->actions) {
        if (a->getTag() == tag) {
            removeAction(a.get());
            // Leaves at once, since the removal has changed the list this loop walks and may have
            // destroyed its entry.
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = entryFor(target);
    if (!e) return;
    // Matches are collected first because removeAction() changes the list being searched.
    std::vector<Action*> matching;
    for (auto& a : e->actions)
        if (a->getTag() == tag) matching.push_back(a.get());
    for (Action* a : matching) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* e = entryFor(target);
    if (!e) return nullptr;
    for (auto& a : e->actions)
        if (a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActions(Node* target) const {
    Entry* e = entryFor(target);
    return e ? e->actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (auto& e : entries_) n += e->actions.size();
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = entryFor(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Entry* e = entryFor(target);
    return e && e->paused;
}

void ActionManager::update(double dt) {
    dt *= speed_;
    updating_ = true;
    // Entries and actions added during this loop wait for the next frame.
    size_t count = entries_.size();
    // The copy holds references, so an action removed by a callback is not destroyed while the
    // loop can still reach it.
    std::vector<RefPtr<Action>> snapshot;
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->target || e->paused) continue;
        snapshot.assign(e->actions.begin(), e->actions.end());
        for (auto& a : snapshot) {
            // Removed by an earlier action's callback, or its target left.
            if (a->getTarget() == nullptr || e->target == nullptr || e->paused) continue;
            // Catches an action that was removed and then started on another target: it has a
            // target again but no longer belongs to this entry.
            if (std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) continue;
            a->step(dt);
            if (a->isDone()) removeAction(a.get());
        }
    }
    updating_ = false;
    if (needsCompact_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const std::unique_ptr<Entry>& p) { return p->target == nullptr; }),
                       entries_.end());
        needsCompact_ = false;
    }
}

}  // namespace vx
