// One car's record: what the player has bought and tuned, and what the car table says of it.
// The records exist once GameScenario does, and last for the run.
#pragma once

#include "engine/core/Color.h"
#include "player/store/Saved.h"

#include <vector>

namespace vx {

/// The saved position of a colour picker's thumb.
struct SavedThumb {
    static constexpr float Unset = -1000;

    explicit SavedThumb(const std::string& key) : X(key + "_x", Unset), Y(key + "_y", Unset) {}

    Vec2 Get() const { return {X.Get(), Y.Get()}; }
    void Set(Vec2 position) {
        X.Set(position.x);
        Y.Set(position.y);
    }
    bool IsSet() const { return X.Get() != Unset && Y.Get() != Unset; }

    Saved<float> X;
    Saved<float> Y;
};

class VehicleInfo {
    /// Ends each of the record's keys. It is the car's identity in saves, whatever its place in the garage.
    std::string mSuffix;

    /// Keeps a damaged value inside what the garage can set.
    template <class T, int Least, int Most> static T Within(const T& value) {
        return Math::Clamp<T>(value, Least, Most);
    }

public:
    static constexpr float kUnsetThumbPos = SavedThumb::Unset;
    // Prices that are not for paying.
    static constexpr int NotForSale = -1;
    static constexpr int DailyGift = -2;

    explicit VehicleInfo(int persistantDataIndex) : mSuffix(std::to_string(persistantDataIndex)) {}

    /// Gives the existing record for a name that has one, and null for the empty name.
    static VehicleInfo* CreateVehicleInfoInstance(const std::string& name, int persistantDataIndex);
    /// Null for an unknown name.
    static VehicleInfo* GetVehicleInfoByName(std::string_view name);
    /// In the order of the table.
    static std::vector<VehicleInfo*> All();
    static int GetOwnedVehicleCount();
    /// The same without the report, for the check of what an earlier installation left: 0 before the table is built.
    static int GetLegacyOwnedVehicleCount();
    static bool IsDatabaseReady();
    /// Takes back every car but the first, and all tuning.
    static void Reset();
    static void ClearTestVehicles();

    Saved<std::string> Name{"asq32j" + mSuffix, "", {.Admit = &UnlessEmpty}};
    Saved<int> Price{"seqcdd" + mSuffix, 0};
    Saved<bool> Owned{"asd312" + mSuffix, false};
    Saved<int> UpgradeCost{"f5yqhd" + mSuffix, 0};
    Saved<int> EngineUpgrade{"xe4qss" + mSuffix, 0};
    Saved<int> BrakeUpgrade{"3cwqs4f" + mSuffix, 0};
    Saved<float> HandlingUpgrade{"5sqrtb" + mSuffix, 0};
    Saved<int> GearRatios{"v4sdqf7d" + mSuffix, 5, {.Repair = &Within<int, 0, 10>}};
    Saved<int> RideHeight{"2rfq5s" + mSuffix, 0, {.Repair = &Within<int, -35, 20>}};
    Saved<float> FrontCamber{"hns2xqy" + mSuffix, 0.5f, {.Repair = &Within<float, 0, 10>}};
    Saved<float> RearCamber{"dfg5q8b" + mSuffix, 2.5f, {.Repair = &Within<float, 0, 10>}};
    Saved<std::string> Plate{"1cv347431a" + mSuffix, "KORVANDE", {.IsPlain = true}};
    SavedThumb BodyColorThumbPos{"1xd538a" + mSuffix};
    SavedThumb RimColorThumbPos{"2rf5grl" + mSuffix};

    // For this run only.
    int TestModeRemainingAd = 0;
    bool TestMode = false;
    bool EventMode = false;
    int Tier = 0; ///< The class for online matchmaking.
    Vec2 DefaultBodyColorThumbPos{0};
    Vec2 DefaultRimColorThumbPos{0};
    Color BodyColor = Colors::Clear;
    Color RimColor = Colors::Clear;

    /// The videos that unlock a test drive. Setting it starts their count anew.
    int TestModeRequiredAd() const { return mTestModeRequiredAd; }
    void SetTestModeRequiredAd(int videos) { mTestModeRequiredAd = TestModeRemainingAd = videos; }
    /// The player has it, for good or for now.
    bool IsOpened() const { return Owned.Get() || TestMode || EventMode; }
    bool HasSavedBodyColorThumbPos() const { return BodyColorThumbPos.IsSet(); }
    bool HasSavedRimColorThumbPos() const { return RimColorThumbPos.IsSet(); }
    /// The saved position, or else the table's.
    Vec2 GetEffectiveBodyColorThumbPos() const;
    Vec2 GetEffectiveRimColorThumbPos() const;
    const std::string& DataName() const { return Name.Key(); }
    /// Those that travel in a cloud save, in its order.
    std::vector<SavedField> CloudFields();

private:
    int mTestModeRequiredAd = 0;
};

} // namespace vx
