/*
 * Condenses a measured car into one rating and writes its distance times as text.
 */
#include "contracts/VehiclePerformanceData.h"

#include "engine/core/Math.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>

namespace vx {

// Both times are divisors, so neither may be zero. Braking in 3 s, accelerating in 5 s, 200 km/h
// and handling 5 give 14 + 100 + 114 + 55 = 283.
int VehiclePerformanceData::Rating(float handling) const {
    const float topSpeedPoints = float(Math::RoundToInt(TopSpeed) - 100) * 1.14f;
    return Math::RoundToInt(42 / BrakingTime + (500 / AccTime + topSpeedPoints) + handling * 11);
}

void VehiclePerformanceData::SerializeToFile(const std::string& fileName) const {
    // The 1000 m mark has a time like the others but gets no line.
    constexpr int UnlistedMark = 1000;
    std::string text;
    for (size_t i = 0; i < DistanceMarks.size(); ++i) {
        if (DistanceMarks[i] != UnlistedMark) {
            text += fmt::format("{} METER : \t{:.2f}\n", DistanceMarks[i], MarkSeconds[i]);
        }
    }
    Files::Write(fileName, text);
}

} // namespace vx
