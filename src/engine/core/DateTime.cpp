/*
 * Converts between calendar fields, text and a count of seconds since 1970, and runs a wall clock
 * on engine time. Text goes through ParseIso into From, which checks the fields; Format goes back
 * through Calendar, which splits the count at Midnight. The clock stores only the moment at which
 * Time::RealNow was zero and a local offset, so it moves just as RealNow does.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fmt/core.h>

namespace vx {

namespace chrono = std::chrono;

std::optional<DateTime> DateTime::From(const CalendarDate& date) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Ranges are checked before chrono sees the numbers, as its month and day types hold only
    // small values; ok() then refuses days such as 30 February.
    if (!within(date.Year, 1, 9999) || !within(date.Month, 1, 12) || !within(date.Day, 1, 31) ||
        !within(date.Hour, 0, 23) || !within(date.Minute, 0, 59) || !within(date.Second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day day = chrono::year(date.Year) / date.Month / date.Day;
    if (!day.ok()) {
        return std::nullopt;
    }
    const auto days = double(chrono::sys_days(day).time_since_epoch().count());
    return DateTime{days * SecondsPerDay + date.Hour * 3600 + date.Minute * 60 + date.Second};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    CalendarDate date;
    int used = 0;
    // Each %n notes how far the reading got: 10 after a full date, 19 after a full time. A time
    // cut short leaves 10, which differs from the text's length, so it is refused, as trailing
    // text is.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%nT%2d:%2d:%2d%n", &date.Year, &date.Month, &date.Day, &used,
                &date.Hour, &date.Minute, &date.Second, &used);
    return used > 0 && size_t(used) == text.size() ? From(date) : std::nullopt;
}

CalendarDate DateTime::Calendar() const {
    const DateTime midnight = Midnight();
    const chrono::year_month_day day{chrono::sys_days(chrono::days(std::llround(midnight.Seconds / SecondsPerDay)))};
    const int seconds = int(*this - midnight);
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())),
            seconds / 3600,  seconds / 60 % 60,          seconds % 60};
}

// Floor, not truncation, keeps moments before 1970 right: -1 gives -86400, and Calendar then reads
// 1969-12-31 23:59:59.
DateTime DateTime::Midnight() const { return {std::floor(Seconds / SecondsPerDay) * SecondsPerDay}; }

std::string DateTime::Format(std::string_view pattern) const {
    const CalendarDate date = Calendar();
    const std::pair<std::string_view, int> fields[] = {{"yyyy", date.Year}, {"MM", date.Month},  {"dd", date.Day},
                                                       {"HH", date.Hour},   {"mm", date.Minute}, {"ss", date.Second}};
    std::string text(pattern);
    for (const auto& [field, value] : fields) {
        // The digits put in never match a field, so searching on from the same place ends.
        for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at)) {
            text.replace(at, field.size(), fmt::format("{:0{}}", value, field.size()));
        }
    }
    return text;
}

namespace Clock {

namespace {
DateTime gAtStart;
int gLocalOffset = 0;
} // namespace

DateTime UtcNow() { return gAtStart.AddSeconds(Time::RealNow()); }
DateTime LocalNow() { return UtcNow().AddSeconds(gLocalOffset); }

void Set(DateTime utc, int localOffsetSeconds) {
    // Set to 1000 when RealNow is 5, this holds 995, and at RealNow 8 UtcNow gives 1003.
    gAtStart = utc.AddSeconds(-Time::RealNow());
    gLocalOffset = localOffsetSeconds;
}

void SetFromSystem() {
    const auto now = chrono::system_clock::now();
    const std::time_t whole = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    Set({chrono::duration<double>(now.time_since_epoch()).count()}, int(local.tm_gmtoff));
}

} // namespace Clock
} // namespace vx
