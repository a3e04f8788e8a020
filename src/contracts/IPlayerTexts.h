// The messages that the player's state needs from the localisation above it, each in the current language.
#pragma once

#include "foundation/PerRun.h"

#include <string>

namespace vx {

class IPlayerTexts {
public:
    /// Installed by the content; while it is null, the texts are empty.
    static inline PerRun<const IPlayerTexts*> Current;

    virtual ~IPlayerTexts() = default;

    virtual std::string Guest() const = 0;
    virtual std::string FinishLevel() const = 0;
    virtual std::string FinishLevelBonus(int bonusTime) const = 0;
    virtual std::string ReachCheckpointsInTime() const = 0;
    virtual std::string DriveDistanceInTime(const std::string& distance, const std::string& unit,
                                            const std::string& time) const = 0;
    virtual std::string OvertakeVehiclesInTime(const std::string& count, const std::string& time) const = 0;
    virtual std::string MakePointsInTime(const std::string& count, const std::string& time) const = 0;
};

} // namespace vx
