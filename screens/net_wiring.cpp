#include "screens/net_wiring.h"

#include "engine/runtime/director.h"
#include "engine/runtime/scheduler.h"
#include "level/end_server.h"
#include "net/http_game_data.h"
#include "net/http_util.h"
#include "progress/heart_system_util.h"

namespace {

const char* kUploadTimer = "netUpload";
int s_timerKey;  // the scheduler target of the upload timer

// An unusable answer counts as none: the level's dialogs then show the
// network message and never charge for it. A refusal keeps its status.
EndServer::Answer toAnswer(const HttpResult& r) {
    EndServer::Answer a;
    if (r.ok() || r.error == HttpResult::Error::Status) {
        a.responded = true;
        a.status = static_cast<int>(r.status);
        a.body = r.body;
    }
    return a;
}

}  // namespace

namespace NetWiring {
void flushRecords() {
    // Without a heart system made yet there is nothing of it to take.
    if (HeartSystemUtil::m_instance)
        HttpGameData::getInstance()->addHeartRecords(HeartSystemUtil::m_instance->takePendingRecords());
    HttpGameData::getInstance()->uploadConfirmData();
}
}  // namespace NetWiring

void installNetwork() {
    EndServer::setTransport(
        [](const std::string& endpoint, const Json::Value& body, bool /*encrypted*/, EndServer::Done done) {
            // Every body travels encoded, so the plain and encrypted requests go the same way.
            HttpUtil::getInstance()->httpCommonRequest(endpoint, body,
                                                       [done = std::move(done)](const HttpResult& r) {
                                                           if (done) done(toAnswer(r));
                                                       });
        });
    EndServer::setConfirmSink([](int item, int kind, int count) {
        HttpGameData::getInstance()->httpGameDataConfirm(item, kind, count);
    });
    vx::Director::instance().getScheduler().schedule(
        &s_timerKey, kUploadTimer, [](float) { NetWiring::flushRecords(); }, NetWiring::kUploadInterval);
}

void uninstallNetwork() {
    EndServer::setTransport(nullptr);
    EndServer::setConfirmSink(nullptr);
    vx::Director::instance().getScheduler().unschedule(&s_timerKey, kUploadTimer);
}
