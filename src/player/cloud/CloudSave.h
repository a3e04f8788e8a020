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
/// The moment of a save as SavedToCloudDate keeps it: local time with its offset from UTC, "2026-01-01T15:00:00+03:00",
/// so that a player in another zone reads it in theirs.
std::string SavedToCloudDateNow();
/// An ISO date in local time; "-" for the empty text, and any other text as it is. A date without a zone, as older
/// saves wrote it ("2026-01-01 15:00:00"), is local time already.
std::string FormatSavedToCloudDateForDisplay(std::string_view rawDate);
/// Whether loading the save would leave the player with less cash.
bool CheckMoneyForLoadingSavedGameData(std::string_view bytes);

} // namespace vx::CloudSave
