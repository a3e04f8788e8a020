/*
 * Decides whether the values of an earlier installation can be migrated, by deciphering the stored
 * texts directly and testing them. CanMigrateLegacyPlayerPrefsToCloud first asks whether a known
 * key is stored, then takes the first failed check from FirstProblem, logs it and refuses.
 * PlayerData supplies only the key names here; the values it currently holds play no part.
 */
#include "player/cloud/LegacyMigration.h"

#include "engine/storage/Preferences.h"
#include "foundation/QIVUtils.h"
#include "foundation/Texts.h"
#include "player/PlayerData.h"
#include "player/store/Cryp.h"

#include <algorithm>

namespace vx::LegacyMigration {

namespace {

bool NamesStage(const Saved<std::string>& saved) {
    return CarrierInfo::GetCarrierInfoByName(TryGetLegacyEncryptedString(saved.Key()).value_or("")) != nullptr;
}

// A missing or unreadable amount becomes -1 and fails, while a stored 0 passes.
bool IsAmount(const Saved<int>& saved) { return TryGetLegacyEncryptedInt(saved.Key()).value_or(-1) >= 0; }

/// Empty when there is none.
std::string FirstProblem() {
    if (!VehicleInfo::IsDatabaseReady() || !CarrierInfo::IsDatabaseReady()) {
        return "vehicle/carrier databases are not ready.";
    }
    const PlayerData& player = PlayerData::Instance();
    const std::string car = TryGetLegacyEncryptedString(player.SelectedVehicleName.Key()).value_or("");
    // The whole table is computed before the loop starts, so the order only decides which problem
    // is reported. An empty car name is therefore reported as missing, not as unknown.
    const std::pair<bool, std::string> checks[] = {
        {!car.empty(), "missing selected vehicle."},
        {VehicleInfo::GetVehicleInfoByName(car) != nullptr, "selected vehicle not found: " + car},
        {IsAmount(player.Cash), "invalid cash."},
        {IsAmount(player.Gold), "invalid gold."},
        {NamesStage(player.CurrentCarrierStage), "invalid current carrier stage."},
        {NamesStage(player.SelectedCarrierStage), "invalid selected carrier stage."},
        {VehicleInfo::GetLegacyOwnedVehicleCount() > 0, "no owned vehicle found."}};
    for (const auto& [holds, problem] : checks) {
        if (!holds) {
            return problem;
        }
    }
    return "";
}

} // namespace

std::optional<std::string> TryGetLegacyEncryptedString(const std::string& key) {
    const std::optional<std::string> text = Cryp::Decrypt(Preferences::GetText(key), Cryp::Password(), "");
    // Text that cannot be decoded is turned into an empty one first, so both cases end the same
    // way.
    return UnlessEmpty(text.value_or(""));
}

std::optional<int> TryGetLegacyEncryptedInt(const std::string& key) {
    return Texts::ToNumber<int>(TryGetLegacyEncryptedString(key).value_or(""));
}

bool HasLegacyMigrationFootprint() {
    const PlayerData& player = PlayerData::Instance();
    const std::array keys{player.SelectedVehicleName.Key(), player.Cash.Key(), player.Gold.Key(),
                          player.CurrentCarrierStage.Key(), player.SelectedCarrierStage.Key()};
    // One stored key is enough, whether or not its value can be deciphered.
    return std::ranges::any_of(keys, Preferences::Has);
}

bool CanMigrateLegacyPlayerPrefsToCloud() {
    // Having nothing to migrate is no failure, so this case returns before anything is logged.
    if (!HasLegacyMigrationFootprint()) {
        return false;
    }
    const std::string problem = FirstProblem();
    if (!problem.empty()) {
        QIVUtils::Log("Legacy migration validation failed: " + problem);
    }
    return problem.empty();
}

} // namespace vx::LegacyMigration
