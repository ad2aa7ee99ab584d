// The network tests' world: a headless director with a running scene, a fresh
// writable folder and save, and the stand-in game server on a free 127.0.0.1
// port (plus servers that misbehave on purpose).
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "net/http_util.h"
#include "net/stand_in_server.h"

namespace nt {

// An HTTP server on 127.0.0.1 for one test. With `hold` on, answers wait
// until release() (or five seconds), so nothing outlives the test.
class LocalServer {
  public:
    // The stand-in game server, its state kept in `dataDir` ("" = memory).
    explicit LocalServer(const std::string& dataDir);
    // A server answering every POST with `status` and `body` as they stand.
    LocalServer(int status, std::string body);
    ~LocalServer();

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/vexa/"; }
    bool bound() const { return port_ > 0; }
    StandInServer* game() { return game_.get(); }

    void hold();
    void release();
    // Waits (at most five seconds) until `n` requests have arrived.
    bool waitForArrivals(int n);
    int arrivals();
    // The raw body last posted to an endpoint.
    std::string lastBody(const std::string& endpoint);

  private:
    void start();
    void gate(const httplib::Request& req);

    httplib::Server http_;
    std::unique_ptr<StandInServer> game_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool holding_ = false;
    int arrived_ = 0;
    std::map<std::string, std::string> bodies_;
};

// A port on 127.0.0.1 that nothing listens on.
int closedPort();
// A socket that listens but never accepts: connections open and no answer comes.
class SilentPort {
  public:
    SilentPort();
    ~SilentPort();
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

class NetTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames, letting requests finish, until `done` holds (bounded); false if it never did.
    bool pump(const std::function<bool()>& done, int rounds = 200);
    // One request through HttpUtil, answered.
    HttpResult ask(const std::string& endpoint, const Json::Value& fields);
    void pointAt(const std::string& baseUrl);

    std::string dataDir_;
};

}  // namespace nt
