/*
 * Checks the HTTP client against a small server running in the same process. Requests run on the
 * client's worker threads, and their answers go to the main queue, so callbacks run when the test
 * drains that queue. Most tests therefore post, wait until the client is idle, drain, and then
 * look at the collected answers. The server's slow path holds requests open until released, which
 * lets tests cancel, time out or shut down while a request is known to be running.
 */
#include "engine/runtime/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/runtime/main_queue.h"

namespace {

using vx::HttpClient;
using vx::HttpResponse;
using Failure = vx::HttpResponse::Failure;

// A server on 127.0.0.1 for one test. "/slow" holds its answer until the
// test lets it go (or five seconds pass), so nothing outlives the test.
class LocalServer {
  public:
    LocalServer() {
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("echo:" + req.body + " x-game:" + req.get_header_value("X-Game"), "text/plain");
        });
        server_.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        // One byte more than the client accepts, the smallest answer that must be refused.
        server_.Post("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(HttpClient::kMaxBody + 1, 'x'), "text/plain");
        });
        server_.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++arrived_;
            cv_.notify_all();
            // The wait gives up the mutex, so further slow requests can arrive meanwhile. The
            // condition is checked first, so a request that comes after release is answered at
            // once.
            cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // The port is bound here and not on the thread, so url gives the right address as soon as
        // the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Release comes first: a handler still waiting on /slow would hold up the end of the server
    // thread for as long as five seconds. The join must finish before the members go, since the
    // handlers use the mutex and the counters.
    ~LocalServer() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Waits (at most five seconds) until `n` slow requests have reached the server.
    bool waitForArrivals(int n) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Shares the condition variable with the handlers, which notify after raising the count.
        // Returns false if the time runs out first.
        return cv_.wait_for(lock, std::chrono::seconds(5), [&] { return arrived_ >= n; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }
    bool bound() const { return port_ > 0; }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable cv_;
    int arrived_ = 0;
    bool released_ = false;
};

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
    // The address leaves the port at 0, so the system picks a free one and getsockname reads back
    // which. The socket is closed without ever listening, so a connection to that port is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
  protected:
    // Cancelling first keeps the wait short even if a request has a long timeout. Cancelled
    // requests still queue an answer, so the drain comes last; without it those answers would run
    // during the next test.
    void TearDown() override {
        HttpClient::instance().cancelAll();
        HttpClient::instance().waitForIdle();
        vx::MainQueue::instance().drain();
    }
    // Finishes every request and runs the answers on this (the main) thread.
    void settle() {
        HttpClient::instance().waitForIdle();
        vx::MainQueue::instance().drain();
    }
    // The callback holds a reference to the list, so the list must live until the answer has been
    // delivered. Tests settle before their list goes out of scope.
    HttpClient::Callback keep(std::vector<HttpResponse>& into) {
        return [this, &into](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            into.push_back(r);
        };
    }
    // Taken when the fixture is built, on the thread that runs the test; callbacks compare their
    // own thread with it.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(HttpTest, PostDeliversAnswersOnTheMainThread) {
    LocalServer server;
    ASSERT_TRUE(server.bound());
    std::vector<HttpResponse> got;
    for (int i = 0; i < 6; ++i)
        HttpClient::instance().post(server.url("/echo"), {"X-Game: vexa"}, "body" + std::to_string(i), 5,
                                    keep(got), "tag" + std::to_string(i));
    // Waiting for idle alone runs no callback. The work is finished here, but the answers stay
    // queued until the drain.
    HttpClient::instance().waitForIdle();
    EXPECT_TRUE(got.empty()) << "answers wait for the main queue";
    vx::MainQueue::instance().drain();
    ASSERT_EQ(got.size(), 6u);
    std::set<std::string> tags;
    // The requests may finish in any order, so each answer is matched by its tag and not by its
    // place: "tag3" without its first three characters is "3", which makes the expected body
    // "echo:body3 x-game:vexa". The set then shows that no answer came twice.
    for (const auto& r : got) {
        EXPECT_TRUE(r.succeed) << r.error;
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.failure, Failure::None);
        EXPECT_EQ(r.body, "echo:body" + r.tag.substr(3) + " x-game:vexa");
        tags.insert(r.tag);
    }
    EXPECT_EQ(tags.size(), 6u);
}

TEST_F(HttpTest, FailuresAreReportedAsSuch) {
    LocalServer server;
    ASSERT_TRUE(server.bound());
    struct Case {
        const char* label;
        std::string url;
        Failure failure;
        long status;
    } cases[] = {
        {"status 404", server.url("/missing"), Failure::Status, 404},
        {"refused connection", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x", Failure::Connect,
         0},
        {"answer too large", server.url("/big"), Failure::TooLarge, 200},
        {"not http", "file:///etc/hostname", Failure::Other, 0},
        {"no scheme", "127.0.0.1/x", Failure::Other, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<HttpResponse> got;
        HttpClient::instance().post(c.url, {}, "{}", 5, keep(got));
        settle();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0].succeed);
        EXPECT_EQ(got[0].failure, c.failure);
        EXPECT_EQ(got[0].status, c.status);
        EXPECT_FALSE(got[0].error.empty());
        // An error status still delivers the server's body, so callers can read its explanation.
        if (c.failure == Failure::Status) {
            EXPECT_EQ(got[0].body, "nope");
        }
    }
}

TEST_F(HttpTest, SlowServerTimesOut) {
    LocalServer server;
    std::vector<HttpResponse> got;
    // The limit of 0.3 seconds is far below the server's five second hold, so the client has to
    // give up first. The server is released after the answer is settled, otherwise the request
    // could succeed.
    HttpClient::instance().post(server.url("/slow"), {}, "", 0.3, keep(got));
    settle();
    server.release();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].succeed);
    EXPECT_EQ(got[0].failure, Failure::Timeout);
    EXPECT_EQ(got[0].body, "");
}

TEST_F(HttpTest, CancelAllEndsRunningAndQueuedRequests) {
    LocalServer server;
    // Three more than the client runs at once, so at least three are still waiting in line when
    // the cancel comes.
    const int kRequests = HttpClient::kMaxWorkers + 3;  // some run, some wait in line
    std::vector<HttpResponse> got;
    for (int i = 0; i < kRequests; ++i)
        HttpClient::instance().post(server.url("/slow"), {}, "", 30, keep(got));
    // Makes sure that at least one request is really under way, so the cancel has to interrupt it
    // and not just empty the line.
    ASSERT_TRUE(server.waitForArrivals(1));
    HttpClient::instance().cancelAll();
    settle();
    // Each request gets exactly one answer, including those that were never started.
    ASSERT_EQ(got.size(), static_cast<size_t>(kRequests));
    for (const auto& r : got) {
        EXPECT_FALSE(r.succeed);
        EXPECT_EQ(r.failure, Failure::Cancelled);
    }
    server.release();
    // The client carries on after a cancel.
    got.clear();
    HttpClient::instance().post(server.url("/echo"), {}, "again", 5, keep(got));
    settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].succeed);
}

TEST_F(HttpTest, ShutdownDropsAnswersAndJoinsTheWorkers) {
    LocalServer server;
    std::vector<HttpResponse> got;
    HttpClient::instance().post(server.url("/slow"), {}, "", 30, keep(got));
    ASSERT_TRUE(server.waitForArrivals(1));
    // Unlike cancelAll, shutdown delivers no answer for the running request: nothing is left in
    // the main queue and the callback is not called.
    HttpClient::instance().shutdown();
    EXPECT_EQ(vx::MainQueue::instance().pending(), 0u);
    vx::MainQueue::instance().drain();
    EXPECT_TRUE(got.empty());
    server.release();
    // A post after shutdown works again, so shutting down is not final. No header is sent this
    // time, so the echo ends right after "x-game:".
    HttpClient::instance().post(server.url("/echo"), {}, "after", 5, keep(got));
    settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, "echo:after x-game:");
}

}  // namespace
