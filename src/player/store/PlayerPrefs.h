// The preference store as the player's state uses it: enciphered or plain, behind caches that make a read one look-up.
// T is int, int64_t, float or std::string. A key that is absent or unreadable gives the fallback, which is not cached.
#pragma once

#include <string>
#include <string_view>

namespace vx {

namespace PlayerPrefsCryp {
template <class T> T Get(const std::string& name, const T& fallback, std::string_view password);
/// Reaches the disk only if the build saves player data, or the write is forced.
template <class T>
void Set(const std::string& name, const T& value, std::string_view password, bool forcePlayerPrefsWrite = false);
void ClearCache();
} // namespace PlayerPrefsCryp

namespace PlayerPrefsUnCryp {
template <class T> T Get(const std::string& name, const T& fallback);
template <class T> void Set(const std::string& name, const T& value);
void ClearCache();
} // namespace PlayerPrefsUnCryp

} // namespace vx
