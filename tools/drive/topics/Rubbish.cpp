// Spoils the saved values before the game starts, to show that it stays playable: with rubbish of each kind, or with
// the ends of each kind's range.
#include "drive/Session.h"
#include "engine/core/Random.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/VehicleInfo.h"

#include <fmt/format.h>
#include <limits>

namespace vx::Drive {
namespace {

template <class T> std::vector<T> Rubbish() {
    using Limits = std::numeric_limits<T>;
    // The order of the tests matters: bool is an integral type too, and would otherwise land in
    // the branch for whole numbers.
    if constexpr (std::is_same_v<T, bool>) {
        return {false, true};
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Empty, short, path-like and very long texts, and one that mixes markup, format
        // placeholders, a line break and the bytes ff and fe, which do not occur in valid UTF-8.
        return {"", "?", "../../etc", "[ff0000]{}%s\n\xff\xfe", std::string(3000, 'W')};
    } else if constexpr (std::is_integral_v<T>) {
        // The braces refuse narrowing, so a saved whole number too small to hold 100000 would not
        // compile.
        return {Limits::min(), -7, -1, 0, 77, 100000, Limits::max()};
    } else {
        // NaN compares false with every number, so it slips through checks written as "less than"
        // or "greater than".
        return {Limits::lowest(), -7, 0, 77, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
    }
}

/// The ends of each kind's range, where arithmetic on a saved value overflows.
template <class T> std::vector<T> Extremes() {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_same_v<T, bool>) {
        return {false, true};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {"", std::string(3000, 'W')};
    } else if constexpr (std::is_integral_v<T>) {
        return {Limits::min(), Limits::max()};
    } else {
        // lowest() is the most negative finite value; min() would be the smallest positive one.
        return {Limits::lowest(), Limits::max(), -Limits::infinity(), Limits::infinity()};
    }
}

// The order is part of the result: Spoil draws from one random stream field by field, so adding or
// moving a field changes what a given seed spoils.
std::vector<SavedField> AllFields() {
    // The result is dropped; the call only makes sure that the instance exists before the fields
    // are gathered.
    GameScenario::Instance();
    std::vector<SavedField> fields;
    const auto add = [&fields](const std::vector<SavedField>& more) {
        fields.insert(fields.end(), more.begin(), more.end());
    };
    add(PlayerData::Instance().CloudFields());
    add(PlayerData::Instance().LocalFields());
    add(PlayerData::GameStat().CloudFields());
    for (VehicleInfo* car : VehicleInfo::All()) {
        add(car->CloudFields());
    }
    for (CarrierInfo* stage : CarrierInfo::GetCarrierInfoList()) {
        add(stage->CloudFields());
    }
    return fields;
}

void Spoil(Session& session, const Words& words) {
    // The stream starts from the run's seed, so the same seed, share and fields spoil the same
    // values in the same way.
    RandomStream random(session.GetOptions().Seed);
    const float share = ToFloat(words[0]);
    const bool isToExtremes = words.size() > 1;
    // Checked before the loop, so a misspelt choice changes no saved value.
    if (isToExtremes && words[1] != "extremes") {
        throw ScriptError(fmt::format("\"{}\" is not a choice here", words[1]));
    }
    for (const SavedField& field : AllFields()) {
        // Drawn for each field on its own: a share of 0.25 spoils about a quarter of them, not
        // exactly a quarter.
        if (!random.Chance(share)) {
            continue;
        }
        std::visit(
            [&random, isToExtremes]<class T>(Saved<T>* saved) {
                // The field's variant decides T, so a value is replaced only by one of its own
                // type.
                const std::vector<T> choices = isToExtremes ? Extremes<T>() : Rubbish<T>();
                // Relies on Range leaving out its upper end: seven choices need places 0 to 6.
                saved->Set(choices[size_t(random.Range(0, int(choices.size())))]);
            },
            field.Value);
    }
}

const Topic Spoiling([](Vocabulary& words) {
    words.Commands["spoil"] = {1, 2, "spoil SHARE_OF_SAVED_VALUES [extremes]", Spoil};
});

} // namespace
} // namespace vx::Drive
