/*
 * Plays both ends of a request inside one test process: HTTP servers run on background threads
 * while the test's own thread steps the client's frames. A request to a LocalServer passes the
 * gate, which counts it and may hold it, then gets its answer and leaves its body behind for the
 * test to read. The test and the server threads share the counter, the hold flag and the bodies,
 * all under one mutex. On the client side SetUp rebuilds the singletons around a new folder, and
 * ask sends a request and pumps frames until its callback has run.
 */
#include "net_env.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "engine/runtime/director.h"
#include "engine/runtime/files.h"
#include "engine/runtime/http.h"
#include "engine/runtime/main_queue.h"
#include "engine/runtime/settings.h"
#include "engine/scene/scene.h"
#include "net/http_game_data.h"
#include "net/http_loading.h"
#include "screens/net_wiring.h"
#include "progress/game_data.h"
#include "progress/heart_system_util.h"
#include "support/paths.h"
#include "tools/server_http.h"

namespace nt {

LocalServer::LocalServer(const std::string& dataDir) : game_(std::make_unique<StandInServer>(dataDir)) {
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        gate(req);
        // Unhandled tells httplib to go on with normal routing once the gate has let the request
        // through.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    vexa::bindStandInServer(http_, *game_, "/vexa/");
    start();
}

// No game server is created here, so game() returns null for this kind.
LocalServer::LocalServer(int status, std::string body) {
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        gate(req);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http_.Post(".*", [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "text/plain");
    });
    start();
}

void LocalServer::start() {
    // The body is read only after routing starts, so it is kept on the way out.
    http_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The key is what follows the last slash: "/vexa/login.php" is kept as "login.php". A
        // later request to the same endpoint replaces the body.
        bodies_[req.path.substr(req.path.rfind('/') + 1)] = req.body;
    });
    // Binding happens before the thread starts, so the port is known when the constructor returns.
    // A failed bind gives a negative port, which bound() reports.
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
}

LocalServer::~LocalServer() {
    // Held handlers must be let go first, or stopping the server would have to wait for their five
    // seconds to run out.
    release();
    http_.stop();
    thread_.join();
}

void LocalServer::gate(const httplib::Request&) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counted before the wait, so waitForArrivals can return while the answer is still held. The
    // wait gives up the mutex, which lets release() and arrivals() in.
    ++arrived_;
    cv_.notify_all();
    cv_.wait_for(lock, std::chrono::seconds(5), [this] { return !holding_; });
}

void LocalServer::hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = true;
}

void LocalServer::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = false;
    cv_.notify_all();
}

bool LocalServer::waitForArrivals(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return arrived_ >= n; });
}

int LocalServer::arrivals() {
    std::lock_guard<std::mutex> lock(mutex_);
    return arrived_;
}

std::string LocalServer::lastBody(const std::string& endpoint) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bodies_.find(endpoint);
    return it == bodies_.end() ? std::string() : it->second;
}

namespace {
int boundSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still 0, so the system picks a free one and getsockname reads it back.
    // On failure port keeps the caller's value, and the descriptor is still the caller's to close.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return fd;
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

int closedPort() {
    int port = 0;
    int fd = boundSocket(port);
    if (fd >= 0) close(fd);
    return port;
}

SilentPort::SilentPort() {
    fd_ = boundSocket(port_);
    if (fd_ >= 0) listen(fd_, 8);
}

SilentPort::~SilentPort() {
    if (fd_ >= 0) close(fd_);
}

void NetTest::SetUp() {
    auto& director = vx::Director::instance();
    director.reset();
    director.runWithScene(vx::Scene::create());
    director.step(1.0f / 60);
    dataDir_ = vt::makeTempDir("net");
    // The folder is switched before the settings and the game data are loaded again, so neither
    // sees what an earlier test saved.
    vx::Files::instance().setWritableDir(dataDir_);
    vx::Settings::instance().reload();
    GameData::destroyInstance();
    GameData::getInstance()->setDeviceId("test-device-1");
    HttpUtil::destroyInstance();
    HttpGameData::destroyInstance();
    HttpUtil::getInstance()->setTimeout(5);
}

void NetTest::TearDown() {
    uninstallNetwork();
    // Requests are cancelled and waited for, then their queued answers run, all before the objects
    // they may use are destroyed.
    vx::HttpClient::instance().cancelAll();
    vx::HttpClient::instance().waitForIdle();
    vx::MainQueue::instance().drain();
    while (HttpLoading::coverCount() > 0) HttpLoading::hide();
    HttpUtil::destroyInstance();
    HttpGameData::destroyInstance();
    HeartSystemUtil::destroyInstance();
    vx::Director::instance().reset();
}

bool NetTest::pump(const std::function<bool()>& done, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        // Each round checks first, then lets the network finish and steps one frame to deliver the
        // answers. The default 200 rounds are about 3.3 seconds of game time.
        if (done()) return true;
        vx::HttpClient::instance().waitForIdle();
        vx::Director::instance().step(1.0f / 60);
    }
    return done();
}

HttpResult NetTest::ask(const std::string& endpoint, const Json::Value& fields) {
    // Shared with the callback: a request that never answered in time still
    // answers (cancelled) after this returns.
    auto got = std::make_shared<std::pair<HttpResult, int>>();
    HttpUtil::getInstance()->httpCommonRequest(endpoint, fields, [got](const HttpResult& r) {
        got->first = r;
        ++got->second;
    });
    EXPECT_TRUE(pump([&] { return got->second > 0; })) << endpoint << " never answered";
    // Exactly once, also after a few more frames.
    pump([] { return false; }, 3);
    EXPECT_EQ(got->second, 1) << endpoint;
    // If no answer came, this is a default-constructed result and the failure is already recorded.
    return got->first;
}

void NetTest::pointAt(const std::string& baseUrl) {
    HttpUtil::getInstance()->setBaseUrl(baseUrl);
}

}  // namespace nt
