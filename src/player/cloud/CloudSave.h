// The whole saved state as one checksummed text, carried to and from a cloud slot as UTF-16LE bytes.
#pragma once

#include <string>
#include <string_view>

namespace vx::CloudSave {

std::string GetSaveGameDataByteArray();
/// The same, after raising SaveRevision by one.
std::string GetNextSaveGameDataByteArray();
/// False, with nothing changed, for bytes that cannot be read. A value that is missing or unusable is skipped.
bool SetSaveGameData(std::string_view bytes);

/// What a slot holds, as texts to show; "-" for a value that it lacks.
struct SaveMeta {
    std::string Cash = "-";
    std::string Gold = "-";
    std::string OwnedCars = "-";
    std::string Date = "-";
    std::string OnlineCoins = "-";
};

inline SaveMeta CreateEmptySaveMeta() { return {}; }
/// Throws for bytes that cannot be read.
SaveMeta BuildSaveMetaFromBytes(std::string_view bytes);
/// An ISO date in local time; "-" for the empty text, and any other text as it is.
std::string FormatSavedToCloudDateForDisplay(std::string_view rawDate);
/// Whether loading the save would leave the player with less cash.
bool CheckMoneyForLoadingSavedGameData(std::string_view bytes);

} // namespace vx::CloudSave
