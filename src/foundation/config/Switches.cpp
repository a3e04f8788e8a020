/*
 * Keeps the build's switches in one map from name to int, filled from VORTAXA_SWITCHES when it is
 * first needed. The build's list and OverrideSwitch go through the same parser, so both accept the
 * same names and values. Each getter looks its value up again on every call, so an override takes
 * effect at once.
 */
#include "foundation/config/Switches.h"

#include "foundation/PerRun.h"
#include "foundation/Texts.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace vx::Config {

namespace {

constexpr std::string_view OrientationSwitch = "ActiveOrientationMode";
/// In the order of OrientationMode.
constexpr std::array<std::string_view, 4> OrientationNames{"Landscape", "Portrait", "Both", "LandscapeLeft"};

using Values = std::map<std::string, int, std::less<>>;

// Turns "IsYoutube=true" into 1 and "ActiveOrientationMode=Portrait" into 1 as well, the latter
// being the name's position in OrientationNames. The orientation switch never reaches the branch
// for true and false, so "ActiveOrientationMode=true" throws.
std::pair<std::string, int> ReadAssignment(std::string_view assignment) {
    const std::vector<std::string_view> sides = Texts::Split(assignment, "=");
    if (sides.size() == 2 && sides[0] == OrientationSwitch) {
        if (const auto* found = std::ranges::find(OrientationNames, sides[1]); found != OrientationNames.end()) {
            return {std::string(sides[0]), int(found - OrientationNames.begin())};
        }
    } else if (sides.size() == 2 && (sides[1] == "true" || sides[1] == "false")) {
        return {std::string(sides[0]), sides[1] == "true"};
    }
    throw std::invalid_argument("\"" + std::string(assignment) + "\" gives no switch a value that it can take");
}

struct Switches : QIVSingletone<Switches> {
    Switches() {
        for (const std::string_view assignment : Texts::Split(VORTAXA_SWITCHES, ",")) {
            // An insert keeps the entry that is there, so of two assignments to one name the first
            // counts.
            ByName.insert(ReadAssignment(assignment));
        }
    }

    Values ByName;
};

// Returns a reference so that OverrideSwitch can write through it. An unknown name throws and is
// not added.
int& ValueOf(std::string_view name) {
    Values& values = Switches::Instance().ByName;
    const auto found = values.find(name);
    if (found == values.end()) {
        throw std::invalid_argument("There is no switch \"" + std::string(name) + "\"");
    }
    return found->second;
}

bool IsOn(std::string_view name) { return ValueOf(name) != 0; }

} // namespace

void OverrideSwitch(std::string_view assignment) {
    // Both the parsing and the lookup can throw, and both come before the write, so a refused
    // assignment changes nothing.
    const auto [name, value] = ReadAssignment(assignment);
    ValueOf(name) = value;
}

namespace Game {

OrientationMode ActiveOrientationMode() { return OrientationMode(ValueOf(OrientationSwitch)); }
// The function's own name is the key, without its namespace, here and in the getters below.
// Renaming one means renaming its switch too, or the call throws.
bool AutomaticOrientationEnabled() { return IsOn(__func__); }
bool AutoSaveEnabled() { return IsOn(__func__); }
bool IsYoutube() { return IsOn(__func__); }
bool IsRunningOnMobileWebGL() { return IsOn(__func__); }
bool IsRewardedAdEnabled() { return IsOn(__func__); }
bool SavePlayerDataToEnginePrefs() { return IsOn(__func__); }
bool AchievementEnabled() { return IsOn(__func__); }
bool NewControl() { return IsOn(__func__); }
bool PortraitOneHandControlsEnabled() { return IsOn(__func__); }
bool IsIosSimulation() { return IsOn(__func__); }
bool Multiplayer::MultiplayerEnabled() { return IsOn(__func__); }
bool Multiplayer::SimulationEnabled() { return IsOn(__func__); }
bool Multiplayer::InviteEnabled() { return IsOn(__func__); }

} // namespace Game
} // namespace vx::Config
