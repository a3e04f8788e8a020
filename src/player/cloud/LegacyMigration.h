// Whether what an earlier installation left in the preferences is sound enough to be moved to the cloud.
#pragma once

#include <optional>
#include <string>

namespace vx::LegacyMigration {

// Straight from the store, past the caches and the defaults.
std::optional<std::string> TryGetLegacyEncryptedString(const std::string& key);
std::optional<int> TryGetLegacyEncryptedInt(const std::string& key);

bool HasLegacyMigrationFootprint();
bool CanMigrateLegacyPlayerPrefsToCloud();

} // namespace vx::LegacyMigration
