/*
 * Compares race readings with an achievement's threshold and records an unlock both with the game
 * service and in the player's data, where Init finds it again.
 */
#include "services/games/QIVAchievement.h"

#include "player/PlayerData.h"
#include "services/games/GameServiceInterface.h"

namespace vx {

// The key is built from the member ID, since the parameter has been moved from by then; ID must
// stay declared before it.
QIVAchievement::QIVAchievement(std::string id, EACHIEVEMENTINDEX index, EACHIEVEMENTTYPE type, float threshold)
    : ID(std::move(id)), AchievementIndex(index), AchievementType(type), AchieveThreshold(threshold),
      mPlayerDataKey(AchievementSavedKey(ID)) {}

void QIVAchievement::Init() { mPercentage = PlayerData::GetAchievementPercentage(mPlayerDataKey); }

bool QIVAchievement::CheckAchievement(int overtake, float instantSpeed, float meters) const {
    switch (AchievementType) {
    // A reading equal to the threshold does not earn it.
    case EACHIEVEMENTTYPE::eSPEED: return instantSpeed > AchieveThreshold;
    case EACHIEVEMENTTYPE::eMETERS: return meters > AchieveThreshold;
    case EACHIEVEMENTTYPE::eOVERTAKE: return float(overtake) > AchieveThreshold;
    default: return false;
    }
}

bool QIVAchievement::Unlock(float percentage) {
    if (!CheckForUnlock()) {
        return false;
    }
    if (percentage > 0) {
        GameServiceInterface::Instance().UnlockAchievement(ID);
    }
    PlayerData::SetAchievementPercentage(mPlayerDataKey, percentage);
    mPercentage = percentage;
    return true;
}

} // namespace vx
