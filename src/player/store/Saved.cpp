/*
 * Reads and writes one typed value at a time in the preference store, through the cipher unless
 * the rules say plain. A read runs through a finiteness check, the bounds and then Repair; a write
 * runs through Admit alone. Add is a read followed by a write, so it starts from the bounded and
 * repaired value.
 */
#include "player/store/Saved.h"

#include "player/store/Cryp.h"
#include "player/store/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

namespace {

// A flag is stored as a number, and only 1 is true.
template <class T> T Read(const std::string& key, const T& fallback, bool isPlain) {
    if constexpr (std::is_same_v<T, bool>) {
        return Read<int>(key, fallback, isPlain) == 1;
    } else {
        return isPlain ? PlayerPrefsUnCryp::Get(key, fallback) : PlayerPrefsCryp::Get(key, fallback, Cryp::Password());
    }
}

template <class T> void Write(const std::string& key, const T& value, bool isPlain) {
    if constexpr (std::is_same_v<T, bool>) {
        Write<int>(key, value, isPlain);
    } else if (isPlain) {
        PlayerPrefsUnCryp::Set(key, value);
    } else {
        PlayerPrefsCryp::Set(key, value, Cryp::Password());
    }
}

template <class T> T SaturatedSum(T a, T b) {
    using Limits = std::numeric_limits<T>;
    // Compares against the limit less b, because a + b itself could overflow. For int, a =
    // 2147483640 and b = 10 gives 2147483640 > 2147483637, so the result is the maximum.
    if (b > 0 && a > Limits::max() - b) {
        return Limits::max();
    }
    return b < 0 && a < Limits::lowest() - b ? Limits::lowest() : a + b;
}

} // namespace

template <class T> T Saved<T>::Get() const {
    T stored = Read(mKey, Default(), mRules.IsPlain);
    if constexpr (std::is_floating_point_v<T>) {
        // NaN has to go before the bounds: it compares false with everything, so std::max and
        // std::min would pass it on.
        stored = std::isfinite(stored) ? stored : Default();
    }
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        stored = mRules.Least ? std::max(stored, *mRules.Least) : stored;
        stored = mRules.Most ? std::min(stored, *mRules.Most) : stored;
    }
    // Stores only when Repair changes something, so reading a sound value writes nothing. The
    // repaired value skips Admit and is not bounded again.
    if (mRules.Repair && mRules.Repair(stored) != stored) {
        stored = mRules.Repair(stored);
        Write(mKey, stored, mRules.IsPlain);
    }
    return stored;
}

template <class T> void Saved<T>::Set(const T& value) {
    if (const std::optional<T> admitted = mRules.Admit ? mRules.Admit(value) : value) {
        Write(mKey, *admitted, mRules.IsPlain);
    }
}

template <class T> void Saved<T>::Add(const T& amount) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    Set(SaturatedSum(Get(), amount));
}

// The member bodies are in this source file, so a further type needs its own line here to link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<int64_t>;
template class Saved<float>;
template class Saved<std::string>;

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace vx
