/*
 * Builds the cloud text from the live records and reads facts out of such a text without applying
 * it. The writer takes the format version first, then the cars, stages, statistics and player
 * data, and last the checksum. For reading, the bytes become a map of values by key, and the live
 * Saved objects serve to supply the keys and types to look up.
 */
#include "player/cloud/CloudSave.h"

#include "foundation/Texts.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/cloud/SerializableDictionary.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace vx::CloudSave {

namespace {

using SerializableDictionary::Values;

// Null also when the key holds another kind of value, so callers treat a mistyped value as a
// missing one. The result points into the map and lasts no longer than it does.
template <class T> const T* Find(const Values& values, const Saved<T>& saved) {
    const auto found = values.find(saved.Key());
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string NumberOrDash(const int* number) { return number ? std::to_string(*number) : "-"; }

/// Seconds ahead of UTC, from "Z" or "+03:00".
std::optional<double> ZoneOffset(std::string_view zone) {
    if (zone == "Z") {
        return 0;
    }
    if (!zone.starts_with('+') && !zone.starts_with('-')) {
        return std::nullopt;
    }
    // Reading the offset as a time of day on the first day of 1970 makes its Seconds the offset
    // itself: "+03:00" gives 10800, and "-05:30" gives -19800.
    const std::optional<DateTime> clock = DateTime::ParseIso("1970-01-01T" + std::string(zone.substr(1)) + ":00");
    return clock ? std::optional(zone.front() == '-' ? -clock->Seconds : clock->Seconds) : std::nullopt;
}

constexpr std::string_view RoundTripPattern = "yyyy-MM-ddTHH:mm:ss";

// The two clocks are read a moment apart; rounding removes that sliver.
double LocalOffsetSeconds() { return std::round(Clock::LocalNow() - Clock::UtcNow()); }

} // namespace

std::string GetSaveGameDataByteArray() {
    // Called for its effect alone: the car records exist only once GameScenario does, and without
    // them the loops below would find nothing to write.
    GameScenario::Instance();
    SerializableDictionary::Writer writer;
    writer.AddFormatVersionToStringBuffer();
    const auto add = [&writer](const std::vector<SavedField>& fields) {
        for (const SavedField& field : fields) {
            std::visit([&writer](const auto* saved) { writer.AddToStringBuffer(saved->Key(), saved->Get()); },
                       field.Value);
        }
    };
    for (VehicleInfo* car : VehicleInfo::All()) {
        add(car->CloudFields());
    }
    for (CarrierInfo* stage : CarrierInfo::GetCarrierInfoList()) {
        add(stage->CloudFields());
    }
    add(GameStats::Instance().CloudFields());
    add(PlayerData::Instance().CloudFields());
    writer.AddChecksumToStringBuffer();
    return writer.GetByteArrayAndClearBuffers();
}

std::string GetNextSaveGameDataByteArray() {
    // The number rises before the text is built, and nothing here lowers it again if the bytes are
    // never stored.
    PlayerData::Instance().SaveRevision.Add(1);
    return GetSaveGameDataByteArray();
}

SaveMeta BuildSaveMetaFromBytes(std::string_view bytes) {
    const std::optional<Values> values = SerializableDictionary::GenerateBuffersFromByteArray(bytes);
    if (!values) {
        throw std::runtime_error("Save metadata deserialize failed.");
    }
    GameScenario::Instance();
    const PlayerData& player = PlayerData::Instance();
    const std::string* date = Find(*values, player.SavedToCloudDate);
    // Counts ownership in the save, not the player's present cars. A listed car that the save
    // lacks counts as not owned, so the text can be "0" but never "-".
    const auto ownedCars = std::ranges::count_if(VehicleInfo::All(), [&values](const VehicleInfo* car) {
        const bool* owned = Find(*values, car->Owned);
        return owned && *owned;
    });
    return {.Cash = NumberOrDash(Find(*values, player.Cash)),
            .Gold = NumberOrDash(Find(*values, player.Gold)),
            .OwnedCars = std::to_string(ownedCars),
            .Date = FormatSavedToCloudDateForDisplay(date ? *date : ""),
            .OnlineCoins = NumberOrDash(Find(*values, player.MultiPlayerRaceCoin))};
}

std::string SavedToCloudDateNow() {
    const auto offsetMinutes = int(std::lround(LocalOffsetSeconds() / 60));
    // The sign is written apart from the absolute value, so -330 minutes becomes "-05:30".
    return fmt::format("{}{}{:02}:{:02}", Clock::LocalNow().Format(RoundTripPattern), offsetMinutes < 0 ? '-' : '+',
                       std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
}

std::string FormatSavedToCloudDateForDisplay(std::string_view rawDate) {
    if (rawDate.empty()) {
        return "-";
    }
    // A fraction of a second and a zone may follow; without a zone the time is local already.
    const size_t length = std::min(rawDate.size(), RoundTripPattern.size());
    std::string moment(rawDate.substr(0, length));
    if (constexpr size_t TimeAt = RoundTripPattern.find('T'); moment.size() > TimeAt && moment[TimeAt] == ' ') {
        moment[TimeAt] = 'T';
    }
    const std::optional<DateTime> date = DateTime::ParseIso(moment);
    // Skips any fraction: after the first 19 characters, ".5+03:00" leaves "+03:00". When nothing
    // follows, the position is held to the text's length, which gives an empty zone.
    const std::string_view zone =
        rawDate.substr(std::min(rawDate.find_first_not_of(".0123456789", length), rawDate.size()));
    const double localOffset = LocalOffsetSeconds();
    const std::optional<double> offset = zone.empty() ? localOffset : ZoneOffset(zone);
    // Moves the time from its own zone to the local one. With a local offset of +01:00, 15:00 at
    // +03:00 shifts by 3600 - 10800 = -7200 seconds and shows as 13:00. A date or zone that cannot
    // be read leaves the raw text.
    return date && offset ? date->AddSeconds(localOffset - *offset).Format("yyyy-MM-dd HH:mm:ss")
                          : std::string(rawDate);
}

bool CheckMoneyForLoadingSavedGameData(std::string_view bytes) {
    const Saved<int>& cash = PlayerData::Instance().Cash;
    const Values values = SerializableDictionary::GenerateBuffersFromByteArray(bytes).value_or(Values{});
    const int* savedCash = Find(values, cash);
    // Equal cash gives false, and so do unreadable bytes or a save without a cash value, so false
    // does not mean that the save can be loaded.
    return savedCash && *savedCash < cash.Get();
}

} // namespace vx::CloudSave
