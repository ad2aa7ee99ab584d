/*
 * Sends encoded requests to the game server and turns each answer into an HttpResult.
 * httpCommonRequest() sends at once when a user id is known; otherwise the request waits in
 * waiting_ while one login runs, and loginAnswered() then sends or fails what has gathered. On the
 * way out a body passes envelope() and encodeRequest(), on the way back readResponse() and
 * decodeAnswer(). The indicator goes up in httpCommonRequest() and must come down once for each
 * covered request, whichever way it ends.
 */
#include "net/http_util.h"

#include "engine/base/log.h"
#include "engine/runtime/http.h"
#include "engine/runtime/main_queue.h"
#include "net/http_loading.h"
#include "progress/crypto_utility.h"
#include "progress/game_data.h"
#include "progress/json_read.h"
#include "vexa_config.h"

namespace {

HttpUtil* s_instance = nullptr;

// A user id is kept in the save and sent back with every request, so only a
// short plain token is taken from the server.
bool isUsableUserId(const Json::Value& v) {
    if (!v.isString()) return false;
    const std::string& s = v.asString();
    // Empty is refused because an empty id is how httpCommonRequest() recognises that a login is
    // needed.
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

}  // namespace

std::string HttpResult::message() const {
    // Only a server that answered gives the first text; the default covers the rest, including a
    // missing user id and a request that was never sent.
    switch (error) {
        case Error::None:
            return "";
        case Error::Status:
        case Error::BadAnswer:
            return "服务器繁忙,请稍后再试!";
        default:
            return "网络无法连接,请重试!";
    }
}

const char* HttpResult::errorName() const {
    switch (error) {
        case Error::None:
            return "ok";
        case Error::Connect:
            return "no connection";
        case Error::Timeout:
            return "timed out";
        case Error::Status:
            return "refused";
        case Error::BadAnswer:
            return "unreadable answer";
        case Error::Cancelled:
            return "cancelled";
        case Error::NoUser:
            return "no user id";
        case Error::BadRequest:
            return "bad request";
    }
    return "?";
}

HttpUtil* HttpUtil::getInstance() {
    if (!s_instance) {
        s_instance = new HttpUtil();
        s_instance->init();
    }
    return s_instance;
}

void HttpUtil::destroyInstance() {
    // Drops only the singleton's own reference: a request under way holds another one until its
    // callback is done.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

bool HttpUtil::init() {
    baseUrl_ = VEXA_SERVER_URL;
    return true;
}

std::string HttpUtil::encodeRequest(const Json::Value& envelope) {
    return CryptoUtility::encodeData(Json::FastWriter().write(envelope), CryptoUtility::gameKey());
}

bool HttpUtil::decodeAnswer(const std::string& body, Json::Value& out) {
    // Reset first, so a failure leaves null in `out` and not an earlier answer. Valid JSON that
    // isn't an object, such as a list, also fails.
    out = Json::Value();
    std::string plain;
    if (!CryptoUtility::decode(body, CryptoUtility::gameKey(), 0, plain)) return false;
    Json::Value parsed;
    // Deep nesting reads as invalid instead of throwing.
    if (!JsonRead::parse(plain, parsed) || !parsed.isObject()) return false;
    out = std::move(parsed);
    return true;
}

HttpResult HttpUtil::readResponse(const vx::HttpResponse& r) {
    using F = vx::HttpResponse::Failure;
    HttpResult result;
    result.status = r.status;
    // Status 0 means no HTTP answer arrived; a failure that is neither a timeout nor a cancel
    // counts as a connection error.
    if (r.status == 0) {
        result.error = r.failure == F::Timeout     ? HttpResult::Error::Timeout
                       : r.failure == F::Cancelled ? HttpResult::Error::Cancelled
                                                   : HttpResult::Error::Connect;
        return result;
    }
    // A refusal may still explain itself in an encoded body.
    bool wellFormed = decodeAnswer(r.body, result.body);
    // The status is judged before the body: a 500 with a readable body is Status and keeps that
    // body, while a 200 with an unreadable one is BadAnswer.
    if (r.status < 200 || r.status > 299)
        result.error = HttpResult::Error::Status;
    else if (!r.succeed || !wellFormed)
        result.error = HttpResult::Error::BadAnswer;
    else
        result.error = HttpResult::Error::None;
    return result;
}

Json::Value HttpUtil::envelope(const Json::Value& fields) const {
    Json::Value e = fields;
    GameData* data = GameData::getInstance();
    // Written after the copy, so these replace fields of the same name from the caller. During
    // login the user id is still empty.
    e["user_id"] = data->getUserId();
    e["device_id"] = data->getDeviceId();
    e["version"] = GameData::kVersion;
    return e;
}

void HttpUtil::later(Callback done, HttpResult result) {
    // Posted instead of called, so `done` never runs inside the call that made the request.
    vx::MainQueue::instance().post([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void HttpUtil::httpCommonRequest(const std::string& endpoint, const Json::Value& fields, Callback done,
                                 bool cover) {
    // Null is accepted and becomes an empty object below. Anything else that isn't an object fails
    // here, before the indicator goes up.
    if (!fields.isObject() && !fields.isNull()) {
        vx::log("server: %s: the request is not a JSON object", endpoint.c_str());
        HttpResult bad;
        bad.error = HttpResult::Error::BadRequest;
        later(std::move(done), bad);
        return;
    }
    Json::Value f = fields.isNull() ? Json::Value(Json::objectValue) : fields;
    // The login request is exempt, or it would wait for its own answer.
    if (endpoint != kLoginEndpoint && GameData::getInstance()->getUserId().empty()) {
        if (cover) HttpLoading::show();
        // The request must be in the list before the login is answered. `cover` is stored with it
        // because its indicator is already up and someone has to lower it.
        waiting_.push_back({endpoint, std::move(f), std::move(done), cover});
        if (!loggingIn_) login();
        return;
    }
    if (cover) HttpLoading::show();
    send(endpoint, f, std::move(done), cover);
}

// `cover` here says the indicator is already up and must come down with the answer.
void HttpUtil::send(const std::string& endpoint, const Json::Value& fields, Callback done, bool cover) {
    vx::HttpRequest request;
    request.url = baseUrl_ + endpoint;
    request.headers = {"Content-Type: text/plain"};
    request.body = encodeRequest(envelope(fields));
    request.timeoutSeconds = timeout_;
    request.tag = endpoint;
    // An envelope is never empty text, so an empty result means the encoding failed. This path
    // ends before running_ is raised and lowers the indicator itself.
    if (request.body.empty()) {
        vx::log("server: %s: the request could not be encoded", endpoint.c_str());
        if (cover) HttpLoading::hide();
        HttpResult bad;
        bad.error = HttpResult::Error::BadRequest;
        later(std::move(done), bad);
        return;
    }
    ++running_;
    vx::RefPtr<HttpUtil> self(this);
    vx::HttpClient::instance().send(
        std::move(request), [self, endpoint, done = std::move(done), cover](const vx::HttpResponse& r) {
            // The counter and the indicator are settled before `done` runs, so a callback that
            // starts another request finds this one finished.
            --self->running_;
            if (cover) HttpLoading::hide();
            HttpResult result = readResponse(r);
            if (!result.ok())
                vx::log("server: %s %s (status %ld)", endpoint.c_str(), result.errorName(), r.status);
            if (done) done(result);
        });
}

void HttpUtil::login(Callback done) {
    // Stored before the test below, so a caller who arrives during a login gets the answer of the
    // one already running.
    if (done) loginDone_.push_back(std::move(done));
    if (loggingIn_) return;
    loggingIn_ = true;
    vx::RefPtr<HttpUtil> self(this);
    // Goes straight to send() without a cover: the requests that wait have raised their own
    // indicators.
    send(
        kLoginEndpoint, Json::Value(Json::objectValue),
        [self](const HttpResult& r) { self->loginAnswered(r); }, false);
}

void HttpUtil::loginAnswered(const HttpResult& answer) {
    // Cleared before the callbacks, so that one of them can start a new login.
    loggingIn_ = false;
    HttpResult result = answer;
    if (result.ok()) {
        if (isUsableUserId(result.body["user_id"])) {
            // The id has to be set before the waiting requests go out, since envelope() reads it
            // from GameData.
            GameData* data = GameData::getInstance();
            data->setUserId(result.body["user_id"].asString());
            data->saveMapData();
        } else {
            vx::log("server: login gave no user id");
            // A good answer without a usable id becomes a failure, so the waiting requests fail
            // too and aren't sent without an id.
            result.error = HttpResult::Error::NoUser;
        }
    }
    // Both lists are moved out before any callback runs. A callback may queue new requests or
    // logins, which would otherwise change the lists during the loops; those entries belong to the
    // next login.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    std::vector<Callback> loginDone = std::move(loginDone_);
    loginDone_.clear();
    for (Callback& fn : loginDone)
        if (fn) fn(result);
    for (Waiting& w : waiting) {
        if (result.ok()) {
            // With `cover` passed on, send() lowers the indicator; the failing branch lowers it
            // itself, so it happens once either way.
            send(w.endpoint, w.fields, std::move(w.done), w.cover);
        } else {
            if (w.cover) HttpLoading::hide();
            HttpResult failed = result;
            // The body belongs to the login's answer, so the waiting requests get the error and
            // status without it.
            failed.body = Json::Value();
            if (w.done) w.done(failed);
        }
    }
}
