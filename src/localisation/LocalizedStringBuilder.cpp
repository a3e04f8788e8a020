/*
 * Builds each message by finding its row, choosing the column of the saved language and filling in
 * the named arguments. Text does the lookup and Fill the formatting; methods with variants choose
 * a row name first. A missing row throws, while an unknown language gives an empty string.
 */
#include "localisation/LocalizedStringBuilder.h"

#include "engine/input/Device.h"
#include "engine/text/Utf8.h"
#include "foundation/config/Menu.h"
#include "localisation/TextTables.h"
#include "player/PlayerData.h"

#include <fmt/format.h>
#include <stdexcept>

namespace vx {

namespace {

using fmt::arg;

// The pattern is known only at run time, so the compiler cannot check it: a placeholder without a
// matching argument throws. With count = 6, "{count} gears" becomes "6 gears".
template <class... Arguments> std::string Fill(const std::string& text, const Arguments&... arguments) {
    return fmt::format(fmt::runtime(text), arguments...);
}

/// By the rules of the device's language, not the game's: Turkish keeps the dot on its i.
std::string Capitals(std::string_view name) {
    std::u32string characters = Utf8::Decode(name);
    // Matches both "tr" and "tr-TR". The i is replaced before the general upper-casing, which
    // would otherwise turn it into a dotless I.
    if (Device::Current().SystemLanguage().starts_with("tr")) {
        std::ranges::replace(characters, U'i', U'İ');
    }
    return Utf8::ToUpper(Utf8::Encode(characters));
}

} // namespace

const std::string& LocalizedStringBuilder::Text(std::string_view row) {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string None;
    const auto found = TextTables::Messages().find(row);
    if (found == TextTables::Messages().end()) {
        throw std::out_of_range(fmt::format("texts/messages.toml has no row '{}'", row));
    }
    const int language = PlayerData::Instance().Language.Get();
    return IsLanguage(language) ? found->second[language] : None;
}

std::string LocalizedStringBuilder::FinishLevelBonus(int bonusTime) {
    // __func__ is the bare method name, here "FinishLevelBonus", so renaming the method also
    // requires renaming its row.
    return Fill(Text(__func__), arg("bonusTime", bonusTime));
}

std::string LocalizedStringBuilder::DriveDistanceInTime(std::string_view distance, std::string_view km,
                                                        std::string_view time) {
    // The arguments are matched by name, so each translation can place them in its own order.
    return Fill(Text(__func__), arg("distance", distance), arg("km", km), arg("time", time));
}

std::string LocalizedStringBuilder::OvertakeVehiclesInTime(std::string_view count, std::string_view time) {
    return Fill(Text(__func__), arg("count", count), arg("time", time));
}

std::string LocalizedStringBuilder::MakePointsInTime(std::string_view count, std::string_view time) {
    return Fill(Text(__func__), arg("count", count), arg("time", time));
}

std::string LocalizedStringBuilder::GetVehiclePerformanceNotEnough(int performanceRating) {
    return Fill(Text(__func__), arg("red", Config::Menu::RedColoredTextTag),
                arg("performanceRating", performanceRating));
}

std::string LocalizedStringBuilder::EngineCylinder(int count, int type) {
    // The order follows `type`: 2 picks "EngineCylinder-Boxer". The cast below makes a negative
    // type too large, so it gives "" as 3 does.
    constexpr std::string_view Layouts[] = {"EngineCylinder-Inline", "EngineCylinder-V", "EngineCylinder-Boxer"};
    return size_t(type) < std::size(Layouts) ? Fill(Text(Layouts[type]), arg("count", count)) : "";
}

std::string LocalizedStringBuilder::EngineType(bool isTurbo) {
    // The text is returned without Fill, so braces in these rows would be shown as they are.
    return Text(isTurbo ? "EngineType-Turbo" : "EngineType-Plain");
}

std::string LocalizedStringBuilder::GearCount(int count) { return Fill(Text(__func__), arg("count", count)); }

std::string LocalizedStringBuilder::YouHaveBeenInvited(std::string_view user) {
    return Fill(Text(__func__), arg("user", Capitals(user)));
}

std::string LocalizedStringBuilder::PleaseWaitForConnection(std::string_view user) {
    return Fill(Text(__func__), arg("user", Capitals(user)));
}

std::string LocalizedStringBuilder::WhatIsNew(std::string_view version) {
    return Fill(Text(__func__), arg("version", version));
}

std::string LocalizedStringBuilder::NotEnoughMultiplayerRaceCoin(std::string_view color) {
    return Fill(Text(__func__), arg("color", color));
}

std::string LocalizedStringBuilder::WatchAdvertisementForFreeCash(bool isCash) {
    return Text(isCash ? "WatchAdvertisementForFreeCash-Cash" : "WatchAdvertisementForFreeCash-Gold");
}

std::string LocalizedStringBuilder::NumAdsRequiered(int num) { return Fill(Text(__func__), arg("num", num)); }

} // namespace vx
