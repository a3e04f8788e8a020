// Weak references: a Ref whose target has been destroyed reads as missing instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace vx {

class Referent;

/// A slot of the handle table, and which of its tenants is meant. Slot 0 is always empty.
struct Handle {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool operator==(const Handle&) const = default;
};

namespace Handles {
struct Entry {
    Referent* Target;
    uint32_t Generation;
};
extern Entry* Table;
extern bool Remapping;

inline Referent* Resolve(Handle handle) {
    const Entry& entry = Table[handle.Slot];
    return entry.Generation == handle.Generation ? entry.Target : nullptr;
}
/// During a deep copy, the handle of the original's copy; any other handle is returned as it is.
Handle Remapped(Handle original);
[[noreturn]] void ThrowMissing(const std::type_info& pointerType);
} // namespace Handles

/// Base of whatever a Ref can point at or a subscription can belong to: objects, components, or any plain class.
class Referent {
public:
    Referent();
    Referent(const Referent& original);
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent();

    Handle GetHandle() const { return mHandle; }
    /// False once destroyed. The memory of objects and components lasts to the end of that frame.
    bool IsAlive() const { return Handles::Resolve(mHandle) != nullptr; }

protected:
    /// Makes every Ref to this read as missing.
    void Retire();

private:
    Handle mHandle;
};

/// T is a Referent, or an interface that one implements. It may be only declared where the Ref is stored.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Referent* referent = AsReferent(target)) {
            mHandle = referent->GetHandle();
            mOffset = int32_t(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(referent));
        }
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other)
        : mHandle(Handles::Remapping ? Handles::Remapped(other.mHandle) : other.mHandle), mOffset(other.mOffset) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}
    Ref& operator=(const Ref&) = default;

    /// The target, or null when it is missing.
    T* Get() const {
        Referent* referent = Handles::Resolve(mHandle);
        return referent ? reinterpret_cast<T*>(reinterpret_cast<char*>(referent) + mOffset) : nullptr;
    }
    explicit operator bool() const { return Handles::Resolve(mHandle) != nullptr; }
    /// Throws when the target is missing, which ends and reports the hook or routine that asked.
    T* operator->() const {
        T* target = Get();
        if (!target) {
            Handles::ThrowMissing(typeid(T*));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    Handle GetHandle() const { return mHandle; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    static const Referent* AsReferent(T* target) {
        if constexpr (std::is_base_of_v<Referent, T>) {
            return target;
        } else {
            return target ? &dynamic_cast<const Referent&>(*target) : nullptr;
        }
    }

    Handle mHandle;
    int32_t mOffset = 0; ///< From the Referent to the T inside the same object, in bytes.
};

} // namespace vx
