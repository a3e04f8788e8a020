/*
 * Answers each question from the current GameScenario and player data at the time of the call and
 * keeps nothing, so a caller that stores an answer must ask again after the choice changes.
 */
#include "world/RaceRules.h"

#include "player/GameScenario.h"
#include "player/PlayerData.h"

namespace vx::RaceRules {

bool IsOnline() { return GameScenario::Instance().ModeType() == GameScenario::EModeType::eMULTIPLAYER; }

bool IsTwoWay() { return GameScenario::Instance().WayType() == GameScenario::EWayType::eTWO_WAY; }

bool IsMorning() { return GameScenario::Instance().TimeOfDayType() == GameScenario::ETimeOfDayType::eMORNING; }

bool IsMidnight() { return GameScenario::Instance().TimeOfDayType() == GameScenario::ETimeOfDayType::eMIDNIGHT; }

bool IsOvertakeStage() {
    if (GameScenario::Instance().ModeType() != GameScenario::EModeType::eCARRIER) {
        return false;
    }
    // The saved name may match no stage, and the null result then counts as no overtake stage.
    const CarrierInfo* stage = CarrierInfo::GetCarrierInfoByName(PlayerData::Instance().SelectedCarrierStage.Get());
    return stage && stage->Type == CarrierInfo::ECarrierInfoType::eOvertake;
}

} // namespace vx::RaceRules
