// Cutting texts up and reading numbers from them, the same in every locale.
#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::Texts {

std::string_view Trim(std::string_view text);
/// At every one of the separators; empty pieces stay.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators);
std::string Without(std::string_view text, std::string_view characters);

/// T is int, int64_t or float. Blanks and a sign may surround the digits; a float may have a comma for its point.
/// None for anything else, and for what a T cannot hold.
template <class T> std::optional<T> ToNumber(std::string_view text);
/// A UTC time from year, month, day, hour, minute and second; further pieces are ignored. A piece that is no number
/// makes it none, unless `unreadable` stands in for it.
std::optional<DateTime> TryParseDateTimeUtc(std::span<const std::string_view> pieces,
                                            std::optional<int> unreadable = std::nullopt);

} // namespace vx::Texts
