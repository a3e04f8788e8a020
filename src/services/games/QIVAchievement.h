// One achievement, and the local record that it has been earned.
#pragma once

#include "services/games/AchievementTable.h"

namespace vx {

class QIVAchievement {
public:
    QIVAchievement(std::string id, EACHIEVEMENTINDEX index, EACHIEVEMENTTYPE type, float threshold);

    std::string ID;
    EACHIEVEMENTINDEX AchievementIndex;
    EACHIEVEMENTTYPE AchievementType;
    float AchieveThreshold;

    /// Reads whether it was earned in an earlier race.
    void Init();
    /// True while it is not yet earned.
    bool CheckForUnlock() const { return mPercentage == 0; }
    bool CheckAchievement(int overtake, float instantSpeed, float meters) const;
    /// False when it was earned before. It counts as earned whatever the platform answers.
    bool Unlock(float percentage);

private:
    std::string mPlayerDataKey;
    float mPercentage = 0;
};

} // namespace vx
