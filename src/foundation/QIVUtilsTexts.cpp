/*
 * Writes seconds as clock texts, sifts characters out of texts, and gives the present time as
 * plain numbers. The forms with tenths split off sign and fraction and leave the whole seconds to
 * the same writers that serve the integer forms. The day forms share one split into four numbers
 * and differ in their patterns.
 */
#include "foundation/QIVUtils.h"

#include "engine/text/Utf8.h"
#include "foundation/Saturate.h"
#include "foundation/Texts.h"

#include <fmt/format.h>

namespace vx::QIVUtils {

namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr DateTime StartOf2015{1420070400};

// The pattern must take days, hours, minutes and seconds in that order; 90075 splits into 1, 1, 1
// and 15. It is a runtime pattern, so a bad one shows only when it is used.
std::string DayAndClock(int64_t seconds, std::string_view pattern) {
    return fmt::format(fmt::runtime(pattern), seconds / Day, seconds % Day / Hour, seconds % Hour / Minute,
                       seconds % Minute);
}

/// The whole seconds as `format` writes them, between the sign and the tenths.
template <class Format> std::string WithTenths(float seconds, Format format) {
    // Whole seconds and tenths come from one truncated number, so they cannot disagree: 59.96
    // becomes 599 and then "0:59.9". Taking the sign off first keeps it out of the division and
    // the remainder, so -75.5 gives "-1:15.5".
    const int tenths = SaturateToInt(std::abs(seconds) * 10);
    return fmt::format("{}{}.{}", seconds < 0 ? "-" : "", format(tenths / 10), tenths % 10);
}

template <class Test> std::string Keep(std::string_view text, Test test) {
    // Decoded first, so that the test sees whole characters and not the bytes of one.
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, std::not_fn(test));
    return Utf8::Encode(characters);
}

} // namespace

std::string FloatToTime(float seconds) { return WithTenths(seconds, IntSecondsToTime); }
std::string FloatToTime_Hour(float seconds) { return WithTenths(seconds, LongSecondsToTime_Hour); }

std::string FloatToTime_Day(float seconds) {
    return WithTenths(seconds, [](int whole) { return DayAndClock(whole, "{}D {:02}:{:02}:{:02}"); });
}

std::string IntSecondsToTime(int seconds) { return fmt::format("{}:{:02}", seconds / Minute, seconds % Minute); }

std::string LongSecondsToTime_Hour(int64_t seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

std::string LongSecondsToTime_Day(int64_t seconds) {
    return seconds < Day ? LongSecondsToTime_Hour(seconds) : DayAndClock(seconds, "{}d {:02}:{:02}:{:02}");
}

std::string LongSecondsToTime_DayFull(int64_t seconds) {
    return seconds < Day ? LongSecondsToTime_Hour(seconds) : DayAndClock(seconds, "{}D {:02}H : {:02}M : {:02}S");
}

std::string GetNumerics(std::string_view text) {
    return Keep(text, [](char32_t c) { return Utf8::IsNumber(c) || c == '.' || c == ','; });
}

std::string GetNonNumerics(std::string_view text) { return Keep(text, std::not_fn(Utf8::IsNumber)); }

std::string GetVersionString(int version) { return fmt::format("{}", fmt::join(std::to_string(version), ".")); }

int64_t GetTimeSeconds() { return int64_t(Clock::UtcNow() - StartOf2015); }

int64_t GetDateWithSeconds() {
    return Texts::ToNumber<int64_t>(Clock::LocalNow().Format("yyyyMMddHHmmss")).value_or(0);
}

// Ten digits fit an int through the year 2147; a number that does not fit reads as none and gives
// 0. The form with seconds has fourteen digits and needs the wider type.
int GetDate() { return Texts::ToNumber<int>(Clock::LocalNow().Format("yyyyMMddHH")).value_or(0); }

} // namespace vx::QIVUtils
