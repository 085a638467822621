#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace wick::plugins {

struct ResponseHeader;

/// A clock that the player cannot move: a server's time, plus what a stopwatch has counted since. Times are UTC
/// milliseconds, and 0 or less means none. It may be set and read on any thread; a copy is the same clock.
class Timer {
public:
    using OnTime = std::function<void(std::int64_t millis)>;

    Timer();

    bool IsInitialized() const;
    /// The device's own time while the clock is unset.
    std::int64_t CurrentMilliSeconds() const;
    std::int64_t CurrentTimeInSeconds() const { return CurrentMilliSeconds() / 1000; }
    DateTime CurrentDateTime() const;
    /// What the internet monitor last fetched, not advanced.
    static std::int64_t CurrentRealTimeInMillis();

    /// Unless forced, a time close to the running one is ignored.
    void SetServerTimeInMillis(std::int64_t timeInMillis, bool shouldForceUpdate) const;
    void SetServerTimeFromServerResponse(const ResponseHeader& responseHeaders) const;
    bool ShouldUpdate(std::int64_t currentMillisFromServer) const;
    void StartStopwatch(std::int64_t serverTimeInMillis) const;
    void StopStopwatch() const;

    /// Calls back on the main thread, with 0 when every attempt failed.
    void RefreshCurrentTimeFromServer(OnTime callback, int retryCount, float timeoutInSec) const;

private:
    struct Reading;
    static Routine RefreshTimeFromServer(Timer clock, OnTime callback, int retryCount, float timeoutInSec);

    std::shared_ptr<Reading> reading;
};

/// The library's clock. It is dropped in the background, and refreshed on the way back.
class VKTimer : public Timer {
public:
    VKTimer();
    static VKTimer& Instance();

    void Initialize();
    /// Joins a refresh that already has callbacks waiting.
    void RefreshCurrentTimeFromServer(OnTime callback = {});

private:
    void OnRefreshed(std::int64_t millis);

    Event<std::int64_t> callbackForRefreshCurrentTimeRequest;
};

/// A clock set once, from the "date" header of the address in the device setting `dateUrl`.
class VKDateTimeUtility {
public:
    /// Blocks. Until it has succeeded the two readers give the device's time.
    static void Initialize();
    static DateTime GetCurrentUTCTime();
    static DateTime GetCurrentLocalTime();
};

}  // namespace wick::plugins
