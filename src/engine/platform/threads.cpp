#include "engine/platform/threads.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace wick {
namespace {

struct Pool {
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // Whether `posted` holds anything, so that a frame with nothing posted takes no lock. Set under the lock by Post,
    // cleared under it by RunPosted; an action posted meanwhile is seen by the next frame, as it would be anyway.
    std::atomic<bool> anyPosted = false;
    std::list<Worker> workers;
    bool quitting = false;
};

// Not per run: a wait may be released while the run's state is being torn down. Never destroyed, for the same reason
// at the process's end.
struct Waits {
    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<int> awaited = 0;  // changed under the lock, so that a sleeper misses no end
    std::atomic<int> untaken = 0;
};

Waits& AllWaits() {
    static Waits* const waits = new Waits;
    return *waits;
}

}  // namespace

void Threads::Spawn(std::function<void(std::stop_token)> work) {
    Pool& pool = PerRun<Pool>();
    const std::lock_guard lock(pool.mutex);
    if (pool.quitting) return;
    pool.workers.remove_if([](const Pool::Worker& worker) { return worker.finished.load(); });
    Pool::Worker& worker = pool.workers.emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work)](const std::stop_token& stop) mutable {
        Guarded("a worker thread", [&] { work(stop); });
        work = nullptr;
        worker.finished = true;
    });
}

bool Threads::Sleep(const std::stop_token& stop, double seconds) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
    return !stop.stop_requested();
}

void Threads::Post(std::function<void()> action) {
    Pool& pool = PerRun<Pool>();
    const std::lock_guard lock(pool.mutex);
    pool.posted.push_back(std::move(action));
    pool.anyPosted.store(true, std::memory_order_release);
}

bool Threads::IsMainThread() {
    return gettid() == getpid();
}

void Threads::RunPosted() {
    Pool& pool = PerRun<Pool>();
    if (!pool.anyPosted.load(std::memory_order_acquire)) return;
    std::unique_lock lock(pool.mutex);
    const std::vector<std::function<void()>> actions = std::exchange(pool.posted, {});
    pool.anyPosted.store(false, std::memory_order_relaxed);
    lock.unlock();
    for (const auto& action : actions) Guarded("a posted action", action);
}

void Threads::StopAndJoinAll() {
    Pool& pool = PerRun<Pool>();
    std::unique_lock lock(pool.mutex);
    pool.quitting = true;
    std::list<Pool::Worker> workers = std::move(pool.workers);
    lock.unlock();
    for (Pool::Worker& worker : workers) worker.thread.request_stop();
    workers.clear();
    pool.posted.clear();
}

OutsideWait::OutsideWait() {
    Waits& waits = AllWaits();
    const std::lock_guard lock(waits.mutex);
    ++waits.awaited;
}

OutsideWait::~OutsideWait() {
    Waits& waits = AllWaits();
    const std::lock_guard lock(waits.mutex);
    if (--waits.awaited == 0) waits.ended.notify_all();
}

bool OutsideWait::Any() {
    const Waits& waits = AllWaits();
    return waits.awaited > 0 || waits.untaken > 0;
}

bool OutsideWait::AwaitAnswers(std::chrono::duration<double> longest) {
    Waits& waits = AllWaits();
    if (waits.awaited == 0) return true;
    std::unique_lock lock(waits.mutex);
    return waits.ended.wait_for(lock, longest, [&] { return waits.awaited == 0; });
}

UntakenAnswer::UntakenAnswer() {
    ++AllWaits().untaken;
}

UntakenAnswer::~UntakenAnswer() {
    --AllWaits().untaken;
}

}  // namespace wick
