/*
 * Reads the system's clocks or, once MakeVirtual has run, a counter that AdvanceVirtual moves.
 * Unbiased time is uptime added to a stored local time at boot, so later changes to the device's
 * clock do not reach it.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/base/per_run.h"

namespace wick {
namespace {

int64_t Millis(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

DateTime SystemLocalNow() {
    const int64_t utc = Millis(CLOCK_REALTIME);
    const std::time_t seconds = utc / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: two hours ahead is 7200, which adds 7,200,000 ms.
    return {utc + int64_t{local.tm_gmtoff} * 1000};
}

struct Clocks {
    std::atomic<bool> isVirtual = false;
    std::atomic<double> virtualUptime = 1, virtualShift = 0;  // seconds
    std::atomic<int64_t> localAtBoot = SystemLocalNow().millis - Millis(CLOCK_BOOTTIME);
};

Clocks& State() {
    return PerRun<Clocks>();
}

}  // namespace

DateTime Clock::LocalNow() {
    // The shift is added here alone, so UnbiasedNow does not feel it.
    return IsVirtual() ? UnbiasedNow().AddSeconds(State().virtualShift) : SystemLocalNow();
}

DateTime Clock::UtcNow() {
    return IsVirtual() ? LocalNow() : DateTime{Millis(CLOCK_REALTIME)};
}

DateTime Clock::UnbiasedNow() {
    return {State().localAtBoot + UptimeMillis()};
}

int64_t Clock::UptimeMillis() {
    return IsVirtual() ? std::llround(State().virtualUptime * 1000) : Millis(CLOCK_BOOTTIME);
}

void Clock::MakeVirtual(DateTime localStart) {
    State().isVirtual = true;
    // Needs the flag set first, so that UptimeMillis gives virtual time: at uptime 1000, a start
    // of 50,000 stores 49,000, and UnbiasedNow gives 50,000 back.
    State().localAtBoot = localStart.millis - UptimeMillis();
}

bool Clock::IsVirtual() {
    return State().isVirtual;
}

void Clock::AdvanceVirtual(double seconds) {
    State().virtualUptime += seconds;
}

void Clock::ShiftVirtualDeviceClock(double seconds) {
    State().virtualShift += seconds;
}

}  // namespace wick
