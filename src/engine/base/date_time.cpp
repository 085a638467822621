/*
 * Converts between milliseconds since 1970 and calendar fields or text, using the C library's UTC
 * functions so that the machine's time zone has no effect. Conversions out of a moment first clamp
 * it to the years 1 to 9999 and round down, which puts moments before 1970 in the right second and
 * day. ParseIso hands its numbers to From, which finds impossible dates by converting back and
 * comparing.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/text.h"

namespace wick {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;
constexpr int64_t kEarliest = -62'135'596'800'000;  // the year 1
constexpr int64_t kLatest = 253'402'300'799'999;    // the end of 9999

// Plain division rounds towards zero; this rounds down, for a positive divisor. -1 ms becomes
// second -1, which is 23:59:59 on the last day of 1969, and not second 0.
int64_t FloorDivide(int64_t value, int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

std::tm BrokenDown(DateTime moment) {
    const std::time_t seconds = FloorDivide(std::clamp(moment.millis, kEarliest, kLatest), 1000);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

std::optional<DateTime> DateTime::From(const Calendar& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1) return std::nullopt;
    // The fields run from seconds up to years; tm counts months from 0 and years from 1900.
    std::tm fields{c.second, c.minute, c.hour, c.day, c.month - 1, c.year - 1900};
    const DateTime moment{int64_t{timegm(&fields)} * 1000};
    // The 31st of April comes back as the 1st of May.
    const Calendar back = moment.ToCalendar();
    const bool exists = back.year == c.year && back.month == c.month && back.day == c.day && back.hour == c.hour &&
                        back.minute == c.minute && back.second == c.second;
    return exists ? std::optional(moment) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // An unreadable part becomes -1, which From turns down, as no field can come back as -1.
    const auto number = [&](size_t at, size_t digits) { return ParseInt(text.substr(at, digits)).value_or(-1); };
    return From({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

DateTime::Calendar DateTime::ToCalendar() const {
    const std::tm fields = BrokenDown(*this);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = BrokenDown(*this);
    char text[128];
    // strftime returns 0 when the result does not fit in the buffer, which gives an empty text.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

DateTime DateTime::Date() const {
    return {FloorDivide(std::clamp(millis, kEarliest, kLatest), kMillisPerDay) * kMillisPerDay};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The sum is made and clamped as a double, so a huge step stops at the range's end instead of
    // overflowing an integer. Steps round to whole milliseconds: 0.0016 s adds 2.
    const double moved = static_cast<double>(millis) + std::round(seconds * 1000);
    return {std::llround(std::clamp<double>(moved, kEarliest, kLatest))};
}

}  // namespace wick
