// The saved state: `set`, the keys player.*, stats.*, vehicle.KEY.* and stage.NUMBER.*, and the option --switch.
#include "drive/Session.h"
#include "foundation/Texts.h"
#include "foundation/config/Switches.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <fmt/format.h>

namespace vx::Drive {

namespace {

// Hides the value's type behind two text functions, so that numbers, switches and strings can
// share one map.
struct Property {
    std::function<std::string()> Get;
    std::function<void(const std::string&)> Set; ///< Empty for one that is not saved.
};
using Properties = std::map<std::string, Property, std::less<>>;

// The type picks the branch at compile time, except for the last two, which part on whether the
// word parses. Strings go through untouched, and bool has its own branch so that it takes the
// words of a switch.
template <class T> T FromWord(const std::string& word) {
    if constexpr (std::is_same_v<T, std::string>) {
        return word;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToSwitch(word);
    } else if (const std::optional<T> number = Texts::ToNumber<T>(word)) {
        return *number;
    } else {
        throw ScriptError(fmt::format("\"{}\" is not a number that this key can hold", word));
    }
}

// Keeps the pointer, so the saved value must outlive the Property. The word is converted before
// Set is called; one that does not parse throws and leaves the old value in place.
template <class SavedValue> Property Writable(SavedValue* saved) {
    return {[saved] { return fmt::to_string(saved->Get()); },
            [saved](const std::string& word) { saved->Set(FromWord<typename SavedValue::Value>(word)); }};
}

// The text is made here and not when Get is called. It stays current because the property maps are
// built anew for each lookup. Set stays empty, by which the `set` command knows to refuse the key.
template <class T> Property Fixed(const T& value) {
    return {[text = fmt::to_string(value)] { return text; }};
}

// Each field is written over an entry of the same name in others, so a saved field wins over one
// that the caller lists by hand.
Properties With(const std::vector<SavedField>& fields, Properties others = {}) {
    for (const SavedField& field : fields) {
        others[std::string(field.Name)] = std::visit([](auto* saved) { return Writable(saved); }, field.Value);
    }
    return others;
}

// The inner With runs first: local fields go over the three named here, then cloud fields over
// both.
Properties OfPlayer() {
    PlayerData& player = PlayerData::Instance();
    return With(player.CloudFields(),
                With(player.LocalFields(), {{"ControllerMode", Writable(&player.ControllerMode)},
                                            {"AutomaticThrottle", Writable(&player.AutomaticThrottle)},
                                            {"AutomaticTransmission", Writable(&player.AutomaticTransmission)}}));
}

Properties OfStats() {
    GameStats& stats = GameStats::Instance();
    return With(stats.CloudFields(), {{"PlayerQualityLevel", Fixed(stats.PlayerQualityLevel())}});
}

// Price and UpgradeCost can be set for a script's sake, but HashSavedValues takes a car by its
// CloudFields alone.
Properties OfCar(VehicleInfo& car) {
    return With(car.CloudFields(), {{"Price", Writable(&car.Price)},
                                    {"UpgradeCost", Writable(&car.UpgradeCost)},
                                    {"Tier", Fixed(car.Tier)},
                                    {"TestMode", Fixed(car.TestMode)},
                                    {"EventMode", Fixed(car.EventMode)},
                                    {"TestModeRequiredAd", Fixed(car.TestModeRequiredAd())},
                                    {"TestModeRemainingAd", Fixed(car.TestModeRemainingAd)}});
}

// Apart from the CloudFields, a stage's values can only be read.
Properties OfStage(CarrierInfo& stage) {
    return With(stage.CloudFields(), {{"Index", Fixed(stage.Index)},
                                      {"Type", Fixed(int(stage.Type))},
                                      {"Time", Fixed(stage.Time)},
                                      {"Count", Fixed(stage.Count)},
                                      {"Distance", Fixed(stage.Distance)},
                                      {"LevelType", Fixed(stage.LevelType)},
                                      {"TimeOfDayType", Fixed(stage.TimeOfDayType)},
                                      {"WayType", Fixed(stage.WayType)},
                                      {"Price", Fixed(stage.Price)},
                                      {"Bonus", Fixed(stage.Bonus)},
                                      {"BonusTime", Fixed(stage.BonusTime)},
                                      {"PerformanceRating", Fixed(stage.PerformanceRating)},
                                      {"BonusIsOnlineCredit", Fixed(stage.BonusIsOnlineCredit)}});
}

/// Takes the word before the first point off the key.
std::string_view TakeWord(std::string_view& key) {
    // "vehicle.KEY.Price" gives "vehicle" and leaves "KEY.Price". Without a point the whole key is
    // the word, and min keeps the cut within it: for "player" it removes 6 characters, not 7, and
    // leaves the key empty.
    const std::string_view word = key.substr(0, key.find('.'));
    key.remove_prefix(std::min(word.size() + 1, key.size()));
    return word;
}

// Gives nothing for an unknown family, car, stage or name alike; the callers decide whether that
// is an error.
std::optional<Property> FindProperty(std::string_view key) {
    // Called for its effect, as the result is dropped: the scenario has to exist before the
    // records are read.
    GameScenario::Instance();
    Properties properties;
    const std::string_view family = TakeWord(key);
    if (family == "player") {
        properties = OfPlayer();
    } else if (family == "stats") {
        properties = OfStats();
    } else if (family == "vehicle") {
        VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(TakeWord(key));
        properties = car ? OfCar(*car) : Properties{};
    } else if (family == "stage") {
        // A word that is no number is looked up as index 0.
        CarrierInfo* stage = CarrierInfo::GetCarrierInfoByIndex(Texts::ToNumber<int>(TakeWord(key)).value_or(0));
        properties = stage ? OfStage(*stage) : Properties{};
    }
    // By now the key has lost its family, and the car or stage too: of "stage.3.Price" only
    // "Price" is left.
    const auto found = properties.find(key);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

void Set(Session&, const Words& words) {
    const std::optional<Property> property = FindProperty(words[0]);
    // The first test catches unknown keys, the second those made by Fixed.
    if (!property || !property->Set) {
        throw ScriptError(fmt::format("\"{}\" is not a saved value", words[0]));
    }
    property->Set(words[1]);
}

// The order is part of the hash: player, stats, cars, then stages, and within a record by name, as
// the map sorts. Names are not hashed, only values.
void HashSavedValues(Hasher& hasher) {
    GameScenario::Instance();
    std::vector<Properties> records{OfPlayer(), OfStats()};
    for (VehicleInfo* car : VehicleInfo::All()) {
        records.push_back(With(car->CloudFields()));
    }
    for (CarrierInfo* stage : CarrierInfo::GetCarrierInfoList()) {
        records.push_back(With(stage->CloudFields()));
    }
    for (const Properties& record : records) {
        for (const auto& [name, property] : record) {
            // The line break keeps neighbours apart: "1" and "23" would otherwise run together
            // like "12" and "3".
            hasher.Add(property.Get() + '\n');
        }
    }
}

void ApplySwitches(Session& session) {
    for (const std::string& assignment : session.GetOptions().Switches) {
        try {
            Config::OverrideSwitch(assignment);
        } catch (const std::invalid_argument& error) {
            // Turned into a ScriptError, so that a bad --switch is reported like any other mistake
            // in the script.
            throw ScriptError(error.what());
        }
    }
}

const Topic Player([](Vocabulary& words) {
    words.Commands["set"] = {2, 2, "set KEY VALUE", Set};
    for (const std::string prefix : {"player.", "stats.", "vehicle.", "stage."}) {
        // The prefix is copied into the lambda, as the loop's variable is gone by the time a key
        // is read, and put back before the rest because FindProperty splits the whole key.
        words.KeyFamilies[prefix] = [prefix](Session&, const std::string& rest) {
            const std::optional<Property> property = FindProperty(prefix + rest);
            return property ? std::optional(property->Get()) : std::nullopt;
        };
    }
    words.HashParts.emplace_back(HashSavedValues);
    // Put at the front, so that the switches are set before the set-ups already listed get to run.
    words.SetUps.insert(words.SetUps.begin(), ApplySwitches);
});

} // namespace

} // namespace vx::Drive
