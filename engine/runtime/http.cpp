/*
 * Runs HTTP requests on up to four worker threads, each transfer being one blocking curl call.
 * send numbers a request and queues it, workerLoop takes it and calls perform without the lock,
 * and deliver posts the answer to MainQueue, so callbacks run where that queue is drained. mutex_
 * guards the queue, the worker list, the counters and the stop flags. Cancelling raises
 * cancelBefore_, an atomic that running transfers compare with their own number.
 */
#include "engine/runtime/http.h"

#include <curl/curl.h>

#include "engine/base/log.h"
#include "engine/runtime/main_queue.h"

namespace vx {
namespace {

// State of one transfer, shared by perform and the two curl callbacks; it lives on perform's stack
// until the transfer ends.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<uint64_t>* cancelBefore = nullptr;
    uint64_t generation = 0;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before appending, so the body never grows past the limit; an answer of exactly
    // kMaxBody bytes still passes.
    if (t->body.size() + n > HttpClient::kMaxBody) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

// Called by curl during the transfer (about once a second even when idle);
// a non-zero return aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->generation < t->cancelBefore->load() ? 1 : 0;
}

bool allowedUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpResponse failed(HttpResponse::Failure why, std::string text, const std::string& tag) {
    HttpResponse r;
    r.failure = why;
    r.error = std::move(text);
    r.tag = tag;
    return r;
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Answers are posted into the main queue; making it first means it outlives us at exit.
    MainQueue::instance();
    // Done here, before the first worker can exist, since workers use curl at once.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    // The workers must be joined before curl's global state goes away, as one may still be in a
    // transfer.
    shutdown();
    curl_global_cleanup();
}

void HttpClient::post(const std::string& url, const std::vector<std::string>& headers,
                      const std::string& body, double timeoutSeconds, Callback done, const std::string& tag) {
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    r.body = body;
    r.timeoutSeconds = timeoutSeconds;
    r.tag = tag;
    send(std::move(r), std::move(done));
}

void HttpClient::send(HttpRequest request, Callback done) {
    if (!allowedUrl(request.url)) {
        log("http: refusing %s (only http and https)", request.url.c_str());
        HttpResponse r = failed(HttpResponse::Failure::Other, "unsupported URL", request.tag);
        // Even a refused request answers through the queue, so done never runs inside send and the
        // caller need not expect it before send returns.
        MainQueue::instance().post([r, done = std::move(done)] {
            if (done) done(r);
        });
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Job job;
    job.request = std::move(request);
    job.done = std::move(done);
    // Numbers start at 1 while cancelBefore_ starts at 0, so nothing counts as cancelled until a
    // cancel happens.
    job.generation = ++generation_;
    queue_.push_back(std::move(job));
    // A thread is added only when none is waiting and the limit allows it. The new one may miss
    // the notify below, but it checks the queue before it sleeps, so the job is not lost.
    if (idleWorkers_ == 0 && static_cast<int>(workers_.size()) < kMaxWorkers)
        workers_.emplace_back([this] { workerLoop(); });
    wake_.notify_one();
}

void HttpClient::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idleWorkers_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idleWorkers_;
        // Checked before taking a job: once stopping, whatever is queued is left alone.
        if (stopping_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Counted under the same lock as the pop, so waitForIdle cannot see an empty queue and no
        // running job while this one is in hand.
        ++running_;
        lock.unlock();
        HttpResponse response = perform(job);
        lock.lock();
        // Posted before running_ drops, so when waitForIdle returns the answer is already in
        // MainQueue.
        deliver(job, std::move(response));
        --running_;
        if (queue_.empty() && running_ == 0) idle_.notify_all();
    }
}

// Called with mutex_ held.
void HttpClient::deliver(Job& job, HttpResponse response) {
    // Reading silent_ under the lock means that no worker posts an answer once shutdown has set
    // it.
    if (silent_) return;
    MainQueue::instance().post([response = std::move(response), done = std::move(job.done),
                                method = job.request.method, url = job.request.url] {
        if (!response.succeed)
            log("http: %s %s failed: %s", method == HttpRequest::Method::Post ? "POST" : "GET", url.c_str(),
                response.error.c_str());
        if (done) done(response);
    });
}

HttpResponse HttpClient::perform(const Job& job) {
    const HttpRequest& req = job.request;
    // Catches a cancel that came after the job left the queue but before curl started.
    if (job.generation < cancelBefore_.load())
        return failed(HttpResponse::Failure::Cancelled, "cancelled", req.tag);
    CURL* c = curl_easy_init();
    if (!c) return failed(HttpResponse::Failure::Other, "cannot start a transfer", req.tag);

    Transfer t;
    t.cancelBefore = &cancelBefore_;
    t.generation = job.generation;
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& h : req.headers) headers = curl_slist_append(headers, h.c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(c, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    if (req.method == HttpRequest::Method::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps only the pointer, so the body must stay in the job until the transfer ends.
        // The explicit size lets it contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, req.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    if (req.timeoutSeconds > 0) {
        // 2.5 s becomes 2500 ms, and anything from a day up is held at one day. A tiny value such
        // as 0.0004 s would round down to 0, which curl takes as no timeout, so it is raised to 1.
        long ms = req.timeoutSeconds >= 86400.0 ? 86400000L : static_cast<long>(req.timeoutSeconds * 1000.0);
        if (ms < 1) ms = 1;
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // curl calls the progress function only when NOPROGRESS is off; without this line a running
    // transfer could not be cancelled.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode rc = curl_easy_perform(c);
    HttpResponse r;
    r.tag = req.tag;
    // Must be read before the handle is cleaned up. A failed transfer can carry a status too, so
    // succeed is the field to test.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(c);

    std::string text = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
    switch (rc) {
        case CURLE_OK:
            r.body = std::move(t.body);
            // Redirects are not followed by default in curl, so a 3xx answer ends as
            // Failure::Status, with its body kept.
            if (r.status >= 200 && r.status < 300) {
                r.succeed = true;
                r.failure = HttpResponse::Failure::None;
            } else {
                r.failure = HttpResponse::Failure::Status;
                r.error = "HTTP status " + std::to_string(r.status);
            }
            return r;
        case CURLE_OPERATION_TIMEDOUT:
            r.failure = HttpResponse::Failure::Timeout;
            break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
            r.failure = HttpResponse::Failure::Connect;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            r.failure = HttpResponse::Failure::Cancelled;
            text = "cancelled";
            break;
        case CURLE_WRITE_ERROR:
            // curl reports the same write error for any short return from onData; tooLarge tells
            // the size limit apart.
            r.failure = t.tooLarge ? HttpResponse::Failure::TooLarge : HttpResponse::Failure::Other;
            if (t.tooLarge) text = "answer too large";
            break;
        default:
            r.failure = HttpResponse::Failure::Other;
            break;
    }
    r.error = text;
    return r;
}

void HttpClient::cancelAll() {
    // Declared outside the lock so that the emptied jobs are destroyed after it is released.
    std::deque<Job> queued;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With 5 as the last number given, this stores 6: requests 1 to 5 are cancelled and the
        // next one, numbered 6, runs. Queued jobs are answered below, while running ones are
        // aborted by onProgress and answered by their worker.
        cancelBefore_.store(generation_ + 1);
        queued.swap(queue_);
        for (Job& job : queued)
            deliver(job, failed(HttpResponse::Failure::Cancelled, "cancelled", job.request.tag));
        if (running_ == 0) idle_.notify_all();
    }
}

void HttpClient::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        silent_ = true;
        stopping_ = true;
        cancelBefore_.store(generation_ + 1);
        queue_.clear();
        // The threads are moved out and joined without the lock, because each worker needs it to
        // wake and return. A transfer in progress ends at its next progress call, so joining can
        // take about a second.
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (auto& w : workers) w.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // Clearing the flags lets a later send start new workers.
    stopping_ = false;
    silent_ = false;
    idleWorkers_ = 0;
    // Wakes waitForIdle, since the queue was emptied here and not by a worker.
    idle_.notify_all();
}

void HttpClient::waitForIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // This may block the main thread, because running_ falls when an answer is posted, not when
    // its callback has run.
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

}  // namespace vx
