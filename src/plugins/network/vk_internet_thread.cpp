/*
 * Runs the monitor loop on a spawned thread: ask for the time, publish the result, feed the clock,
 * sleep, repeat. Each start gets its own stop source, whose state also serves as the running flag.
 * Results reach the main thread through atomics, and a mutex keeps a new loop waiting until the
 * former one has left.
 */
#include "plugins/network/vk_internet_thread.h"

#include "plugins/network/time_sources.h"
#include "plugins/network/timer.h"
#include "plugins/network/vk_internet_config_data.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kThreadName = "monitor";
constexpr int kIntervalGrowthMillis = 1000;
constexpr int kShortestSleepMillis = 100;  // a configuration without intervals must not spin the thread

}  // namespace

void VKInternetThread::StartInternetMonitorThread() {
    if (IsThreadRunning()) {
        Logs::Log("VKInternetThread->>StartInternetMonitorThread->>Thread is already running");
        return;
    }
    // A stop cannot be taken back, so each start needs a fresh source. A loop that is still
    // winding down keeps its copy of the old one.
    currentLoop = std::stop_source();
    // The captured pointer keeps this object alive until the loop ends. The copied source shares
    // its state with currentLoop.
    Threads::Spawn([self = shared_from_this(), loop = currentLoop](const std::stop_token& quitting) mutable {
        const std::stop_callback stopAtQuit(quitting, [&] { loop.request_stop(); });
        try {
            self->Monitor(loop.get_token());
        } catch (const std::exception& failure) {
            Logs::Log("VKInternetThread->>Thread->>Exception inside Thread, {}", failure.what());
            // Makes IsThreadRunning false after a failure, so that a later start is not refused.
            loop.request_stop();
        }
        Logs::Log("VKInternetThread->>Thread->>Stopping Exception Thread, {}, IsThreadRunning: {}", kThreadName,
                  ToText(!loop.stop_requested()));
    });
}

void VKInternetThread::StopInternetMonitorThread() {
    currentLoop.request_stop();
    currentMillis = -1;
    Logs::Log("VKInternetThread->>StopInternetMonitorThread->>Stoping for Thread: {}", kThreadName);
}

void VKInternetThread::Monitor(const std::stop_token& stop) {
    const std::scoped_lock afterTheLoopBefore(oneLoopAtATime);
    Logs::Log("VKInternetThread->>StartInternetMonitorThread->>Starting for Thread: {}", kThreadName);
    int updateTimeInterval = configData->updateIntervalInMillisIfNotReachable;
    int updateTimeIncrement = 0;
    do {
        const TimeAnswer answer = GetCurrentMillis(*configData, stop);
        // Keeps the answer of an interrupted pass out of the published state and the clock.
        if (stop.stop_requested()) break;
        const bool hasTime = answer.millis > 0;
        currentMillis = answer.millis;
        // Judged by the status code alone, so a pass can count as connected and still bring no
        // time.
        isInternetConnected = configData->IsHttpCodeValid(answer.statusCode);
        // With the defaults, successful passes wait 3000 ms, 3000 + 1000 = 4000, and so on. At
        // 20000 the limit still allows one more step, so the wait settles at 21000. A pass without
        // a time returns it to 3000 and clears the step, so the next success waits 3000 again.
        updateTimeInterval =
            hasTime ? updateTimeInterval + updateTimeIncrement : configData->updateIntervalInMillisIfNotReachable;
        updateTimeIncrement =
            hasTime && updateTimeInterval <= configData->maxUpdateIntervalInMillis ? kIntervalGrowthMillis : 0;
        Logs::Log(
            "VKInternetThread->>Thread->>UpdateIntervalMillis: {0}, IsInternetAvail: {1}, CurrentTimeMillis: {2}, "
            "StatusCode: {3}, ThreadId: {4}",
            updateTimeInterval, ToText(hasTime), answer.millis, answer.statusCode, kThreadName);
        VKTimer::Instance().SetServerTimeInMillis(answer.millis, false);
    } while (Threads::Sleep(stop, std::max(updateTimeInterval, kShortestSleepMillis) / 1000.0));
}

}  // namespace wick::plugins
