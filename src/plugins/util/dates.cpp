/*
 * Converts between millisecond counts, dates and texts, and times a process with one stopwatch per
 * run. Texts that cannot be read as a number or an HTTP date give 0, the start of 1970, instead of
 * an error. StartProcessWatchTimer must come before StopProcessWatchTimer, which otherwise logs
 * nothing.
 */
#include <ctime>

#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kHttpDate = "%a, %d %b %Y %H:%M:%S GMT";
// The years 1 to 9999.
constexpr double kEarliestMillis = -62'135'596'800'000;
constexpr double kLatestMillis = 253'402'300'799'999;

struct ProcessWatch {
    std::optional<Stopwatch> stopwatch;
};

}  // namespace

std::int64_t Util::GetMilliSeconds(DateTime date) {
    return date.millis;
}

std::int64_t Util::LocalMillisNow() {
    return GetMilliSeconds(Clock::LocalNow());
}

DateTime Util::GetDateFromMillis(double milliseconds) {
    // Clamped before rounding, because llround has no dependable result beyond 64 bits. 1e300
    // becomes the last millisecond of the year 9999.
    return {std::llround(std::clamp(milliseconds, kEarliestMillis, kLatestMillis))};
}

DateTime Util::GetDateFromMillis(const std::string& text) {
    return GetDateFromMillis(ParseDouble(text).value_or(0));
}

std::int64_t Util::GetMillisFromServerTime(const std::string& httpDate) {
    std::tm fields{};
    if (strptime(httpDate.c_str(), kHttpDate, &fields)) {
        const DateTime date{std::int64_t{timegm(&fields)} * 1000};
        // A date such as 31 Feb is carried over into March by timegm, so the text written back
        // differs from the one given and is refused.
        if (date.Format(kHttpDate) == httpDate) return date.millis;  // the reader alone is too forgiving
    }
    Logs::Log("{} is not an HTTP date", httpDate);
    return 0;
}

std::string Util::GetTimestamp() {
    const DateTime now = Clock::LocalNow();
    // Milliseconds are padded to three digits and followed by a 0, so 7 ms ends the stamp with
    // “0070”.
    return fmt::format("{}{:03}0", now.Format("%Y%m%d%H%M%S"), now.millis % 1000);
}

std::string Util::GetTimeStampWithDate() {
    return Clock::LocalNow().Format("%-d_%-H_%-M_%-S");
}

void Util::StartProcessWatchTimer() {
    PerRun<ProcessWatch>().stopwatch = Stopwatch();
}

void Util::StopProcessWatchTimer(const std::string& message) {
    const auto& stopwatch = PerRun<ProcessWatch>().stopwatch;
    // The stopwatch is kept, so a second call measures from the same start.
    if (stopwatch) Logs::Log("{}, TimeTake (Milis): {}", message, stopwatch->ElapsedMillis());
}

}  // namespace wick::plugins
