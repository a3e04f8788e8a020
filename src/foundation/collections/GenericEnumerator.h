// A walk over a collection that is stepped by hand: before its first item when made or reset, then item by item.
#pragma once

#include <any>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vx::RedBlack {

/// What a walk that stands on no item answers.
inline constexpr const char* NoCurrentObject = "No current object";

/// Where a walk gets its items from.
template <class T> struct IGenericEnumeratorProvider {
    virtual ~IGenericEnumeratorProvider() = default;
    /// Throws std::logic_error when the walk stands on no item.
    virtual const T& Current() const = 0;
    /// Back to before the first item; the current item stays until the next MoveNext.
    virtual void Reset() = 0;
    /// False past the end, where the walk stays until a Reset.
    virtual bool MoveNext() = 0;
};

template <class T> class GenericEnumerator {
public:
    explicit GenericEnumerator(std::unique_ptr<IGenericEnumeratorProvider<T>> provider)
        : mProvider(std::move(provider)) {
        mProvider->Reset();
    }
    GenericEnumerator(GenericEnumerator&&) noexcept = default;
    GenericEnumerator& operator=(GenericEnumerator&&) noexcept = default;
    GenericEnumerator(const GenericEnumerator&) = delete;
    GenericEnumerator& operator=(const GenericEnumerator&) = delete;
    virtual ~GenericEnumerator() = default;

    const T& Current() const { return GetCurrentItem(); }
    /// The same item, for a caller that does not know T. A walk may give it in another form, whichever way it is held.
    virtual std::any UntypedCurrent() const { return GetCurrentItem(); }
    bool MoveNext() { return mProvider->MoveNext(); }
    void Reset() { mProvider->Reset(); }

protected:
    const T& GetCurrentItem() const { return mProvider->Current(); }

private:
    std::unique_ptr<IGenericEnumeratorProvider<T>> mProvider;
};

/// Hands out the one enumerator that it was made with, so that a range-for over it walks once: a second pass finds
/// the enumerator past its end, and walks nothing until the enumerator is Reset.
template <class T, class Enumerator = GenericEnumerator<T>> class GenericEnumerable {
public:
    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        const T& operator*() const { return Walk->Current(); }
        Iterator& operator++() {
            IsAtEnd = !Walk->MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return IsAtEnd; }

        Enumerator* Walk = nullptr;
        bool IsAtEnd = true;
    };

    explicit GenericEnumerable(Enumerator enumerator) : mEnumerator(std::move(enumerator)) {}

    Enumerator& GetEnumerator() { return mEnumerator; }
    /// Steps the enumerator onto its next item.
    Iterator begin() { return {&mEnumerator, !mEnumerator.MoveNext()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Enumerator mEnumerator;
};

} // namespace vx::RedBlack
