// The lucky wheel's segments: where they lie, what they pay, and in which order they come up.
#pragma once

#include <array>
#include <string>

namespace vx::WheelRules {

inline constexpr int SegmentCount = 10;
inline constexpr float SegmentDegrees = 36;

/// What a segment gives: gold, or cash as a multiple of the price coefficient, or with neither the car.
struct Segment {
    int Gold = 0;
    int CashFactor = 0;
};
inline constexpr std::array<Segment, SegmentCount> Segments{
    {{1, 0}, {0, 140}, {0, 20}, {2, 0}, {0, 80}, {0, 60}, {3, 0}, {0, 40}, {0, 10}, {0, 0}}};

/// The wheel stops on these in turn, across windows and runs.
inline constexpr std::array Outcomes{2, 1, 0, 3, 8, 6, 7, 2, 0, 9, 3, 8, 7, 4, 0, 5, 2, 8, 0, 7,
                                     2, 3, 6, 0, 1, 3, 8, 2, 0, 8, 2, 4, 5, 3, 2, 6, 3, 8, 5, 9,
                                     6, 0, 2, 3, 8, 0, 2, 5, 7, 3, 8, 0, 4, 3, 8, 5, 1, 7, 6};

enum class RewardType { NONE, CASH, GOLD, CAR };

/// One kind of prize at most.
struct SpinReward {
    int cash = 0;
    int gold = 0;
    std::string vehicle{};

    RewardType Type() const {
        return cash != 0         ? RewardType::CASH
               : gold != 0       ? RewardType::GOLD
               : vehicle.empty() ? RewardType::NONE
                                 : RewardType::CAR;
    }
};

/// The wheel's angle at which the pointer is in the middle of a segment.
constexpr float CentreOf(int segment) { return 146 + SegmentDegrees * float(segment); }
/// The segment under the pointer.
int SegmentAt(float wheelDegrees);
/// To the nearest 250.
int AdjustPrice(int price);
SpinReward RewardOf(int segment, int priceCoefficient, const std::string& vehicle);

} // namespace vx::WheelRules
