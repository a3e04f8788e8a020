#include "player/cloud/CloudSave.h"

#include "foundation/scheduling/SafeExecutor.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/cloud/SerializableDictionary.h"

#include <fmt/format.h>

namespace vx::CloudSave {

namespace {

using SerializableDictionary::Value;
using SerializableDictionary::Values;

/// Who reports a value that cannot be used, and what it calls each of Value's alternatives.
struct Reporter {
    std::string_view Name;
    std::array<std::string_view, 5> Kinds{"bool", "int", "long", "float", "string"};
};

constexpr Reporter Cars{"VehicleInfo"};
constexpr Reporter Stages{"CarrierInfo"};
constexpr Reporter Statistics{"GameStats"};
constexpr Reporter Player{"PlayerData", {"Boolean", "Int32", "Int64", "Single", "String"}};

/// A parsed save, from which values are struck before the rest is applied.
class IncomingSave {
public:
    explicit IncomingSave(Values values) : mValues(std::move(values)) {}

    /// Strikes and reports the value if it is of another kind or fails the test. True if it is there and stays.
    template <class T, class Test> bool TryGetSafe(const Reporter& reporter, const Saved<T>& saved, Test test) {
        const auto found = mValues.find(saved.Key());
        if (found == mValues.end()) {
            return false;
        }
        if (const T* value = std::get_if<T>(&found->second); value && test(*value)) {
            return true;
        }
        QIVAnalytics::Instance().NewErrorEvent(fmt::format("[{}] Invalid {} for key {}: {}", reporter.Name,
                                                           reporter.Kinds[Value(T{}).index()], saved.Key(),
                                                           SerializableDictionary::ToText(found->second)),
                                               QIVAnalytics::LogLevel::Critical);
        mValues.erase(found);
        return false;
    }
    void RequireRange(const Saved<int>& saved, int low, int high) {
        TryGetSafe(Player, saved, [low, high](int value) { return value >= low && value <= high; });
    }
    /// A record's name is an asset key, so a save cannot give it another.
    void RequireSameName(const Reporter& reporter, const Saved<std::string>& name) {
        TryGetSafe(reporter, name, [&name](const std::string& value) { return value.empty() || value == name.Get(); });
    }
    void RequireBothCoordinates(const SavedThumb& thumb) {
        const bool hasX = TryGetSafe(Cars, thumb.X, Anything);
        if (!TryGetSafe(Cars, thumb.Y, Anything) || !hasX) {
            mValues.erase(thumb.X.Key());
            mValues.erase(thumb.Y.Key());
        }
    }
    /// Writes each of the record's values that the save holds in a usable form.
    void TryApplyBufferValue(const Reporter& reporter, const std::vector<SavedField>& fields) {
        const auto apply = [&]<class T>(Saved<T>* saved) {
            if (TryGetSafe(reporter, *saved, Anything)) {
                saved->Set(std::get<T>(mValues.at(saved->Key())));
            }
        };
        for (const SavedField& field : fields) {
            std::visit(apply, field.Value);
        }
    }

private:
    static constexpr auto Anything = [](const auto&) { return true; };

    Values mValues;
};

/// One step of the apply: false, and reported, when it throws.
bool TryRunAction(std::string_view stepName, const std::function<void()>& action) {
    return SafeExecutor::Guard(fmt::format("SetSaveGameData {} Exception", stepName), action);
}

// Each record has a guard of its own, so that one which fails does not cost the player those after it.
void ApplyCars(IncomingSave& save) {
    for (VehicleInfo* car : VehicleInfo::All()) {
        SafeExecutor::Guard("CarrierInfo.Deserialize Vehicle Exception", [&] {
            save.RequireSameName(Cars, car->Name);
            save.RequireBothCoordinates(car->BodyColorThumbPos);
            save.RequireBothCoordinates(car->RimColorThumbPos);
            save.TryApplyBufferValue(Cars, car->CloudFields());
        });
    }
}

void ApplyStages(IncomingSave& save) {
    for (CarrierInfo* stage : CarrierInfo::GetCarrierInfoList()) {
        SafeExecutor::Guard("CarrierInfo.Deserialize Exception", [&] {
            save.RequireSameName(Stages, stage->Name);
            save.TryApplyBufferValue(Stages, stage->CloudFields());
        });
    }
}

void ApplyStatistics(IncomingSave& save) { save.TryApplyBufferValue(Statistics, GameStats::Instance().CloudFields()); }

void ApplySettings(IncomingSave& save) {
    constexpr int LastLanguage = 7;
    constexpr int LastControllerMode = 5;
    constexpr int LastCameraMode = 5;
    PlayerData& player = PlayerData::Instance();

    // These become asset keys, scene names and indices.
    save.TryGetSafe(Player, player.SelectedVehicleName,
                    [](const std::string& key) { return key.empty() || VehicleInfo::GetVehicleInfoByName(key); });
    save.TryGetSafe(Player, player.CurrentCarrierStage, CarrierInfo::GetCarrierInfoByName);
    save.TryGetSafe(Player, player.SelectedCarrierStage, CarrierInfo::GetCarrierInfoByName);
    save.TryGetSafe(Player, player.LastLevel,
                    [](const std::string& road) { return GameScenario::Instance().GetLevelIndex(road) >= 0; });
    save.RequireRange(player.Language, 0, LastLanguage);
    save.RequireRange(player.RawControllerMode, 0, LastControllerMode);
    save.RequireRange(player.CameraMode, 0, LastCameraMode);
    save.RequireRange(player.Units, 0, 1);
    save.RequireRange(player.LastModeType, 1, int(GameScenario::EModeType::eMULTIPLAYER));
    save.RequireRange(player.LastWayType, 1, int(GameScenario::EWayType::eTWO_WAY));
    save.RequireRange(player.LastTimeOfDay, 1, int(GameScenario::ETimeOfDayType::eMIDNIGHT));
    save.RequireRange(player.LastMultiRaceType, 1, int(GameScenario::EMultiRaceType::eINVITE));
    save.TryGetSafe(Player, player.ThisIsNotLuckActualyIndex, [](int index) { return index >= 0; });

    player.SaveRevision.Reset();
    save.TryApplyBufferValue(Player, player.CloudFields());
}

} // namespace

bool SetSaveGameData(std::string_view bytes) {
    std::optional<Values> values = SerializableDictionary::GenerateBuffersFromByteArray(bytes);
    if (!values) {
        QIVAnalytics::Instance().NewErrorEvent("[PlayerData] SetSaveGameData failed to deserialize save buffer.",
                                               QIVAnalytics::LogLevel::Critical);
        return false;
    }
    GameScenario::Instance();
    IncomingSave save(std::move(*values));
    bool isComplete = true;
    for (const auto& [name, step] :
         {std::pair("VehicleInfo.Deserialize", &ApplyCars), std::pair("CarrierInfo.Deserialize", &ApplyStages),
          std::pair("GameStat.Deserialize", &ApplyStatistics)}) {
        isComplete = TryRunAction(name, [&save, step] { step(save); }) && isComplete;
    }
    ApplySettings(save);
    return isComplete;
}

} // namespace vx::CloudSave
