// Requests to the game server: the envelope every request carries ("user_id",
// "device_id", "version"), encoded with the data codec and posted to the base
// URL + endpoint; answers decoded and accepted only as a JSON object. A
// request made before the player has a user id waits for "login.php" first.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace vx {
struct HttpResponse;
}

struct HttpResult {
    enum class Error {
        None,
        Connect,    // no connection to the server
        Timeout,    // no answer in time
        Status,     // the server answered with a status other than 2xx
        BadAnswer,  // an answer that is not an encoded JSON object
        Cancelled,
        NoUser,      // the login gave no user id
        BadRequest,  // the request itself was not a JSON object
    };
    Error error = Error::BadAnswer;
    long status = 0;   // HTTP status, 0 when no answer came
    Json::Value body;  // the decoded answer (an object) when well-formed, null otherwise

    bool ok() const { return error == Error::None; }
    // The text shown to the player when a request failed.
    std::string message() const;
    // A short name of the error for the log.
    const char* errorName() const;
};

class HttpUtil : public vx::Ref {
  public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr const char* kLoginEndpoint = "login.php";
    static constexpr double kDefaultTimeout = 10;

    static HttpUtil* getInstance();
    // Forgets the instance (tests); its running requests still answer.
    static void destroyInstance();
    bool init();

    void setBaseUrl(const std::string& url) { baseUrl_ = url; }
    const std::string& getBaseUrl() const { return baseUrl_; }
    void setTimeout(double seconds) { timeout_ = seconds; }
    double getTimeout() const { return timeout_; }

    // Posts `fields` (a JSON object) with the envelope to `endpoint`; `done`
    // runs on the main thread, always exactly once. `cover` shows the waiting
    // indicator until the answer comes.
    void httpCommonRequest(const std::string& endpoint, const Json::Value& fields, Callback done,
                           bool cover = false);
    // Asks "login.php" for a user id and stores it; requests waiting for it follow.
    void login(Callback done = nullptr);
    bool isLoggingIn() const { return loggingIn_; }
    int getRunningCount() const { return running_; }

    // The request body: the envelope written with Json::FastWriter and encoded.
    static std::string encodeRequest(const Json::Value& envelope);
    // The answer's JSON object; false for anything else.
    static bool decodeAnswer(const std::string& body, Json::Value& out);
    static HttpResult readResponse(const vx::HttpResponse& response);

  private:
    struct Waiting {
        std::string endpoint;
        Json::Value fields;
        Callback done;
        bool cover;
    };
    Json::Value envelope(const Json::Value& fields) const;
    void send(const std::string& endpoint, const Json::Value& fields, Callback done, bool cover);
    void loginAnswered(const HttpResult& result);
    static void later(Callback done, HttpResult result);

    std::string baseUrl_;
    double timeout_ = kDefaultTimeout;
    bool loggingIn_ = false;
    int running_ = 0;
    std::vector<Waiting> waiting_;
    std::vector<Callback> loginDone_;
};
