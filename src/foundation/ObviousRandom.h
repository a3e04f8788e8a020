// Picks that look random but follow from a seed alone, so that both sides of an online race make the same choices.
#pragma once

#include "foundation/PerRun.h"

namespace vx {

/// Takes the table's entry at the cursor and moves the cursor on, unless the range holds fewer than two values.
int PickFromSequence(PerRun<int>& cursor, int from, int to);
int SequenceCursorOf(int seed);

/// Each Purpose has a cursor of its own.
template <class Purpose> class PickSequence {
public:
    /// From `from` to `to` - 1.
    static int Range(int from, int to) { return PickFromSequence(sCursor, from, to); }
    static void Seed(int seed) { sCursor = SequenceCursorOf(seed); }

private:
    static inline PerRun<int> sCursor;
};

struct ObviousRandomVehicleID : PickSequence<ObviousRandomVehicleID> {};
struct ObviousRandomVehiclePositions : PickSequence<ObviousRandomVehiclePositions> {};
struct ObviousRandomRoadSequence : PickSequence<ObviousRandomRoadSequence> {};

} // namespace vx
