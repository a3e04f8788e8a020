/*
 * Turns picks from the arrows and the car bar into loads, one at a time. The current index moves
 * with each pick, while the showroom follows when a load ends; picks made meanwhile overwrite one
 * another in mPendingVehicleIndex, so the cars between are skipped. A picked car that has loaded
 * becomes the race car if it is owned or on test. Leaving drops an unfinished pick and brings the
 * race car back where needed.
 */
#include "menu/garage/GarageManager.h"

#include "contracts/IMenuManager.h"
#include "contracts/IVehicleControlInterface.h"
#include "contracts/IVehicleSetupInterface.h"
#include "engine/input/Input.h"
#include "foundation/QIVAnalytics.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/garage/UIGarage.h"
#include "player/ContentTables.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "ui/controls/IItemSelectInterface.h"

namespace vx {

namespace {

constexpr const char* EventCar = "Formula1";
/// Real seconds.
constexpr float ReadyDelay = 0.7f;
constexpr float BackKeyDelay = 0.04f;

const std::vector<std::string>& Cars() { return GameScenario::Instance().GetVehicleList(); }
// The cast turns -1 into a huge number, so one comparison rejects both ends.
bool IsListed(int index) { return size_t(index) < Cars().size(); }
int IndexOf(const std::string& key) { return GameScenario::Instance().GetVehicleIndex(key); }

bool MayDrive(const VehicleInfo* car) { return car && (car->Owned.Get() || car->TestMode); }

/// A save may name a car that this edition does not have, or one that the player does not own.
std::string SavedCar() { return GameScenario::Instance().SavedVehicle(); }

} // namespace

IMenuManager& GarageManager::MenuManagerInterface() const { return *Ref(Owner().Get<IMenuManager>()); }

IItemSelectInterface& GarageManager::ScrollBarSelector() const { return *Ref(Owner().Get<IItemSelectInterface>()); }

void GarageManager::OnFirstFrame() {
    if (usePool) {
        InitializeVehiclePools();
    }
    InitializeScrollBar(SavedCar());
    // A negative mode means that no event is on, so the player's own car opens the garage.
    if (GameScenario::Instance().FormulaEventMode < 0) {
        LoadInitialVehicle();
    } else {
        LoadFormulaEventVehicle();
    }
}

void GarageManager::OnUpdate() {
    if (!Config::Game::ExternalPause && Input::WentDown(Key::eEscape) && MenuManagerInterface().IsInGarageMenuState()) {
        // After one long frame the panels may be gone by then, so this does not ask the view again.
        DelayedInvoke(this, BackKeyDelay, [this] { LeaveGarage(); });
    }
}

void GarageManager::InitializeScrollBar(const std::string& name) {
    ScrollBarSelector().OnItemSelected.Subscribe(this, &GarageManager::OnScrollBarClicked);
    PointAt(name);
}

void GarageManager::OnScrollBarClicked(const std::string& name) {
    // A click on the car that is already current neither reloads it nor plays the sound.
    if (const int index = IndexOf(name); index != mCurrentVehicleIndex) {
        Browse(index);
    }
}

void GarageManager::Browse(int index) {
    if (IsListed(index)) {
        PlayButtonSound();
        RequestGarageVehicle(index);
    }
}

void GarageManager::RequestGarageVehicle(int index) {
    if (!IsListed(index)) {
        return;
    }
    // Moves before the load ends, so that quick clicks add up: from car 3, two clicks on the next
    // arrow ask for 4 and then 5.
    mCurrentVehicleIndex = index;
    ShowArrowsFor(index);
    if (mVehicleIsLoading) {
        mPendingVehicleIndex = index;
    } else {
        StartGarageVehicleLoad(index);
    }
}

void GarageManager::StartGarageVehicleLoad(int index) {
    // Whatever was waiting is this very car or has been replaced by it.
    mPendingVehicleIndex = -1;
    mBrowsedLoad =
        std::make_shared<Load>(Load{.Name = Cars()[index], .Done = [this, index] { OnGarageVehicleLoaded(index); }});
    StartLoad(mBrowsedLoad);
}

void GarageManager::OnGarageVehicleLoaded(int index) {
    mBrowsedLoad.reset();
    // If 5 and then 6 were picked while 4 was loading, 6 loads next and 5 is skipped. A player who
    // has gone back to 4 leaves the pending index equal to this one, and nothing more is loaded.
    if (mPendingVehicleIndex >= 0 && mPendingVehicleIndex != index) {
        return StartGarageVehicleLoad(mPendingVehicleIndex);
    }
    mPendingVehicleIndex = -1;
    ScrollBarSelector().SelectItem(Cars()[index], true);
    ShowArrowsFor(index);
    // A car that is neither owned nor on test is just on view, and the race car stays what it was.
    if (MayDrive(mVehicleInfo)) {
        SelectVehicle(index);
    }
}

void GarageManager::ShowArrowsFor(int index) const {
    // At index 0 the previous index is -1, which is not listed, so that arrow is switched off; the
    // last car does the same to the other arrow.
    MenuManagerInterface().SetNextPrevChangeVehicleButtonsState(IsListed(index - 1), IsListed(index + 1));
}

void GarageManager::PointAt(const std::string& key) {
    // A key outside the list leaves the index, the bar and the arrows where they were.
    if (const int index = IndexOf(key); IsListed(index)) {
        mCurrentVehicleIndex = index;
        ScrollBarSelector().SelectItem(key, false);
        ShowArrowsFor(index);
    }
}

void GarageManager::SelectVehicle(int index) {
    if (!IsListed(index)) {
        return;
    }
    GameScenario::Instance().SetVehicle(Cars()[index]);
    if (mVehicleControlInterface) {
        mVehicleControlInterface->VehicleSetup().Save(*mVehicleInfo);
    }
}

void GarageManager::SelectVehicle() {
    if (MayDrive(mVehicleInfo)) {
        SelectVehicle(IndexOf(mVehicleInfo->Name.Get()));
    }
}

void GarageManager::OnSelectVehicleClicked() {
    if (!MenuManagerInterface().IsGarageEnabled()) {
        return;
    }
    // A car that is still on its way counts as chosen, if the player may drive it.
    if (mBrowsedLoad && MayDrive(VehicleInfo::GetVehicleInfoByName(Cars()[mCurrentVehicleIndex]))) {
        SelectVehicle(mCurrentVehicleIndex);
    }
    // If the pick was still loading, it is the race car by now when it may be driven, and
    // LeaveGarage loads it anew under that name.
    LeaveGarage();
}

void GarageManager::OnBackButtonClicked() {
    if (MenuManagerInterface().IsGarageEnabled()) {
        LeaveGarage();
    }
}

void GarageManager::LeaveGarage() {
    const bool wasBrowsing = mBrowsedLoad != nullptr;
    // Otherwise FinishLoad would bring in the waiting car after the player has left.
    mPendingVehicleIndex = -1;
    if (wasBrowsing) {
        // Parts of a dropped load are released on arrival and its Done does not run. That leaves
        // mVehicleIsLoading set, and it is the load started below that clears it when it finishes.
        std::exchange(mBrowsedLoad, {})->IsDropped = true;
    }
    // The race car is fetched again if a pick was under way, or if the car at rest may not be
    // driven. A load that the player did not pick is left to finish, and otherwise the shown car
    // is selected, which also saves its setup.
    if (wasBrowsing || (!mVehicleIsLoading && !MayDrive(mVehicleInfo))) {
        const std::string raceCar = GameScenario::Instance().Vehicle();
        LoadVehicle(raceCar);
        PointAt(raceCar);
    } else if (!mVehicleIsLoading) {
        SelectVehicle();
    }
    GarageUI->OnPageClosed();
}

void GarageManager::LoadInitialVehicle() {
    const std::string key = SavedCar();
    LoadVehicle(key, true, [this, key] {
        // Comes before SelectVehicle, which takes the index that this sets.
        PointAt(key);
        DelayedInvoke(this, ReadyDelay, [this] { OnLoadedVehicleReadyEvent.Fire(); });
        SelectVehicle(mCurrentVehicleIndex);
        OnInitialVehicleLoadedEvent.Fire();
    });
}

void GarageManager::LoadFormulaEventVehicle() {
    // The event's car may have no record yet, and one has to exist before ShowCar looks it up by
    // name.
    if (!VehicleInfo::GetVehicleInfoByName(EventCar)) {
        ContentTables::CreateEventCar();
    }
    LoadVehicle(EventCar, true, [this] {
        // After a failed load the player keeps their own car.
        if (mVehicleInfo && mVehicleInfo->Name.Get() == EventCar) {
            GameScenario::Instance().SetVehicle(EventCar);
        } else if (!mVehicle) {
            // With no car standing at all, the saved one is loaded so that the showroom does not
            // stay empty.
            LoadInitialVehicle();
        }
    });
}

void GarageManager::LoadGiftVahicle(const std::string& vehicleName) {
    VehicleInfo* gift = VehicleInfo::GetVehicleInfoByName(vehicleName);
    if (!gift) {
        return;
    }
    // Set before the load, so that the car already counts as owned when it arrives and the page
    // reads its state.
    gift->Owned.Set(true);
    LoadRaceCar(vehicleName, false);
    GarageUI->RefreshUIData(false);
    QIVAnalytics::Instance().SendKeyValueEvent("Vehicle Unlocked : " + vehicleName, 1);
}

void GarageManager::OnGameLoadedFromCloud() { LoadRaceCar(SavedCar(), true); }

void GarageManager::LoadRaceCar(const std::string& key, bool fromStart) {
    // Does not wait for the car: the bar and the race car change at once, and the showroom catches
    // up when the parts arrive.
    LoadVehicle(key, fromStart);
    PointAt(key);
    GameScenario::Instance().SetVehicle(key);
}

} // namespace vx
