// The key-value cloud of another platform. Here each call only warns, and each read finds nothing.
#pragma once

#include "engine/core/Log.h"

#include <string>

namespace vx::QIVLibraries::iOSPlugins::iCloudQIV {

template <class T = void> T Unavailable(const char* call) {
    Log::Warning("iCloudQIV: {} works only on iOS.", call);
    return T();
}

inline void SetString(std::string_view /*key*/, std::string_view /*value*/) { Unavailable(__func__); }
inline void SetInt(std::string_view /*key*/, int /*value*/) { Unavailable(__func__); }
inline void SetFloat(std::string_view /*key*/, float /*value*/) { Unavailable(__func__); }
inline void SetBool(std::string_view /*key*/, bool /*value*/) { Unavailable(__func__); }
inline void DeleteKey(std::string_view /*key*/) { Unavailable(__func__); }
inline std::string GetString(std::string_view /*key*/) { return Unavailable<std::string>(__func__); }
inline int GetInt(std::string_view /*key*/) { return Unavailable<int>(__func__); }
inline float GetFloat(std::string_view /*key*/) { return Unavailable<float>(__func__); }
inline bool GetBool(std::string_view /*key*/) { return Unavailable<bool>(__func__); }
inline bool HasKey(std::string_view /*key*/) { return Unavailable<bool>(__func__); }

} // namespace vx::QIVLibraries::iOSPlugins::iCloudQIV
