/*
 * Reads and writes single values by name through per-type caches, in an enciphered and a plain
 * variant. A Get answers from the cache if it can, and otherwise reads the preferences, converts
 * the value and keeps it. A Set always updates the cache, but writes to the preferences only under
 * the configuration switch or, for enciphered values, when forced. The cache can thus hold values
 * that the store does not.
 */
#include "player/store/PlayerPrefs.h"

#include "engine/storage/Preferences.h"
#include "foundation/PerRun.h"
#include "foundation/Texts.h"
#include "foundation/config/Switches.h"
#include "player/store/Cryp.h"

#include <fmt/format.h>
#include <tuple>
#include <unordered_map>

namespace vx {

namespace {

template <class T> using Cache = std::unordered_map<std::string, T>;

// Each type has its own map, so a name set as int is not found in the cache when asked for as
// int64_t.
class ReadCaches {
public:
    /// Asks `read` only for a key that is stored and not yet cached.
    template <class T, class Read> T Get(const std::string& name, const T& fallback, Read read) {
        auto& cache = std::get<Cache<T>>(mCaches);
        // A cached value wins over the store, so a change made directly in the preferences stays
        // unseen until Clear.
        if (const auto found = cache.find(name); found != cache.end()) {
            return found->second;
        }
        const std::optional<T> value = Preferences::Has(name) ? read() : std::nullopt;
        return value ? cache[name] = *value : fallback;
    }
    template <class T> void Set(const std::string& name, const T& value) { std::get<Cache<T>>(mCaches)[name] = value; }
    void Clear() { mCaches = {}; }

private:
    std::tuple<Cache<int>, Cache<int64_t>, Cache<float>, Cache<std::string>> mCaches;
};

// Two sets, so that one name used both enciphered and plain does not mix its values.
struct Caches : QIVSingletone<Caches> {
    ReadCaches Enciphered;
    ReadCaches Plain;
};

template <class T> std::optional<T> FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        return Texts::ToNumber<T>(text);
    }
}

} // namespace

template <class T> T PlayerPrefsCryp::Get(const std::string& name, const T& fallback, std::string_view password) {
    return Caches::Instance().Enciphered.Get(name, fallback, [&] {
        // Text that deciphers to nothing is replaced by the fallback's text, then parsed and
        // cached like a stored value. The cache goes by name alone, so the password matters only
        // on the first read.
        const auto text = Cryp::Decrypt(Preferences::GetText(name), password, fmt::to_string(fallback));
        return text ? FromText<T>(*text) : std::nullopt;
    });
}

template <class T>
void PlayerPrefsCryp::Set(const std::string& name, const T& value, std::string_view password,
                          bool forcePlayerPrefsWrite) {
    if (forcePlayerPrefsWrite || Config::Game::SavePlayerDataToEnginePrefs()) {
        Preferences::SetText(name, Cryp::Encrypt(fmt::to_string(value), password));
    }
    // Done even when the write was skipped, so that later reads in this run see the new value.
    // ClearCache then drops it for good.
    Caches::Instance().Enciphered.Set(name, value);
}

void PlayerPrefsCryp::ClearCache() { Caches::Instance().Enciphered.Clear(); }

template <class T> T PlayerPrefsUnCryp::Get(const std::string& name, const T& fallback) {
    // The return type is spelled out because the int and float branches may yield a bare number,
    // while the cache needs an optional.
    return Caches::Instance().Plain.Get(name, fallback, [&]() -> std::optional<T> {
        if constexpr (std::is_same_v<T, int>) {
            return Preferences::GetInt(name, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(name, fallback);
        } else {
            return FromText<T>(Preferences::GetText(name, fmt::to_string(fallback)));
        }
    });
}

// The branches must match those of Get, so that each type is read back in the form it was written.
// An int64_t such as 5000000000 does not fit an int and travels as text.
template <class T> void PlayerPrefsUnCryp::Set(const std::string& name, const T& value) {
    if (Config::Game::SavePlayerDataToEnginePrefs()) {
        if constexpr (std::is_same_v<T, int>) {
            Preferences::SetInt(name, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(name, value);
        } else {
            Preferences::SetText(name, fmt::to_string(value));
        }
    }
    Caches::Instance().Plain.Set(name, value);
}

void PlayerPrefsUnCryp::ClearCache() { Caches::Instance().Plain.Clear(); }

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A further type needs a line below and its own map in ReadCaches.
#define VX_STORE_TYPE(T)                                                                                               \
    template T PlayerPrefsCryp::Get(const std::string&, const T&, std::string_view);                                   \
    template void PlayerPrefsCryp::Set(const std::string&, const T&, std::string_view, bool);                          \
    template T PlayerPrefsUnCryp::Get(const std::string&, const T&);                                                   \
    template void PlayerPrefsUnCryp::Set(const std::string&, const T&)
VX_STORE_TYPE(int);
VX_STORE_TYPE(int64_t);
VX_STORE_TYPE(float);
VX_STORE_TYPE(std::string);
#undef VX_STORE_TYPE

} // namespace vx
