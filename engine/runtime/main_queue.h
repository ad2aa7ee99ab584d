// Results of worker threads (decoded textures, HTTP answers) wait here until
// the director's next frame runs them on the main thread, in the order they
// were posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vx {

class MainQueue {
public:
    static MainQueue& instance();

    // Any thread.
    void post(std::function<void()> fn);
    // Main thread, once per frame (the director calls it). Runs what was posted
    // before the call; work posted while running waits for the next frame.
    void drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace vx
