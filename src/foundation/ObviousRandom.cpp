#include "foundation/ObviousRandom.h"

#include "engine/core/Math.h"

#include <array>

namespace vx {

namespace {
/// How far along the range each pick lies, in percent. Both sides of a race must have the same table.
constexpr std::array Weights{50, 35, 80, 15, 30, 85, 20, 60, 100, 5, 45, 70, 95, 55, 10, 25, 0, 65, 90, 75, 40};
constexpr int Length = int(Weights.size());
} // namespace

int PickFromSequence(PerRun<int>& cursor, int from, int to) {
    const int span = to - from - 1;
    if (span < 1) {
        return from;
    }
    const auto weight = float(Weights[size_t(cursor.Get())]);
    cursor = (cursor + 1) % Length;
    return Math::RoundToInt(weight / 100 * float(span) + float(from));
}

// The seed may come from an opponent, so a negative one must land in the table too.
int SequenceCursorOf(int seed) { return (seed % Length + Length) % Length; }

} // namespace vx
