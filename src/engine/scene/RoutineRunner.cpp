/*
 * Runs coroutines on behalf of components. Start takes a routine's first step at once and
 * ResumeAll the later ones, both through Step, which passes a failure to the owner's guard.
 * Stopping marks an entry and frees its coroutine, but the entry stays listed until the end of
 * ResumeAll, so indices hold while routines start and stop each other.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/core/Time.h"
#include "engine/scene/LifeCycle.h"

#include <algorithm>
#include <optional>

namespace vx::RoutineRunner {

namespace {

struct Entry {
    uint64_t Id;
    Component* Owner;
    int64_t StartFrame;
    std::optional<Routine> Body;
    bool IsStepping = false;
    bool HasEnded = false;
};

// Sorted by id. On the heap, since a step may start more routines.
std::vector<std::unique_ptr<Entry>> gEntries;
uint64_t gLastId = 0;

Entry* Find(RoutineId routine) {
    const auto found =
        std::ranges::lower_bound(gEntries, routine.Value, {}, [](const auto& entry) { return entry->Id; });
    return found != gEntries.end() && (*found)->Id == routine.Value ? found->get() : nullptr;
}

// A routine that is stopped from inside its own step keeps its frame until that step is over.
void End(Entry& entry) {
    entry.HasEnded = true;
    if (!entry.IsStepping && entry.Body) {
        // Body is emptied before the coroutine's frame is destroyed, at the end of this block, as
        // destructors in that frame may come back here through Stop.
        const Routine body = std::move(*entry.Body);
        entry.Body.reset();
    }
}

void Step(Entry& entry) {
    entry.IsStepping = true;
    const bool goesOn = entry.Body->Step();
    if (!goesOn) {
        LifeCycle::Guard(*entry.Owner, [&] { entry.Body->RethrowFailure(); });
    }
    entry.IsStepping = false;
    if (!goesOn || entry.HasEnded) {
        End(entry);
    }
}

} // namespace

RoutineId Start(Component& owner, Routine routine) {
    // Ids count up from 1, which keeps the list sorted for Find and leaves 0 to mean no routine.
    Entry& entry = *gEntries.emplace_back(new Entry{++gLastId, &owner, Time::FrameCount(), std::move(routine)});
    Step(entry);
    return {entry.Id};
}

void Stop(RoutineId routine) {
    if (Entry* entry = Find(routine)) {
        End(*entry);
    }
}

void StopAll(const Component& owner) {
    for (size_t i = 0, count = gEntries.size(); i < count; ++i) {
        if (gEntries[i]->Owner == &owner) {
            End(*gEntries[i]);
        }
    }
}

bool IsRunning(RoutineId routine) {
    const Entry* entry = Find(routine);
    return entry && !entry->HasEnded;
}

void ResumeAll() {
    const int64_t frame = Time::FrameCount();
    // The count is taken first, so routines started during the pass are left out of it. StartFrame
    // does the same for those started earlier in the frame.
    for (size_t i = 0, count = gEntries.size(); i < count; ++i) {
        Entry& entry = *gEntries[i];
        if (!entry.HasEnded && entry.StartFrame != frame && !entry.Owner->Owner().IsHeld()) {
            Step(entry);
        }
    }
    std::erase_if(gEntries, [](const auto& entry) { return entry->HasEnded; });
}

void Clear() { gEntries.clear(); }

} // namespace vx::RoutineRunner
