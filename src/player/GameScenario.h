// The settings of the next race, the flags that pass between scenes, and the formulas of the rewards.
// Making it builds the car and career tables.
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/PerRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace vx {

class GameScenario : public QIVSingletone<GameScenario> {
public:
    enum class EModeType { eCARRIER = 1, eINFINITE, eTIME, eFREE, eMULTIPLAYER };
    enum class EWayType { eONE_WAY = 1, eTWO_WAY };
    enum class ETimeOfDayType { eMORNING = 1, eEVENING, eMIDNIGHT };
    enum class EMultiRaceType { eRANDOM = 1, eFRIEND, eINVITE };

    GameScenario();

    /// Forgets the career stage's road. The first call of a run also records a first start, and takes the saved car.
    void Init();

    EModeType ModeType() const;
    void SetModeType(EModeType mode);
    // In the career these three are held in memory, so that the player's choices for the other modes stay saved.
    std::string Level() const;
    void SetLevel(const std::string& level);
    EWayType WayType() const;
    void SetWayType(EWayType way);
    ETimeOfDayType TimeOfDayType() const;
    void SetTimeOfDayType(ETimeOfDayType timeOfDay);
    EMultiRaceType MultiRaceType() const;
    void SetMultiRaceType(EMultiRaceType type);
    /// Saved only in free ride.
    float TrafficDensity() const;
    void SetTrafficDensity(float density);
    bool AutomaticTransmission() const;
    void SetAutomaticTransmission(bool automatic);
    const std::string& Vehicle() const { return mVehicle; }
    /// Also becomes the saved selection, if the player owns the car.
    void SetVehicle(const std::string& key);
    /// The saved selection; an owned car in its place when a damaged or edited save names one that is not owned.
    std::string SavedVehicle() const;
    const std::string& OpponentVehicle() const { return mOpponentVehicle; }
    void SetOpponentVehicle(const std::string& key) { mOpponentVehicle = key; }
    bool OnlineCreditEnabled() const { return false; }

    /// Highway 0, Desert 1, City 2; otherwise -1.
    int GetLevelIndex(std::string_view name) const;
    /// The place in the garage, or -1.
    int GetVehicleIndex(std::string_view name) const;
    const std::vector<std::string>& GetVehicleList() const { return mVehicleList; }

    int CalculateCashRewardForVideoAd() const;
    /// Without refresh, the amount that was worked out last.
    int CalculateDaiyBonusBaseMoney(bool refresh = true);
    int CalculateDaiyIncrementBaseMoney(int baseMoney) const;
    /// The key of the car that the lucky wheel offers.
    std::string GetDesirableVehicle() const;

    int TodayDate = 2015010100; ///< yyyyMMddHH, taken at the first Init.
    bool ShowWhatIsNew = false;
    bool IsFirstScene = false;
    bool IsFirstMenuScene = false;
    bool WelcomeScenePressContinue = false;
    bool UseNitro = false;
    std::string InviteLinkVariant; ///< The room code of a race with a friend.
    bool MultiplayerInvitation = false;
    bool IsInstantJoin = false;
    int FormulaEventMode = 0; ///< The mode that the timed event's car was taken for, or -1.
    bool HasFormulaEventTimesOnLink = false;
    std::optional<DateTime> EventShowTimeUTCOnLink;
    std::optional<DateTime> EventStartTimeUTCOnLink;
    std::optional<DateTime> EventFinishTimeUTCOnLink;

private:
    bool IsCareer() const { return ModeType() == EModeType::eCARRIER; }
    void RecordFirstStart();

    std::vector<std::string> mVehicleList;
    std::string mVehicle;
    std::string mOpponentVehicle;
    std::string mCarrierModeLevel;
    std::optional<EWayType> mCarrierModeWayType;
    std::optional<ETimeOfDayType> mCarrierTimeOfDayType;
    float mTrafficDensity = 10;
    int mDailyBonusBaseMoney = 1000;
    bool mInitiated = false;
};

} // namespace vx
