// A multicast event that is safe to re-enter: it fires over a snapshot, and a subscription ends with its owner.
#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vx {

using Action = std::function<void()>;

/// Names one subscription, so that a lambda can be removed again.
struct Subscription {
    uint64_t Id = 0;
};

/// The list-keeping of every Event, compiled once.
class EventBase {
public:
    EventBase() = default;
    /// A copy starts with no subscribers.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~EventBase();

    void Unsubscribe(Subscription subscription);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Identity {
        const void* Owner = nullptr;
        std::array<char, 16> Method{};

        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        uint64_t Id;
        Identity Who;
        Handle Lifetime; ///< Empty for a subscription that only Unsubscribe ends.
        std::shared_ptr<void> Handler;

        bool IsLive() const { return Lifetime.Slot == 0 || Handles::Resolve(Lifetime); }
    };
    using Entries = std::shared_ptr<const std::vector<Entry>>;

    template <class Owner, class Method = std::nullptr_t>
    static Identity Identify(const Owner* owner, Method method = {}) {
        Identity identity{.Owner = owner};
        if constexpr (std::is_member_function_pointer_v<Method>) {
            std::memcpy(identity.Method.data(), &method, sizeof method);
        }
        return identity;
    }
    template <class Owner> static Handle LifetimeOf(const Owner* owner) {
        if constexpr (std::is_base_of_v<Referent, Owner>) {
            return owner->GetHandle();
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            const auto* referent = dynamic_cast<const Referent*>(owner);
            return referent ? referent->GetHandle() : Handle{};
        } else {
            return {};
        }
    }
    Subscription Add(const Identity& who, Handle lifetime, std::shared_ptr<void> handler);
    void RemoveLast(const Identity& who);
    void RemoveOwner(const void* owner);

    Entries mEntries;
};

/// Handlers run in the order in which they subscribed. An owner that is a Referent takes its subscriptions with it
/// when it is destroyed; any other owner must outlive the event, or unsubscribe.
template <class... Args> class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;
    using EventBase::Unsubscribe;

    /// `event.Subscribe(this, &Type::Method)` or `event.Subscribe(this, [this] { ... })`.
    template <class Owner, class Callable> Subscription Subscribe(Owner* owner, Callable callable) {
        const Identity who = Identify(owner, MethodOf(callable));
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Store(who, LifetimeOf(owner), [owner, callable](Args... args) { (owner->*callable)(args...); });
        } else {
            return Store(who, LifetimeOf(owner), std::move(callable));
        }
    }
    /// A subscription without an owner: it lasts until it is removed.
    Subscription Subscribe(Handler handler) { return Store({}, {}, std::move(handler)); }
    /// Removes the latest subscription of this method by this owner.
    template <class Owner, class Method> void Unsubscribe(const Owner* owner, Method method) {
        RemoveLast(Identify(owner, method));
    }
    /// Removes all of an owner's subscriptions.
    template <class Owner> void Unsubscribe(const Owner* owner) { RemoveOwner(owner); }

    /// Calls those who were subscribed when it began. A handler's exception passes to the caller.
    void Fire(Args... args) const {
        if (mEntries) {
            Call(mEntries, args...);
        }
    }
    /// Fires, and drops the subscribers beforehand.
    void FireOnce(Args... args) {
        if (mEntries) {
            Call(std::move(mEntries), args...);
        }
    }

private:
    template <class Callable> static auto MethodOf(const Callable& callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return callable;
        } else {
            return nullptr;
        }
    }
    Subscription Store(const Identity& who, Handle lifetime, Handler handler) {
        return handler ? Add(who, lifetime, std::make_shared<Handler>(std::move(handler))) : Subscription{};
    }
    // By value: the snapshot must outlive an event that a handler destroys.
    static void Call(Entries snapshot, Args... args) { // NOLINT(performance-unnecessary-value-param)
        for (const Entry& entry : *snapshot) {
            if (entry.IsLive()) {
                (*static_cast<const Handler*>(entry.Handler.get()))(args...);
            }
        }
    }
};

} // namespace vx
