/*
 * Keeps the choices for the next race, most of them straight in the player's saved records. Road,
 * traffic direction and time of day go to memory while the saved mode is the career, and to the
 * records in other modes, so the mode has to be set before these three. The constructor fills the
 * car list, which Init then searches for a car that the player owns. The first Init of a run also
 * records the version and date of a first start.
 */
#include "player/GameScenario.h"

#include "foundation/QIVUtils.h"
#include "foundation/config/Game.h"
#include "player/ContentTables.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::array<std::string_view, 3> Roads{"Highway", "Desert", "City"};

PlayerData& Player() { return PlayerData::Instance(); }

// Gives the position of the first match, so a name that occurs twice is known by its earlier
// place.
template <class Names> int IndexIn(const Names& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : int(found - names.begin());
}

// A value that still reads as its default counts as unrecorded, so what an earlier run wrote is
// kept.
template <class T> void SetOnce(Saved<T>& value, T first) {
    if (value.Get() == value.Default()) {
        value.Set(first);
    }
}

} // namespace

GameScenario::GameScenario() : mVehicleList(ContentTables::CreateVehicleDatabase()) {
    ContentTables::CreateCarrierModeDatabase();
}

void GameScenario::Init() {
    mCarrierModeLevel.clear();
    mCarrierModeWayType.reset();
    mCarrierTimeOfDayType.reset();
    // The flag is raised as it is read, so this block runs once, while the career choices above
    // are cleared at each call.
    if (!std::exchange(mInitiated, true)) {
        RecordFirstStart();
        SetVehicle(SavedVehicle());
        mOpponentVehicle = mVehicle;
    }
}

void GameScenario::RecordFirstStart() {
    constexpr int Version = Config::Game::SoftwareVersion;
    TodayDate = QIVUtils::GetDate();
    SetOnce(Player().FirstPlayedVersionBuild, Config::Game::SoftwareVersionBuild);
    SetOnce(Player().FirstPlayedVersion, Version);
    SetOnce(Player().FirstPlayedDate, TodayDate);
    // FirstPlayedVersion has to be settled above before it is compared here. On a first start it
    // equals the running version and no news is shown; a player who began with 270 and now starts
    // 280 for the first time sees it.
    if (Player().SoftwareVersion.Get() < Version) {
        Player().SoftwareVersion.Set(Version);
        ShowWhatIsNew = Player().FirstPlayedVersion.Get() != Version;
    }
}

GameScenario::EModeType GameScenario::ModeType() const { return EModeType(Player().LastModeType.Get()); }
void GameScenario::SetModeType(EModeType mode) { Player().LastModeType.Set(int(mode)); }

std::string GameScenario::Level() const {
    // An empty career road means that no stage has set one yet, and the last saved road stands in.
    return IsCareer() && !mCarrierModeLevel.empty() ? mCarrierModeLevel : Player().LastLevel.Get();
}

void GameScenario::SetLevel(const std::string& level) {
    if (IsCareer()) {
        mCarrierModeLevel = level;
    } else {
        Player().LastLevel.Set(level);
    }
}

GameScenario::EWayType GameScenario::WayType() const {
    return IsCareer() && mCarrierModeWayType ? *mCarrierModeWayType : EWayType(Player().LastWayType.Get());
}

void GameScenario::SetWayType(EWayType way) {
    if (IsCareer()) {
        mCarrierModeWayType = way;
    } else {
        Player().LastWayType.Set(int(way));
    }
}

GameScenario::ETimeOfDayType GameScenario::TimeOfDayType() const {
    return IsCareer() && mCarrierTimeOfDayType ? *mCarrierTimeOfDayType : ETimeOfDayType(Player().LastTimeOfDay.Get());
}

void GameScenario::SetTimeOfDayType(ETimeOfDayType timeOfDay) {
    if (IsCareer()) {
        mCarrierTimeOfDayType = timeOfDay;
    } else {
        Player().LastTimeOfDay.Set(int(timeOfDay));
    }
}

GameScenario::EMultiRaceType GameScenario::MultiRaceType() const {
    return EMultiRaceType(Player().LastMultiRaceType.Get());
}

void GameScenario::SetMultiRaceType(EMultiRaceType type) { Player().LastMultiRaceType.Set(int(type)); }

float GameScenario::TrafficDensity() const {
    return ModeType() == EModeType::eFREE ? Player().TrafficDensity.Get() : mTrafficDensity;
}

void GameScenario::SetTrafficDensity(float density) {
    // The copy in memory follows every change, so a density set in free ride also holds after a
    // switch to another mode in the same run.
    mTrafficDensity = density;
    if (ModeType() == EModeType::eFREE) {
        Player().TrafficDensity.Set(density);
    }
}

bool GameScenario::AutomaticTransmission() const { return Player().AutomaticTransmission.Get(); }
void GameScenario::SetAutomaticTransmission(bool automatic) { Player().AutomaticTransmission.Set(automatic); }

void GameScenario::SetVehicle(const std::string& key) {
    mVehicle = key;
    // A car that is not owned can still be used for this run; the saved selection then stays as it
    // was.
    if (const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(key); car && car->Owned.Get()) {
        Player().SelectedVehicleName.Set(key);
    }
}

std::string GameScenario::SavedVehicle() const {
    // The key must be in the garage list as well as owned, so a saved name that the tables no
    // longer hold is passed over.
    const auto isOwned = [this](const std::string& key) {
        const VehicleInfo* car = VehicleInfo::GetVehicleInfoByName(key);
        return GetVehicleIndex(key) >= 0 && car && car->Owned.Get();
    };
    const Saved<std::string>& saved = Player().SelectedVehicleName;
    for (const std::string& key : {saved.Get(), saved.Default()}) {
        if (isOwned(key)) {
            return key;
        }
    }
    // With neither the saved nor the default car owned, the first owned car in garage order is
    // taken. If none is owned, the first car of the list is, so the list must not be empty.
    const auto owned = std::ranges::find_if(mVehicleList, isOwned);
    return owned != mVehicleList.end() ? *owned : mVehicleList.front();
}

int GameScenario::GetLevelIndex(std::string_view name) const { return IndexIn(Roads, name); }
int GameScenario::GetVehicleIndex(std::string_view name) const { return IndexIn(mVehicleList, name); }

} // namespace vx
