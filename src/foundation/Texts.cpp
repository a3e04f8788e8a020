/*
 * Cuts texts into pieces and reads numbers and dates from them. Trimmed and split pieces are views
 * into the caller's text, which must outlive them. The date reader takes pieces that are already
 * cut and passes each through the number reader, so blanks around them do no harm.
 */
#include "foundation/Texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vx::Texts {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // At the last piece end is npos, and npos + 1 wraps to 0, so nothing is removed before the
    // condition stops the loop. "a,,b" cut at commas gives "a", "" and "b"; an empty text gives
    // one empty piece.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces = Split(text, separators);
    std::erase(pieces, "");
    return pieces;
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string rest(text);
    std::erase_if(rest, [characters](char c) { return characters.find(c) != std::string_view::npos; });
    return rest;
}

template <class T> std::optional<T> ToNumber(std::string_view text) {
    std::string digits(Trim(text));
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and so is refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    std::ranges::replace(digits, ',', '.');

    T number{};
    const char* end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, number);
    // Leftover characters refuse the text, so "1,5" is 1.5 as a float but none as an int. The last
    // test drops "inf" and "nan", which from_chars reads.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(double(number))) {
        return std::nullopt;
    }
    return number;
}

// The body is visible only here, so another T needs its own line.
template std::optional<int> ToNumber(std::string_view);
template std::optional<int64_t> ToNumber(std::string_view);
template std::optional<float> ToNumber(std::string_view);

std::optional<DateTime> TryParseDateTimeUtc(std::span<const std::string_view> pieces, std::optional<int> unreadable) {
    std::array<int, 6> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::optional<int> number = i < pieces.size() ? ToNumber<int>(pieces[i]) : std::nullopt;
        if (!number && i < pieces.size()) {
            number = unreadable;
        }
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    const auto [year, month, day, hour, minute, second] = numbers;
    return DateTime::From({year, month, day, hour, minute, second});
}

} // namespace vx::Texts
