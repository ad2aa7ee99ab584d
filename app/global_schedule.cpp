/*
 * Queues purchase results and delivers them from a scheduler callback that runs between start and
 * stop. The callback holds a plain pointer to the pump, so it must not outlive the object; the
 * destructor therefore stops it as well.
 */
#include "app/global_schedule.h"

#include "engine/runtime/director.h"
#include "engine/runtime/scheduler.h"

GlobalMessage* GlobalMessage::create(PayType payType) {
    return vx::createAuto<GlobalMessage>(payType);
}

bool GlobalMessage::init(PayType payType) {
    payType_ = payType;
    return true;
}

GlobalSchedule* GlobalSchedule::create() {
    return vx::createAuto<GlobalSchedule>();
}

GlobalSchedule::~GlobalSchedule() {
    stop();
}

void GlobalSchedule::start() {
    started_ = true;
    vx::Director::instance().getScheduler().schedule(
        this, "globalUpdata", [this](float dt) { globalUpdata(dt); }, 0);
}

void GlobalSchedule::stop() {
    // A second stop does nothing, so GameApp can stop the pump before the destructor does.
    if (!started_) return;
    started_ = false;
    vx::Director::instance().getScheduler().unschedule(this, "globalUpdata");
}

void GlobalSchedule::pushMsg(GlobalMessage* msg) {
    if (msg) messages_.push_back(msg);
}

void GlobalSchedule::globalUpdata(float) {
    if (messages_.empty()) return;
    // Keep the message alive while the delegate runs: the handler may push
    // more messages or reset the delegate.
    vx::RefPtr<GlobalMessage> msg = messages_.front();
    // Removed before delivery, so a handler that reenters finds the next message, not this one.
    messages_.pop_front();
    if (delegate_) delegate_->buySuccess(msg->getPayType());
}
