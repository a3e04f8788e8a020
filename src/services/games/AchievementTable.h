// The seventeen achievements: what earns each, and its id on the platform.
#pragma once

#include <array>
#include <string>

namespace vx {

/// What is measured: km/h, overtakes in a combo, metres in one race, or nothing.
enum class EACHIEVEMENTTYPE { eSPEED, eOVERTAKE, eMETERS, eSPECIAL };

enum class EACHIEVEMENTINDEX {
    ePEICE_OF_CAKE,
    eFAST_ENOUGH,
    eSPEEDY,
    ePROFESSOR_OF_SPEED,
    eBENCHMARKER,
    eTRAFFIC_MONSTER,
    eWHAT_ARE_YOU_TRYING_TO_PROVE,
    eWELL_THAT_WAS_EASY,
    eFAST_LEARNER,
    eQUALIFIER,
    eELITE_MILLAGE,
    eIMPOSSIBLE_VETERAN,
    eRED_OF_EXTRAVAGANZA,
    eWARM_CHOCOLATE,
    eNEED_SOME_LUBRICATION,
    eCANNOT_DRIVE_WITHOUT_LICKING,
    eECSTASY_OF_ADRENALINE,
};

struct AchievementRow {
    std::string_view Title;
    EACHIEVEMENTTYPE Type;
    float Threshold; ///< To be exceeded.
};

/// In the order of EACHIEVEMENTINDEX.
inline constexpr std::array<AchievementRow, 17> AchievementTable{{
    {"Piece of cake", EACHIEVEMENTTYPE::eSPEED, 200},
    {"Fast enough", EACHIEVEMENTTYPE::eSPEED, 250},
    {"Speedy", EACHIEVEMENTTYPE::eSPEED, 275},
    {"Professor of speed", EACHIEVEMENTTYPE::eSPEED, 300},
    {"Benchmarker", EACHIEVEMENTTYPE::eSPEED, 325},
    {"Traffic monster", EACHIEVEMENTTYPE::eSPEED, 350},
    {"What are you trying to prove?", EACHIEVEMENTTYPE::eSPEED, 375},
    {"Well, that was easy", EACHIEVEMENTTYPE::eMETERS, 10000},
    {"Fast learner", EACHIEVEMENTTYPE::eMETERS, 25000},
    {"Qualifier", EACHIEVEMENTTYPE::eMETERS, 50000},
    {"Elite mileage", EACHIEVEMENTTYPE::eMETERS, 100000},
    {"Impossible veteran", EACHIEVEMENTTYPE::eMETERS, 150000},
    {"Red of extravaganza", EACHIEVEMENTTYPE::eMETERS, 200000},
    {"Warm chocolate", EACHIEVEMENTTYPE::eOVERTAKE, 25},
    {"Need some lubrication", EACHIEVEMENTTYPE::eOVERTAKE, 50},
    {"Cannot drive without licking", EACHIEVEMENTTYPE::eOVERTAKE, 75},
    {"Ecstasy of adrenaline", EACHIEVEMENTTYPE::eOVERTAKE, 100},
}};

/// From the setting `games.achievement_ids`. Throws when that is too short.
std::string AchievementId(EACHIEVEMENTINDEX index);
/// The key under which an achievement's progress is saved: its id after the start that all the platform's ids share.
std::string AchievementSavedKey(const std::string& id);
/// Throws, naming the setting, unless every id is of a usable length and each is saved under a key of its own.
void CheckAchievementIds();

} // namespace vx
