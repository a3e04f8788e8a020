// The clock of the daily gifts and the lucky wheel: whole seconds since the start of 2015, in UTC.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace vx::RewardClock {

/// Answers once, unless the owner is gone: at once from the device's clock, or later from the time server.
/// A server that gives no usable answer within a second is replaced by the device.
void Read(Ref<Component> owner, bool useServerTime, std::function<void(int64_t)> onRead);
/// Answers once: the time server's reading, or nothing when it gives no usable answer within the time-out.
void GetTimeServerSeconds(const std::string& url, std::function<void(std::optional<int64_t>)> onComplete,
                          int timeOutSeconds);

/// The seconds from a saved reading to now, whatever the save holds.
int64_t Since(int64_t saved, int64_t now);

} // namespace vx::RewardClock
