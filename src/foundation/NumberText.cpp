/*
 * Formats a number by scaling it to a whole count of its last decimal, then cutting that digit
 * string in two and trimming optional zeros.
 */
#include "foundation/NumberText.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace vx {

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return fmt::to_string(value);
    }
    const std::string_view wholePattern = pattern.substr(0, pattern.find('.'));
    // The min keeps the start inside a pattern that has no '.', which then gives no decimals.
    const std::string_view fractionPattern = pattern.substr(std::min(wholePattern.size() + 1, pattern.size()));
    const size_t decimals = fractionPattern.size();
    const auto leastWhole = size_t(std::ranges::count(wholePattern, '0'));
    const auto leastDecimals = size_t(std::ranges::count(fractionPattern, '0'));

    const double scaled = std::round(std::abs(value) * std::pow(10.0, double(decimals)));
    // Zero gives no digits of its own, so padding alone decides: "0.00" yields "000", then "0.00".
    // The width also ensures there are enough digits to cut.
    const std::string digits =
        fmt::format("{:0>{}}", scaled > 0 ? fmt::format("{:.0f}", scaled) : "", leastWhole + decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    // For 1.5 in "0.0#", the fraction "50" loses its last zero and stops at one digit: "1.5".
    while (fraction.size() > leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }

    // A negative that rounds to zero gets no minus.
    std::string text = value < 0 && scaled > 0 ? "-" : "";
    text.append(digits, 0, digits.size() - decimals);
    return fraction.empty() ? text : text + '.' + fraction;
}

} // namespace vx
