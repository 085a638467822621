#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace wick {

/// The device's clocks. Under playtest and the tests they are virtual and move with the frames. Safe on any thread.
struct Clock {
    static DateTime LocalNow();
    static DateTime UtcNow();
    /// Local time, unmoved when the player changes the device's clock during this run.
    static DateTime UnbiasedNow();
    /// Never goes back; counts from the device's start.
    static int64_t UptimeMillis();

    /// Virtual local time is also UTC.
    static void MakeVirtual(DateTime localStart);
    static bool IsVirtual();
    /// Time passes; no effect on real clocks.
    static void AdvanceVirtual(double seconds);
    /// The player moves the virtual device's clock.
    static void ShiftVirtualDeviceClock(double seconds);
};

class Stopwatch {
public:
    void Restart() { start = Clock::UptimeMillis(); }
    int64_t ElapsedMillis() const { return Clock::UptimeMillis() - start; }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedMillis()) / 1000; }

private:
    int64_t start = Clock::UptimeMillis();
};

}  // namespace wick
