// Runs a callback at once, and reports its exception instead of passing it on.
#pragma once

#include "foundation/QIVAnalytics.h"

#include <exception>
#include <functional>

namespace vx::SafeExecutor {

/// After the report, onException hears of the exception too.
void Invoke(const std::function<void()>& action, const std::function<void(const std::exception&)>& onException = {});

/// The same under a message of the caller's; false if the action threw. An empty action counts as done.
bool Guard(std::string_view message, const std::function<void()>& action,
           QIVAnalytics::LogLevel level = QIVAnalytics::LogLevel::Critical);

} // namespace vx::SafeExecutor
