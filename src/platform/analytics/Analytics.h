// Where analytics events go: one JSON line each in the profile, and only if the setting analytics.enabled is on.
#pragma once

#include "engine/web/Json.h"

namespace vx::Analytics {

inline constexpr const char* FileName = "analytics.jsonl";

/// Opens the file for this run. Every line carries the dimension, unless it is empty.
void Start(std::string_view dimension);
/// Adds the kind and the time. The line is written off the main thread.
void Send(std::string_view kind, std::vector<Json::Member> details);

} // namespace vx::Analytics
