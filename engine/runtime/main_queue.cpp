/*
 * Collects callbacks under a mutex and runs them later in posting order; drain swaps the list out
 * first, so the lock is free while they run and a callback may post again.
 */
#include "engine/runtime/main_queue.h"

namespace vx {

MainQueue& MainQueue::instance() {
    static MainQueue q;
    return q;
}

void MainQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(fn));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(items_);
    }
    for (auto& fn : batch) fn();
}

size_t MainQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
}

}  // namespace vx
