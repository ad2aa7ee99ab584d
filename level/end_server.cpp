/*
 * Passes the dialogs' requests to an installed transport, or answers them itself with an empty
 * Answer when there is none. That answer goes through the main queue, so the callback does not run
 * inside request. Tool use takes a separate path through the confirm sink, with a log line as its
 * fallback.
 */
#include "level/end_server.h"

#include <climits>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/runtime/main_queue.h"

namespace EndServer {
namespace {

Transport& transport() {
    static Transport t;
    return t;
}

ConfirmSink& confirmSink() {
    static ConfirmSink s;
    return s;
}

}  // namespace

void setTransport(Transport t) {
    transport() = std::move(t);
}

void request(const std::string& url, const Json::Value& body, bool encrypted, Done done) {
    if (transport()) {
        transport()(url, body, encrypted, std::move(done));
        return;
    }
    vx::log("server: no server for %s", url.c_str());
    // Answered later, like a request that timed out, so a caller's waiting
    // indicator goes up before it comes down.
    vx::MainQueue::instance().post([done = std::move(done)] {
        if (done) done(Answer{});
    });
}

bool readInt(const Answer& answer, const std::string& key, int& out) {
    // The object check comes before the lookup because JsonCpp does not allow a key lookup on an
    // array or a number. On failure out keeps its old value.
    if (!answer.responded || answer.status != 200 || !answer.body.isObject()) return false;
    const Json::Value& v = answer.body[key];
    if (v.isInt()) {
        out = v.asInt();
        return true;
    }
    // Some answers carry numbers as text.
    if (v.isString()) {
        const std::string& s = v.asString();
        char* end = nullptr;
        long n = std::strtol(s.c_str(), &end, 10);
        // The whole text must be a number within 32 bits: "12" gives 12, while "12x" and an empty
        // string are refused.
        if (!s.empty() && end && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX) {
            out = static_cast<int>(n);
            return true;
        }
    }
    return false;
}

void setConfirmSink(ConfirmSink sink) {
    confirmSink() = std::move(sink);
}

void confirm(int item, int kind, int count) {
    if (confirmSink())
        confirmSink()(item, kind, count);
    else
        vx::log("server: item %d kind %d count %d recorded locally only", item, kind, count);
}

}  // namespace EndServer
