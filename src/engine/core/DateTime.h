// Calendar dates and the wall clock.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

struct CalendarDate {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

/// A moment on a calendar, in no zone of its own: it is UTC or local time as the clock that gave it was.
struct DateTime {
    double Seconds = 0; ///< Since 1970-01-01 00:00:00.

    static constexpr double SecondsPerDay = 86400;

    /// None for a date that does not exist, or lies outside the years 1 to 9999.
    static std::optional<DateTime> From(const CalendarDate& date);
    /// Reads "2026-01-01T12:00:00Z"; the Z, or the whole time of day, may be left out.
    static std::optional<DateTime> ParseIso(std::string_view text);

    CalendarDate Calendar() const;
    DateTime Midnight() const;
    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string Format(std::string_view pattern) const;

    DateTime AddSeconds(double seconds) const { return {Seconds + seconds}; }
    DateTime AddDays(double days) const { return {Seconds + days * SecondsPerDay}; }
    /// In seconds.
    double operator-(DateTime earlier) const { return Seconds - earlier.Seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The wall clock: set by whoever feeds the engine its frames, and carried forward by them.
namespace Clock {
DateTime UtcNow();
DateTime LocalNow();
void Set(DateTime utc, int localOffsetSeconds = 0);
/// Sets it from the computer's clock and time zone.
void SetFromSystem();
} // namespace Clock

} // namespace vx
