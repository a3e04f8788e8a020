// One stage of the career: the player's result, and the goal and prizes from the career table.
// The records exist once GameScenario does, and last for the run.
#pragma once

#include "player/store/Saved.h"

#include <vector>

namespace vx {

class CarrierInfo {
    /// Ends each of the record's keys. It is the stage's identity in saves, whatever its number.
    std::string mSuffix;

public:
    enum class ECarrierInfoType { eCheckPoint, eTime, eOvertake, ePointBased };

    /// The tutorial stage. Only this name and this number reach it: it is in no list and no cloud save.
    static constexpr const char* InitialName = "INITIAL";
    static constexpr int InitialIndex = 1000;

    explicit CarrierInfo(int persistantDataIndex) : mSuffix(std::to_string(persistantDataIndex)) {}

    /// Gives the existing record for a name that has one, and null for the empty name.
    static CarrierInfo* CreateCarrierInfoInstance(const std::string& name, int index, int persistantDataIndex);
    /// Each gives null for an unknown stage.
    static CarrierInfo* GetCarrierInfoByName(std::string_view name);
    static CarrierInfo* GetCarrierInfoByIndex(int index);
    /// The stage that the player has chosen; the first, if the saved name is that of none.
    static CarrierInfo& Selected();
    /// The numbered stages, in order.
    static std::vector<CarrierInfo*> GetCarrierInfoList();
    static int InfoCount();
    static bool IsDatabaseReady();
    /// Takes back every result.
    static void Reset();

    Saved<std::string> Name{"5w47xqjm" + mSuffix, "", {.Admit = &UnlessEmpty}};
    Saved<bool> Done{"48usdhxj" + mSuffix, false};
    Saved<bool> DoneWithBonus{"3a123kxj" + mSuffix, false};
    Saved<bool> Current{"57dsdkxp" + mSuffix, false};
    Saved<int> Score{"oper6xfs" + mSuffix, -1, Counted(-1)}; ///< -1 for none.

    int Index = 0; ///< The stage's number.
    ECarrierInfoType Type = ECarrierInfoType::eCheckPoint;
    int Time = 0;     ///< Seconds.
    int Count = 0;    ///< Checkpoints, overtakes or points.
    int Distance = 0; ///< Metres: to the finish, or between checkpoints.
    std::string LevelType;
    int TimeOfDayType = 0; ///< A GameScenario::ETimeOfDayType.
    int WayType = 0;       ///< A GameScenario::EWayType.
    int Price = 0;         ///< Cash for the first completion.
    int Bonus = 0;         ///< Gold, or online coins, for finishing with BonusTime seconds left.
    int BonusTime = 0;
    int PerformanceRating = 0;
    bool BonusIsOnlineCredit = false;

    CarrierInfo* Prev() const { return mPrev; }
    CarrierInfo* Next() const { return mNext; }
    /// Also makes this the other's next stage.
    void SetPrev(CarrierInfo* previous);
    void SetPrices(int price, int bonus, int bonusTime, bool bonusIsOnlineCredit);
    /// Shares the saved values, but has no neighbours and pays its bonus in gold.
    CarrierInfo GetClone() const;
    /// In the order of a cloud save.
    std::vector<SavedField> CloudFields();

private:
    CarrierInfo* mPrev = nullptr;
    CarrierInfo* mNext = nullptr;
};

} // namespace vx
