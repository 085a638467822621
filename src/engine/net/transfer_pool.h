#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/net/http.h"
#include "engine/platform/threads.h"

/// The run's one pool of transfers: a thread that drives at most `kTransfersAtOnce` of them on one multi handle, and
/// a queue in order for the rest, with background requests behind the others and at most `kBackgroundAtOnce` of them
/// in flight. The thread starts with the first transfer that needs a peer, and stops, failing what
/// is left, when the run ends.
namespace wick::net::pool {

struct Core;

struct Job {
    Request request;
    std::string caFile;  // device settings read by the asker, since the pool's thread may outlive them
    long timeoutMillis = 0;

    Response response;  // the pool's until `done`, the owner's after
    std::atomic<bool> done = false;
    std::optional<OutsideWait> unanswered{std::in_place};  // the pool's: ends with `done`
    std::atomic<bool> abandoned = false;
    std::mutex mutex;
    std::condition_variable_any finished;
    std::weak_ptr<Core> pool;  // so that abandoning wakes the pool, if it still runs
};

/// Never null. The job is done at once when the run is ending.
std::shared_ptr<Job> Submit(Request request);
/// Until the job is done, or the stop is asked for: false then, and the job is abandoned.
bool Wait(const std::shared_ptr<Job>& job, const std::stop_token& stop);
/// The pool drops the job at its next turn, whether it waits or is in flight. Its owner reads nothing more of it.
void Abandon(const std::shared_ptr<Job>& job);

/// For tests: transfers in flight and waiting.
struct Load {
    int inFlight = 0;
    int waiting = 0;
};
Load CurrentLoad();

}  // namespace wick::net::pool
