/*
 * Keeps an event's subscriptions as a shared list that is replaced, not edited. Adding and
 * removing go through Without, which also sheds entries whose owner is gone. A Fire already under
 * way holds the old list, so it still calls a handler removed meanwhile, unless its owner has
 * died, and misses one just added.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace vx {

namespace {

// A list is never changed in place, since a Fire further up the stack may be walking it.
template <class Entry, class Test>
std::shared_ptr<std::vector<Entry>> Without(const std::shared_ptr<const std::vector<Entry>>& entries, Test drop) {
    auto kept = std::make_shared<std::vector<Entry>>();
    if (entries) {
        std::ranges::copy_if(*entries, std::back_inserter(*kept),
                             [&](const Entry& entry) { return entry.IsLive() && !drop(entry); });
    }
    return kept;
}

} // namespace

EventBase::~EventBase() = default;

Subscription EventBase::Add(const Identity& who, Handle lifetime, std::shared_ptr<void> handler) {
    // One count for all events, whose first Id is 1, so the 0 of an empty Subscription matches no
    // entry.
    static uint64_t lastId = 0;
    const auto entries = Without(mEntries, [](const Entry&) { return false; });
    entries->push_back({++lastId, who, lifetime, std::move(handler)});
    mEntries = entries;
    return {lastId};
}

void EventBase::Unsubscribe(Subscription subscription) {
    mEntries = Without(mEntries, [&](const Entry& entry) { return entry.Id == subscription.Id; });
}

void EventBase::RemoveLast(const Identity& who) {
    if (!mEntries) {
        return;
    }
    const auto last =
        std::find_if(mEntries->rbegin(), mEntries->rend(), [&](const Entry& entry) { return entry.Who == who; });
    if (last != mEntries->rend()) {
        // By Id, since removing by Who would also take earlier subscriptions of the same method.
        Unsubscribe({last->Id});
    }
}

void EventBase::RemoveOwner(const void* owner) {
    mEntries = Without(mEntries, [&](const Entry& entry) { return entry.Who.Owner == owner; });
}

void EventBase::Clear() { mEntries.reset(); }

// Dead entries stay listed until the next change, so a list that is not empty proves nothing.
bool EventBase::HasSubscribers() const { return mEntries && std::ranges::any_of(*mEntries, &Entry::IsLive); }

} // namespace vx
