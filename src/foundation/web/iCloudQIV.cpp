/*
 * Each function passes its own name to one shared helper, which logs the warning and returns a
 * default value.
 */
#include "foundation/web/iCloudQIV.h"

#include "engine/core/Log.h"

namespace vx::QIVLibraries::iOSPlugins::iCloudQIV {
namespace {

// T() gives an empty string, 0 or false to the reads, and with T = void the same return also
// serves the setters. The name has to come from the caller, because __func__ in here would name
// this helper.
template <class T = void> T Unavailable(const char* call) {
    Log::Warning("iCloudQIV: {} works only on iOS.", call);
    return T();
}

} // namespace

void SetString(std::string_view /*key*/, std::string_view /*value*/) { Unavailable(__func__); }
void SetInt(std::string_view /*key*/, int /*value*/) { Unavailable(__func__); }
void SetFloat(std::string_view /*key*/, float /*value*/) { Unavailable(__func__); }
void SetBool(std::string_view /*key*/, bool /*value*/) { Unavailable(__func__); }
void DeleteKey(std::string_view /*key*/) { Unavailable(__func__); }
std::string GetString(std::string_view /*key*/) { return Unavailable<std::string>(__func__); }
int GetInt(std::string_view /*key*/) { return Unavailable<int>(__func__); }
float GetFloat(std::string_view /*key*/) { return Unavailable<float>(__func__); }
bool GetBool(std::string_view /*key*/) { return Unavailable<bool>(__func__); }
bool HasKey(std::string_view /*key*/) { return Unavailable<bool>(__func__); }

} // namespace vx::QIVLibraries::iOSPlugins::iCloudQIV
