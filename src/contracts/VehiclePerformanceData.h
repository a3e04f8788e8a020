// A car's figures, as measured by running its drive model off the road.
#pragma once

#include "foundation/PerRun.h"

#include <array>
#include <memory>
#include <string>

namespace vx {

struct VehiclePerformanceData {
    /// The distances that the long run times, in metres: every multiple of 800 and of 1000.
    static constexpr std::array DistanceMarks{800,   1000,  1600,  2000,  2400,  3000,  3200,  4000,  4800,  5000,
                                              5600,  6000,  6400,  7000,  7200,  8000,  8800,  9000,  9600,  10000,
                                              10400, 11000, 11200, 12000, 12800, 13000, 13600, 14000, 14400, 15000,
                                              15200, 16000, 16800, 17000, 17600, 18000, 18400, 19000, 19200, 20000};

    float AccTime = 0;         ///< Real seconds from 50 to 150 km/h.
    float AccTimeMil = 0;      ///< Game seconds from 30 to 95 mph.
    float BrakingTime = 0;     ///< Real seconds from 150 to 50 km/h.
    float BrakingTimeMil = 0;  ///< Game seconds from 95 to 30 mph.
    float TopSpeed = 0;        ///< km/h.
    int PerformanceRating = 0; ///< 0 after a run: the garage fills it from Rating.
    /// Seconds to each of the DistanceMarks; only the long run fills them.
    std::array<float, DistanceMarks.size()> MarkSeconds{};

    /// The one number by which the garage and the career's gates judge a car with these figures and that handling.
    int Rating(float handling) const;
    /// Writes the long run's times as text, one line a distance.
    void SerializeToFile(const std::string& fileName) const;
};

namespace Config::Game {
/// Of the player's current car; null until the garage or a race has measured one.
inline PerRun<std::shared_ptr<const VehiclePerformanceData>> PlayerVehiclePerformancedata;
} // namespace Config::Game

} // namespace vx
