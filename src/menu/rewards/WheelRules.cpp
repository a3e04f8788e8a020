/*
 * Turns a wheel angle into a segment, and a segment into its prize.
 */
#include "menu/rewards/WheelRules.h"

#include "foundation/Saturate.h"

namespace vx::WheelRules {

int SegmentAt(float wheelDegrees) {
    // Rounds to the nearest centre. At 10 degrees this gives -4, which the second line wraps to
    // segment 6.
    const int fromFirst = int(std::floor((wheelDegrees - CentreOf(0)) / SegmentDegrees + 0.5f));
    return (fromFirst % SegmentCount + SegmentCount) % SegmentCount;
}

int AdjustPrice(int price) {
    constexpr float Step = 250;
    // Halves go to the even step by default: 125 gives 0 and 375 gives 500.
    return SaturateToInt(double(std::nearbyint(float(price) / Step)) * Step);
}

SpinReward RewardOf(int segment, int priceCoefficient, const std::string& vehicle) {
    const auto [gold, cashFactor] = Segments.at(size_t(segment));
    return {.cash = AdjustPrice(SaturateToInt(double(cashFactor) * priceCoefficient)),
            .gold = gold,
            .vehicle = gold == 0 && cashFactor == 0 ? vehicle : ""};
}

} // namespace vx::WheelRules
