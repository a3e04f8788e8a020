// One saved value: a key of the preference store, with its type and default. It keeps no copy, so nothing is flushed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx {

/// What sets the odd saved value apart from the rest.
template <class T> struct SavedRules {
    /// A default that is chosen at each read.
    T (*Default)() = nullptr;
    /// Turns what was read into a usable value, which is then stored.
    T (*Repair)(const T&) = nullptr;
    /// Turns a written value into what is stored; none leaves the store as it is.
    std::optional<T> (*Admit)(const T&) = nullptr;
    /// Stored without the cipher.
    bool IsPlain = false;
    /// What a read gives at the least and at the most, whatever is stored; the stored value is left as it is.
    std::optional<T> Least;
    std::optional<T> Most;
};

/// The most that a count of money, races or anything else that play adds up reads as: far above what play reaches,
/// and low enough that a sum or a difference of two such counts never overflows.
constexpr int MostCounted = 1'000'000'000;

/// The rules of a count that play adds to, from `least` up; a spoilt profile's extremes read as its ends.
template <class T> constexpr SavedRules<T> Counted(T least = 0) { return {.Least = least, .Most = T(MostCounted)}; }

/// T is bool, int, int64_t, float or std::string.
template <class T> class Saved {
public:
    using Value = T;

    Saved(std::string key, T fallback, SavedRules<T> rules = {})
        : mKey(std::move(key)), mDefault(std::move(fallback)), mRules(rules) {}

    T Get() const;
    void Set(const T& value);
    /// Stops at the ends of an integer's range instead of wrapping.
    void Add(const T& amount) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    void Reset() { Set(Default()); }
    T Default() const { return mRules.Default ? mRules.Default() : mDefault; }
    const std::string& Key() const { return mKey; }
    bool IsPlain() const { return mRules.IsPlain; }

private:
    std::string mKey;
    T mDefault;
    SavedRules<T> mRules;
};

/// A rule for names: the empty text is not written.
std::optional<std::string> UnlessEmpty(const std::string& text);

/// A saved value of any type under its name, for code that walks a whole record.
struct SavedField {
    template <class T> SavedField(std::string_view name, Saved<T>* value) : Name(name), Value(value) {}

    std::string_view Name;
    std::variant<Saved<bool>*, Saved<int>*, Saved<int64_t>*, Saved<float>*, Saved<std::string>*> Value;
};

/// The SavedField of a member, inside its class.
#define VX_FIELD(member) SavedField(#member, &(member))

} // namespace vx
