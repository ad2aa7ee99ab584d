// The game's message pump: once per frame it hands the oldest queued purchase
// result to the screen that is waiting for it.
#pragma once

#include <deque>

#include "app/global_message.h"
#include "engine/base/ref.h"

class GlobalSchedule : public vx::Ref {
  public:
    static GlobalSchedule* create();
    bool init() { return true; }
    ~GlobalSchedule() override;

    // Runs globalUpdata every frame on the engine's scheduler.
    void start();
    void stop();

    virtual GlobalMessageDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GlobalMessageDelegate* d) { delegate_ = d; }

    // Queues a message; the queue keeps it alive until it is delivered.
    void pushMsg(GlobalMessage* msg);
    // Delivers at most one message per frame, oldest first; with no delegate
    // the message is dropped.
    void globalUpdata(float dt);

    size_t pendingCount() const { return messages_.size(); }

  private:
    GlobalMessageDelegate* delegate_ = nullptr;  // not owned
    std::deque<vx::RefPtr<GlobalMessage>> messages_;
    bool started_ = false;
};
