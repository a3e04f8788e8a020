// The key-value cloud of another platform. Here each call only warns, and each read finds nothing.
#pragma once

#include <string>
#include <string_view>

namespace vx::QIVLibraries::iOSPlugins::iCloudQIV {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void DeleteKey(std::string_view key);
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
bool GetBool(std::string_view key);
bool HasKey(std::string_view key);

} // namespace vx::QIVLibraries::iOSPlugins::iCloudQIV
