/*
 * Keeps clocks that run from a server's time: a base and a stopwatch behind one mutex, shared by
 * the copies of a Timer. A refresh is a routine that starts a fetch, polls a shared answer and
 * tries again after a failure. The fetch sets the clock itself when the drift is large; VKTimer
 * then sets it by force and passes the time to the callbacks gathered meanwhile. VKDateTimeUtility
 * has a separate clock, set by one blocking request.
 */
#include "plugins/network/timer.h"

#include <mutex>

#include "plugins/network/network_util.h"
#include "plugins/network/vk_internet.h"
#include "plugins/root/plugins_manager.h"
#include "plugins/root/vk_main_thread_helper.h"

namespace wick::plugins {
namespace {

constexpr std::int64_t kToleratedDriftMillis = 10'000;
constexpr float kPollSeconds = 0.5f;
constexpr int kRefreshAttempts = 3;
constexpr float kAttemptSeconds = 5;

// Written by a pass's thread, which may outlive the routine that asked.
struct PassAnswer {
    std::atomic<std::int64_t> currentMillis = 0;
    std::atomic<bool> isRequestComplete = false;
};

// A type of its own gives PerRun a clock apart from VKTimer's.
struct OneTimeClock : Timer {};

}  // namespace

struct Timer::Reading {
    std::mutex lock;
    std::optional<Stopwatch> stopwatch;
    std::int64_t initialiServerTime = 0;

    std::optional<std::int64_t> Now() {
        // Base and stopwatch are read under one lock, so that a new base is not added to an old
        // count. A base of 1,000,000 with 2,500 ms counted gives 1,002,500.
        const std::scoped_lock guard(lock);
        return stopwatch ? std::optional(initialiServerTime + stopwatch->ElapsedMillis()) : std::nullopt;
    }
};

Timer::Timer() : reading(std::make_shared<Reading>()) {}

bool Timer::IsInitialized() const {
    return reading->Now().has_value();
}

std::int64_t Timer::CurrentMilliSeconds() const {
    if (const auto now = reading->Now()) return *now;
    Logs::Log("VKTimer->>GetCurrentMilliSeconds()->>No server Time setup, returning 0");
    return Util::GetMilliSeconds(Clock::UtcNow());
}

DateTime Timer::CurrentDateTime() const {
    const std::int64_t now = CurrentMilliSeconds();
    return now > 0 ? Util::GetDateFromMillis(static_cast<double>(now)) : Clock::UtcNow();
}

std::int64_t Timer::CurrentRealTimeInMillis() {
    return VKInternet::Instance().CurrentRealTimeMillis();
}

void Timer::SetServerTimeInMillis(std::int64_t timeInMillis, bool shouldForceUpdate) const {
    // Force skips the drift test but not the test for a positive time. The lock must be free here:
    // ShouldUpdate and StartStopwatch each take it, and a std::mutex cannot be locked twice by one
    // thread.
    if (timeInMillis > 0 && (shouldForceUpdate || ShouldUpdate(timeInMillis))) StartStopwatch(timeInMillis);
}

void Timer::SetServerTimeFromServerResponse(const ResponseHeader& responseHeaders) const {
    const std::string date = responseHeaders.Date();
    if (date.empty()) return;
    const std::int64_t millis = Util::GetMillisFromServerTime(date);
    Logs::Log("VKTimer->>ServerTime: {}, Millis: {}", date, millis);
    SetServerTimeInMillis(millis, true);
}

bool Timer::ShouldUpdate(std::int64_t currentMillisFromServer) const {
    const auto now = reading->Now();
    // An unset clock takes any positive time. A running one ignores a difference of exactly 10,000
    // ms and takes 10,001.
    return currentMillisFromServer > 0 && (!now || std::abs(currentMillisFromServer - *now) > kToleratedDriftMillis);
}

void Timer::StartStopwatch(std::int64_t serverTimeInMillis) const {
    Logs::Log("VKTimer->>StartStopwatch()->>Setting serverTime: {}", serverTimeInMillis);
    const std::scoped_lock guard(reading->lock);
    // Through a date, which keeps an absurd answer from overflowing later sums.
    reading->initialiServerTime = Util::GetDateFromMillis(static_cast<double>(serverTimeInMillis)).millis;
    reading->stopwatch = Stopwatch();
}

void Timer::StopStopwatch() const {
    const std::scoped_lock guard(reading->lock);
    if (std::exchange(reading->stopwatch, std::nullopt)) Logs::Log("VKTimer->>StopStopwatch->> Called");
}

void Timer::RefreshCurrentTimeFromServer(OnTime callback, int retryCount, float timeoutInSec) const {
    VKInternet::Instance().StartRoutine(RefreshTimeFromServer(*this, std::move(callback), retryCount, timeoutInSec));
}

Routine Timer::RefreshTimeFromServer(Timer clock, OnTime callback, int retryCount, float timeoutInSec) {
    const auto answer = std::make_shared<PassAnswer>();
    // With VKTimer's 3 attempts of 5 seconds, each wait is at most 10 polls of 0.5, so about 15
    // seconds in all. The attempts share one answer, so a late reply to an earlier one can end the
    // current wait.
    for (int attempt = 0; attempt < retryCount && answer->currentMillis <= 0; ++attempt) {
        answer->isRequestComplete = false;
        VKInternet::Instance().GetCurrentTimeMillisFromServer([answer, clock](std::int64_t millis) {
            Logs::Log("VKTimer->>RefreshTimeFromServer->>currentMillis->>{}", millis);
            // The time is stored before the flag, so a routine that sees the flag set also sees
            // the time. The captured copies keep the answer and the clock's state alive for a pass
            // that ends after the routine gave up.
            answer->currentMillis = millis;
            answer->isRequestComplete = true;
            clock.SetServerTimeInMillis(millis, false);
        });
        float elapsed = 0;
        for (; !answer->isRequestComplete && elapsed < timeoutInSec; elapsed += kPollSeconds) {
            co_await RealSeconds(kPollSeconds);
        }
        if (elapsed >= timeoutInSec && answer->currentMillis <= 0) {
            Logs::Log("VKTimer->>RefreshTimeFromServer->>Timeout Occured, TotalTimeTaken: {}, TimeoutInSec: {}",
                      elapsed, timeoutInSec);
        }
    }
    if (!callback) co_return;
    const std::int64_t millis = answer->currentMillis;
    Logs::Log("VKTimer->>RefreshTimeFromServer->>Returning time to callback->>{}", millis);
    callback(millis);
}

VKTimer::VKTimer() {
    PluginsManager::OnApplicationPaused().Add([this](bool isPaused) {
        Logs::Log("VKTimer->>OnApplicationPaused: {}", ToText(isPaused));
        if (isPaused) {
            StopStopwatch();
        } else {
            RefreshCurrentTimeFromServer();
        }
    });
}

VKTimer& VKTimer::Instance() {
    return PerRun<VKTimer>();
}

void VKTimer::Initialize() {
    if (!IsInitialized()) RefreshCurrentTimeFromServer();
}

void VKTimer::RefreshCurrentTimeFromServer(OnTime callback) {
    // Read before Add, or the first caller could take its own callback for a refresh under way and
    // start none.
    const bool isPending = !callbackForRefreshCurrentTimeRequest.Empty();
    callbackForRefreshCurrentTimeRequest.Add(std::move(callback));
    if (isPending) {
        Logs::Log(
            "VKTimer->>RefreshCurrentTimeFromServer->>Already in progress, will merge this request wth existing "
            "request");
        return;
    }
    Timer::RefreshCurrentTimeFromServer([this](std::int64_t millis) { OnRefreshed(millis); }, kRefreshAttempts,
                                        kAttemptSeconds);
}

void VKTimer::OnRefreshed(std::int64_t millis) {
    Logs::LogImportant("VKTimer->>RefreshCurrentTimeFromServer->>Server Time: " + ToText(millis));
    // Forced, so that a drift within the tolerance is corrected too. A failed refresh brings 0,
    // which leaves the clock as it was.
    SetServerTimeInMillis(millis, true);
    if (callbackForRefreshCurrentTimeRequest.Empty()) return;
    // The callbacks are taken out now, not when the action runs, so that a request made in between
    // starts a new refresh instead of joining one already answered.
    VKMainThreadHelper::ExecuteActionOnMainThread(
        [millis, waiting = std::exchange(callbackForRefreshCurrentTimeRequest, {})] {
            try {
                waiting(millis);
            } catch (const std::exception& failure) {
                Logs::Log("VKTimer->>RefreshCurrentTimeFromServer->>Exception: {}", failure.what());
            }
        });
}

void VKDateTimeUtility::Initialize() {
    const net::Response response = net::Perform({.url = DeviceSettings::Get("dateUrl", "https://wickmere.invalid/")});
    if (response.Failed()) {
        Logs::Log(response.error);
    } else {
        PerRun<OneTimeClock>().SetServerTimeFromServerResponse({response.headers, response.status});
    }
}

DateTime VKDateTimeUtility::GetCurrentUTCTime() {
    return PerRun<OneTimeClock>().CurrentDateTime();
}

DateTime VKDateTimeUtility::GetCurrentLocalTime() {
    // Both readings come from the device, so an error in its clock cancels out and the zone
    // remains. Rounding removes the instant between them: 19,799.999 s / 60 becomes 330 minutes.
    const double zoneMinutes = std::round(Clock::LocalNow().SecondsSince(Clock::UtcNow()) / 60);
    return GetCurrentUTCTime().AddMinutes(zoneMinutes);
}

}  // namespace wick::plugins
