/*
 * Keeps the cars in one shared RecordList, which the look-ups, the counts and the resets all go
 * through. CreateVehicleInfoInstance fills it, and the order of those calls matters, since Reset
 * treats the first listed car as the one that the player keeps.
 */
#include "player/VehicleInfo.h"

#include "foundation/QIVUtils.h"
#include "player/RecordList.h"

#include <algorithm>

namespace vx {

namespace {
RecordList<VehicleInfo>& Cars() { return RecordList<VehicleInfo>::Instance(); }
} // namespace

VehicleInfo* VehicleInfo::CreateVehicleInfoInstance(const std::string& name, int persistantDataIndex) {
    VehicleInfo* existing = Cars().Find(name);
    // Looking first keeps one record to a name. A repeated name gets its old record, whose save
    // keys still end in the old index, and the new index is ignored.
    return existing || name.empty() ? existing : &Cars().Add(name, persistantDataIndex);
}

VehicleInfo* VehicleInfo::GetVehicleInfoByName(std::string_view name) {
    VehicleInfo* car = Cars().Find(name);
    if (!car) {
        LogRecordNotFound("name", name);
    }
    return car;
}
std::vector<VehicleInfo*> VehicleInfo::All() { return Cars().Listed(); }
bool VehicleInfo::IsDatabaseReady() { return !Cars().Listed().empty(); }

int VehicleInfo::GetOwnedVehicleCount() {
    // An empty list is only reported; the count still runs and gives 0.
    if (!IsDatabaseReady()) {
        QIVAnalytics::Instance().NewErrorEvent("msVehicleInfosByName is null in GetOwnedVehicleCount",
                                               QIVAnalytics::LogLevel::Critical);
    }
    return GetLegacyOwnedVehicleCount();
}

int VehicleInfo::GetLegacyOwnedVehicleCount() {
    return int(std::ranges::count_if(Cars().Listed(), [](const VehicleInfo* car) { return car->Owned.Get(); }));
}

void VehicleInfo::Reset() {
    ClearTestVehicles();
    for (VehicleInfo* car : Cars().Listed()) {
        // Owned defaults to false, so resetting it would take the first car away as well.
        car->Owned.Set(car == Cars().Listed().front());
        car->EngineUpgrade.Reset();
        car->BrakeUpgrade.Reset();
        car->HandlingUpgrade.Reset();
        car->GearRatios.Reset();
        car->RideHeight.Reset();
        car->FrontCamber.Reset();
        car->RearCamber.Reset();
        car->Plate.Reset();
    }
}

void VehicleInfo::ClearTestVehicles() {
    for (VehicleInfo* car : Cars().Listed()) {
        car->TestMode = false;
    }
}

Vec2 VehicleInfo::GetEffectiveBodyColorThumbPos() const {
    // Both coordinates must be set, so a saved X is never paired with the table's Y.
    return BodyColorThumbPos.IsSet() ? BodyColorThumbPos.Get() : DefaultBodyColorThumbPos;
}

Vec2 VehicleInfo::GetEffectiveRimColorThumbPos() const {
    return RimColorThumbPos.IsSet() ? RimColorThumbPos.Get() : DefaultRimColorThumbPos;
}

std::vector<SavedField> VehicleInfo::CloudFields() {
    // The fields refer to this record's own members, so loading a save writes through them. Each
    // thumb travels as two separate floats.
    return {VX_FIELD(Name),
            VX_FIELD(Owned),
            VX_FIELD(EngineUpgrade),
            VX_FIELD(BrakeUpgrade),
            VX_FIELD(HandlingUpgrade),
            VX_FIELD(GearRatios),
            VX_FIELD(RideHeight),
            VX_FIELD(FrontCamber),
            VX_FIELD(RearCamber),
            VX_FIELD(Plate),
            VX_FIELD(BodyColorThumbPos.X),
            VX_FIELD(BodyColorThumbPos.Y),
            VX_FIELD(RimColorThumbPos.X),
            VX_FIELD(RimColorThumbPos.Y)};
}

} // namespace vx
