#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wick {

/// A moment on a calendar with no time zone: whether it is local or UTC is up to the clock it came from.
struct DateTime {
    int64_t millis = 0;  // since the start of 1970

    struct Calendar {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    /// None for a date or time that does not exist, or a year outside 1 to 9999.
    static std::optional<DateTime> From(const Calendar& calendar);
    /// Reads "2026-03-01T14:00:00".
    static std::optional<DateTime> ParseIso(std::string_view text);

    Calendar ToCalendar() const;
    /// In the manner of strftime, with English names.
    std::string Format(const char* pattern) const;
    std::string ToIso() const { return Format("%Y-%m-%dT%H:%M:%S"); }
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(DateTime earlier) const {
        return (static_cast<double>(millis) - static_cast<double>(earlier.millis)) / 1000;
    }

    friend auto operator<=>(DateTime, DateTime) = default;
};

}  // namespace wick
