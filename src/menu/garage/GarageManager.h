// Keeps the one car that stands in the showroom, with its reflection: steps through the car list, loads each choice,
// and makes the cars that the player may drive the race car. It shares its object with the menu view and the car bar.
#pragma once

#include "contracts/IGarageCars.h"
#include "foundation/Singletons.h"
#include "ui/sound/ButtonSound.h"

#include <memory>
#include <string>

namespace vx {

class IItemSelectInterface;
class IMenuManager;
class IVehicleControlInterface;
class ReflectionVehicleSetup;
class UIGarage;
class VehicleInfo;

class GarageManager final : public QIVSingleManager<GarageManager>, public IGarageCars, public ButtonSound {
public:
    /// It must see the back key before the menu view leaves the garage on it.
    static constexpr int Order = -10;

    /// The menu's first car has loaded.
    Event<> OnInitialVehicleLoadedEvent;
    /// A little after that, when it has its rating.
    Event<> OnLoadedVehicleReadyEvent;
    /// True once a load has lasted long enough to be worth an indicator, and false when that load ends.
    Event<bool> OnVehicleLoadingStateChangedEvent;

    Ref<UIGarage> GarageUI;
    bool usePool = false;     ///< Makes every car at the start, out of sight.
    bool useResource = false; ///< For the pool: from the resources instead of the car templates.

    Object* Vehicle() const { return mVehicle.Get(); }
    Object* VehicleReflection() const { return mVehicleReflection.Get(); }

    // The garage's buttons.
    void OnNextCarClicked() { Browse(mCurrentVehicleIndex + 1); }
    void OnPrevCarClicked() { Browse(mCurrentVehicleIndex - 1); }
    void OnScrollBarClicked(const std::string& name);
    void OnSelectVehicleClicked();
    void OnBackButtonClicked();

    /// Shows that car of the list. While one is loading, only the latest request waits.
    void RequestGarageVehicle(int index);
    /// Makes that car of the list the race car.
    void SelectVehicle(int index);
    /// The same for the car that is shown, if it is owned or on test.
    void SelectVehicle();

    // Cars that the player did not pick in the garage.
    void LoadInitialVehicle();
    void LoadFormulaEventVehicle();
    /// Also gives the car to the player.
    void LoadGiftVahicle(const std::string& vehicleName);
    void OnGameLoadedFromCloud();

    // Loading: GarageManagerLoading.cpp.
    /// Makes a car and its reflection, and shows them in place of the last ones.
    void LoadVehicle(const std::string& name, bool fromStart = false, Action done = {});
    void LoadGarage(Action done = {});
    void DeleteVehicle();
    bool IsVehicleLoading() const override { return mVehicleLoadingSessionActive; }
    /// The load has lasted long enough for its notice.
    bool IsLoadingSlowly() const { return mVehicleLoadingStateRaised; }
    void ReleaseVehicles() override { DeleteVehicle(); }

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    struct Load {
        std::string Name;
        bool FromStart = false;
        Action Done{};
        int PartsAwaited = 2;   ///< The car and its reflection.
        bool IsDropped = false; ///< Nobody wants it any more.
    };

    IMenuManager& MenuManagerInterface() const;
    IItemSelectInterface& ScrollBarSelector() const;
    /// Listens to the car bar, and points it at that car.
    void InitializeScrollBar(const std::string& name);

    void Browse(int index);
    void StartGarageVehicleLoad(int index);
    void OnGarageVehicleLoaded(int index);
    void ShowArrowsFor(int index) const;
    /// Moves the index, the car bar and the arrows to a car of the list.
    void PointAt(const std::string& key);
    /// Leaves the race car standing in the showroom, in the paint that was paid for.
    void LeaveGarage();
    void LoadRaceCar(const std::string& key, bool fromStart);

    // GarageManagerLoading.cpp
    void StartLoad(const std::shared_ptr<Load>& load);
    void OnPartArrived(Load& load, Object* item, bool isReflection);
    void ShowCar(const Load& load, Object* car);
    void ShowReflection(Object* reflection);
    void FinishLoad(const Action& done);
    void BeginVehicleLoadingSession();
    void EndVehicleLoadingSession();
    Routine NotifyVehicleLoadingStartedDelayed();
    void InitializeVehiclePools() const;

    int mCurrentVehicleIndex = 0;
    int mPendingVehicleIndex = -1;
    Ref<Object> mVehicle;
    Ref<Object> mVehicleReflection;
    Ref<IVehicleControlInterface> mVehicleControlInterface;
    Ref<ReflectionVehicleSetup> mReflectionVehicleSetup;
    VehicleInfo* mVehicleInfo = nullptr; ///< Records last for the run.
    std::shared_ptr<Load> mBrowsedLoad;  ///< The running load, if the player picked its car.
    bool mVehicleIsLoading = false;
    bool mVehicleLoadingSessionActive = false;
    bool mVehicleLoadingStateRaised = false;
    RoutineId mVehicleLoadingStateRoutine{};
};

} // namespace vx
