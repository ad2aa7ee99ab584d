// The HTTP client: requests run on worker threads and their answers come back
// on the main thread through MainQueue, in the order they complete.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx {

struct HttpRequest {
    enum class Method { Post, Get };
    Method method = Method::Post;
    std::string url;                   // http:// or https:// only
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    double timeoutSeconds = 10;  // whole request, connection included; <= 0 means no limit
    std::string tag;             // handed back in the response
};

struct HttpResponse {
    enum class Failure { None, Timeout, Connect, Cancelled, TooLarge, Status, Other };
    bool succeed = false;  // the transfer completed with a 2xx status
    long status = 0;       // 0 when no answer came
    std::string body;
    std::string error;  // plain text, empty on success
    Failure failure = Failure::Other;
    std::string tag;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static HttpClient& instance();
    ~HttpClient();

    // Queues the request; `done` runs on the main thread (MainQueue::drain).
    void send(HttpRequest request, Callback done);
    void post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
              double timeoutSeconds, Callback done, const std::string& tag = "");

    // Ends every queued and running request; each delivers a failed response
    // with Failure::Cancelled. Later requests run normally.
    void cancelAll();
    // Cancels everything without delivering, and joins the workers.
    void shutdown();
    // Blocks until no request is queued or running (their answers may still
    // wait in MainQueue). For tests and tools.
    void waitForIdle();

    // Answers larger than this fail with Failure::TooLarge.
    static constexpr size_t kMaxBody = 16 * 1024 * 1024;
    static constexpr int kMaxWorkers = 4;

private:
    HttpClient();
    struct Job {
        HttpRequest request;
        Callback done;
        uint64_t generation = 0;
    };
    void workerLoop();
    HttpResponse perform(const Job& job);
    void deliver(Job& job, HttpResponse response);

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<std::thread> workers_;
    int idleWorkers_ = 0;
    int running_ = 0;
    bool stopping_ = false;
    bool silent_ = false;  // shutting down: answers are dropped
    // Requests older than this generation are cancelled; curl's progress
    // callback reads it while a transfer runs.
    std::atomic<uint64_t> cancelBefore_{0};
    uint64_t generation_ = 0;
};

}  // namespace vx
