/*
 * Runs HTTP transfers for callers on other threads, all on one thread of its own. Submit fills a
 * Job and queues it in the Core, whose mutex guards the queues; the loop in Run turns queued jobs
 * into Exchanges on the multi handle, where curl's callbacks fill the response, and Finish
 * publishes it to whoever sits in Wait. Owners talk back only through the job's `abandoned` flag
 * and a wake. Jobs hold the Core weakly, so they may outlive the pool. Once `stopped` is set, new
 * jobs are failed instead of queued.
 */
#include "engine/net/transfer_pool.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/net/network.h"
#include "engine/net/transfer_limits.h"
#include "engine/platform/device_settings.h"

namespace wick::net::pool {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMillis = 1000;  // the pool is woken for new work, abandonment and the stop, so this only idles
constexpr int kFirstErrorStatus = 400;

// The deleter is a captureless lambda's type, so an Owned needs no function passed in and is no
// bigger than the bare handle.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

}  // namespace

// What the pool's thread and the jobs' owners share. The multi handle lives as long as the thread runs.
struct Core {
    // Guards everything below it. `multi` is null until the thread has made its handle and again
    // once the loop has ended.
    std::mutex mutex;
    std::deque<std::shared_ptr<Job>> waiting, waitingInBackground;
    CURLM* multi = nullptr;
    bool stopped = false;
    int inFlight = 0;

    // May be called from any thread, but not with `mutex` held. The lock keeps the handle alive
    // during the call, since Run sets `multi` to null under the same mutex before it frees the
    // handle.
    void Wake() {
        const std::lock_guard lock(mutex);
        if (multi) curl_multi_wakeup(multi);
    }
};

namespace {

// The response must be complete before this call, as the owner may read it as soon as `done` is
// set. An empty error leaves `response.error` as it is.
void Finish(Job& job, std::string error = {}) {
    if (!error.empty()) job.response.error = std::move(error);
    {
        // Without the lock, a waiter could find `done` unset, miss the notification and then fall
        // asleep for good.
        const std::lock_guard lock(job.mutex);
        job.done.store(true, std::memory_order_release);
    }
    job.finished.notify_all();
    job.unanswered.reset();  // after `done`, so that a frame that no longer waits finds it
}

// One job in flight: its easy handle and what curl reports into.
struct Exchange {
    // curl holds this object's address and a pointer into the job's request body, so an Exchange
    // must not move while in flight. Members go in reverse order, so the job outlasts the easy
    // handle.
    std::shared_ptr<Job> job;
    Owned<CURL, curl_easy_cleanup> curl{curl_easy_init()};
    // An entry with no value keeps curl from sending that header and from waiting for a go-ahead
    // before a larger body. Because the list is never empty, appending keeps the same head, and
    // Configure need not store what curl_slist_append returns.
    Owned<curl_slist, curl_slist_free_all> headers{curl_slist_append(nullptr, "Expect:")};
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    Exchange& exchange = *static_cast<Exchange*>(target);
    std::string& body = exchange.job->response.body;
    // Checked before appending, so the body never outgrows the limit and the subtraction stays at
    // zero or above. With a limit of 100 and 80 bytes held, 20 more are taken and 21 are refused.
    if (exchange.job->abandoned || size > exchange.job->request.largestBody - body.size()) {
        // Tells a refusal for size from one for abandonment; curl reports both as the same write
        // error.
        exchange.tooLarge = !exchange.job->abandoned;
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(data, size);
    return size;
}

// Gets one whole line at a time, with its line end and without a terminating zero.
std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    Headers& headers = static_cast<Exchange*>(target)->job->response.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those of a redirect
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // The end is trimmed before the cut at the colon. The colon itself is no blank, so it
        // survives the trim and the second substr stays in range even for "Name:" with no value.
        std::string_view value = line.substr(0, line.find_last_not_of(" \t\r\n") + 1).substr(colon + 1);
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        headers[std::string(line.substr(0, colon))] = value;
    }
    return size;
}

// curl copies the strings it is given here, but not the header list or the POST body, which must
// stay as they are until the transfer ends.
void Configure(Exchange& exchange) {
    CURL* curl = exchange.curl.get();
    const Job& job = *exchange.job;
    const Request& request = job.request;
    for (const auto& [name, value] : request.headers)
        curl_slist_append(exchange.headers.get(), fmt::format("{}: {}", name, value).c_str());
    // The way back from an easy handle to its Exchange, used by FinishCompleted.
    curl_easy_setopt(curl, CURLOPT_PRIVATE, &exchange);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, exchange.headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);  // HTTP/2 lower-cases header names
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.timeoutMillis);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(job.timeoutMillis, kConnectTimeout.count()));
    // A transfer that stays below this rate for kStallTime fails, even if its whole timeout is not
    // used up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(kStallTime.count()));
    // Turns down a body by its announced length, before it is downloaded; OnBody counts the ones
    // that come without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.largestBody));
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // quitting must not wait for a stuck name look-up
    if (HostOf(request.url) == "127.0.0.1" || HostOf(request.url) == "localhost") {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (!job.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.c_str());
    if (request.method == Method::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.method == Method::Post) {
        // The size is given because the body may contain zero bytes. CURLOPT_POSTFIELDS also makes
        // the request a POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// Size comes first, because curl calls OnBody's refusal a mere write error. After that a failed
// transfer goes before a bad status: 404 gives "HTTP/1.1 404", while 304 gives the empty string
// that stands for success.
std::string ErrorOf(const Exchange& exchange, CURLcode result, long status) {
    if (exchange.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("The answer is larger than {} bytes", exchange.job->request.largestBody);
    }
    if (result != CURLE_OK) return curl_easy_strerror(result);
    if (status >= kFirstErrorStatus) return fmt::format("HTTP/1.1 {}", status);
    return {};
}

class Pool {
public:
    Pool() : core_(std::make_shared<Core>()) {}
    Pool(const Pool&) = delete;

    ~Pool() {
        thread_.request_stop();
        core_->Wake();
        if (thread_.joinable()) thread_.join();
        // Needed when no job ever started the thread, as nothing else has set `stopped` then.
        // After a thread has run, it finds the queues empty.
        FailWaiting("The game is quitting");
    }

    void Add(const std::shared_ptr<Job>& job) {
        {
            const std::lock_guard lock(core_->mutex);
            // Takes the job's mutex while holding the core's. Nothing may take them the other way
            // round, which is why Wait unlocks before it calls Abandon.
            if (core_->stopped) return Finish(*job, "The game is quitting");
            (job->request.background ? core_->waitingInBackground : core_->waiting).push_back(job);
            // Started under the lock, so that two callers cannot both start it.
            if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        }
        // Outside the block above, since Wake takes the same mutex. If the thread has no handle
        // yet nothing is lost: it looks at the queues before it first sleeps.
        core_->Wake();
    }

    const std::shared_ptr<Core>& SharedCore() const { return core_; }

private:
    void Run(const std::stop_token& stop) {
        // Once per process, however many pools come and go; a later pool's thread sees the same
        // result.
        static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (kStarted != CURLE_OK || !multi) return FailWaiting("The HTTP client could not be started");
        curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, static_cast<long>(kTransfersAtOnce));
        {
            const std::lock_guard lock(core_->mutex);
            core_->multi = multi.get();
        }
        // Made with the mutex free: if the stop was already asked for, the callback runs right
        // here and locks it.
        const std::stop_callback wake(stop, [this] { core_->Wake(); });
        while (!stop.stop_requested()) {
            // Before TakeTurns, so that the places of abandoned transfers are given away in the
            // same round.
            DropAbandoned(multi.get());
            TakeTurns(multi.get());
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            // A finished transfer's turn passes on at once, without waiting for the others' sockets.
            if (FinishCompleted(multi.get()) && HasWaiting()) continue;
            // A wake that comes just before this call is remembered by curl and ends the poll at
            // once, so a job added after HasWaiting does not wait out the interval.
            curl_multi_poll(multi.get(), nullptr, 0, kPollMillis, nullptr);
        }
        {
            const std::lock_guard lock(core_->mutex);
            core_->multi = nullptr;
        }
        // The easy handles leave the multi handle and are freed while it still exists; it is
        // cleaned up only when Run returns.
        for (auto& exchange : inFlight_) End(multi.get(), *exchange, "The game is quitting");
        inFlight_.clear();
        SetInFlight();
        FailWaiting("The game is quitting");
    }

    // The waiting jobs in order while there is room, a background one only when no other waits and fewer than its
    // share are in flight.
    void TakeTurns(CURLM* multi) {
        while (std::ssize(inFlight_) < kTransfersAtOnce) {
            const bool roomInBackground = std::ranges::count_if(inFlight_, [](const auto& exchange) {
                                              return exchange->job->request.background;
                                          }) < kBackgroundAtOnce;
            std::shared_ptr<Job> job;
            {
                const std::lock_guard lock(core_->mutex);
                // When only background jobs wait and their share is used up, this picks the empty
                // `waiting`, and the loop ends with them still queued.
                std::deque<std::shared_ptr<Job>>& queue =
                    core_->waiting.empty() && roomInBackground ? core_->waitingInBackground : core_->waiting;
                if (queue.empty()) break;
                job = std::move(queue.front());
                queue.pop_front();
            }
            auto exchange = std::make_unique<Exchange>();
            exchange->job = std::move(job);
            if (!exchange->curl || !exchange->headers) {
                Finish(*exchange->job, "The HTTP client could not be started");
                continue;
            }
            Configure(*exchange);
            curl_multi_add_handle(multi, exchange->curl.get());
            // The vector may shift its pointers, but the Exchange that curl points to stays put.
            inFlight_.push_back(std::move(exchange));
        }
        SetInFlight();
    }

    // Also true for background jobs that have no room yet. Run then goes round once more and, if
    // nothing else has finished, polls.
    bool HasWaiting() {
        const std::lock_guard lock(core_->mutex);
        return !core_->waiting.empty() || !core_->waitingInBackground.empty();
    }

    // Whether any finished.
    bool FinishCompleted(CURLM* multi) {
        bool any = false;
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &unread)) {
            if (message->msg != CURLMSG_DONE) continue;
            Exchange* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            Response& response = exchange->job->response;
            // All of the response is settled before End, which hands it to the owner. The message
            // is invalid once End has removed the handle, so its result is read before that too.
            response.status = status;
            response.tooLarge = exchange->tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED;
            // Swapping frees the memory, where clear() would keep it.
            if (response.tooLarge) std::string().swap(response.body);
            End(multi, *exchange, ErrorOf(*exchange, message->data.result, status));
            std::erase_if(inFlight_, [&](const auto& held) { return held.get() == exchange; });
            any = true;
        }
        SetInFlight();
        return any;
    }

    // Those in flight and those waiting, so that a waiting job costs nothing once its owner has gone.
    void DropAbandoned(CURLM* multi) {
        std::erase_if(inFlight_, [&](const auto& exchange) {
            if (!exchange->job->abandoned) return false;
            End(multi, *exchange, "Abandoned");
            return true;
        });
        std::deque<std::shared_ptr<Job>> dropped;
        {
            const std::lock_guard lock(core_->mutex);
            for (auto* queue : {&core_->waiting, &core_->waitingInBackground}) {
                // Stable, so that the jobs that stay keep their turn.
                const auto kept = std::stable_partition(queue->begin(), queue->end(),
                                                        [](const auto& job) { return !job->abandoned; });
                dropped.insert(dropped.end(), std::make_move_iterator(kept), std::make_move_iterator(queue->end()));
                queue->erase(kept, queue->end());
            }
        }
        for (const auto& job : dropped) Finish(*job, "Abandoned");
        SetInFlight();
    }

    // The handle is removed first, so that no callback can write to the response once its owner
    // may read it.
    static void End(CURLM* multi, Exchange& exchange, std::string error) {
        curl_multi_remove_handle(multi, exchange.curl.get());
        Finish(*exchange.job, std::move(error));
    }

    // Sets `stopped` and empties the queues under one lock, so a job is either failed here or
    // refused by Add. The jobs are finished after the lock is released.
    void FailWaiting(const char* reason) {
        std::deque<std::shared_ptr<Job>> left;
        {
            const std::lock_guard lock(core_->mutex);
            core_->stopped = true;
            left = std::exchange(core_->waiting, {});
            left.insert(left.end(), std::make_move_iterator(core_->waitingInBackground.begin()),
                        std::make_move_iterator(core_->waitingInBackground.end()));
            core_->waitingInBackground.clear();
        }
        for (const auto& job : left) Finish(*job, reason);
    }

    // Copies the count for CurrentLoad, which may not touch the thread's own `inFlight_`.
    void SetInFlight() {
        const std::lock_guard lock(core_->mutex);
        core_->inFlight = static_cast<int>(inFlight_.size());
    }

    std::shared_ptr<Core> core_;
    std::vector<std::unique_ptr<Exchange>> inFlight_;  // the pool's thread alone
    std::jthread thread_;                              // last, so that it is joined before the rest goes
};

}  // namespace

std::shared_ptr<Job> Submit(Request request) {
    auto job = std::make_shared<Job>();
    // No timeout, or a negative one, means the default. The device setting can only shorten it:
    // with 30000 asked and a setting of 5000 the job gets 5000, with a setting of 0 it keeps
    // 30000.
    const long asked = (request.timeout.count() > 0 ? request.timeout : kDefaultTimeout).count();
    const long longest = DeviceSettings::GetInt("longestRequestMs", 0);
    job->timeoutMillis = longest > 0 ? std::min(asked, longest) : asked;
    job->caFile = DeviceSettings::Get("caFile");
    job->request = std::move(request);
    Pool& pool = PerRun<Pool>();
    job->pool = pool.SharedCore();
    pool.Add(job);
    return job;
}

bool Wait(const std::shared_ptr<Job>& job, const std::stop_token& stop) {
    std::unique_lock lock(job->mutex);
    // Gives the predicate's last value, so a job that is done when the stop comes still counts as
    // answered.
    if (job->finished.wait(lock, stop, [&] { return job->done.load(); })) return true;
    lock.unlock();
    Abandon(job);
    return false;
}

void Abandon(const std::shared_ptr<Job>& job) {
    if (job->done) return;
    job->abandoned = true;
    // Fails once the pool has gone, and then there is nobody left to wake.
    if (const auto core = job->pool.lock()) core->Wake();
}

Load CurrentLoad() {
    const std::shared_ptr<Core>& core = PerRun<Pool>().SharedCore();
    const std::lock_guard lock(core->mutex);
    return {core->inFlight, static_cast<int>(core->waiting.size() + core->waitingInBackground.size())};
}

}  // namespace wick::net::pool
