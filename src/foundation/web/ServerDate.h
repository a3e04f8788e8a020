// The date according to a server, which the player cannot wind forward.
#pragma once

#include "engine/core/DateTime.h"

#include <functional>

namespace vx::Common {

using DateCallback = std::function<void(std::optional<DateTime>)>;

/// Reads year, month, day, hour, minute and second in UTC, joined by '*': "2024*3*15*9*5*0".
std::optional<DateTime> ParseServerDate(std::string_view text);
void GetTimeServerDateTimeUtc(const std::string& url, DateCallback onComplete, int timeOut);
/// Asks until it has had one good answer in this run, and from then on counts forward from that.
void GetTimeServerDateTimeUtcCached(const std::string& url, DateCallback onComplete, int timeOut);
std::optional<DateTime> TryGetCachedServerDateTimeUtc();

} // namespace vx::Common
