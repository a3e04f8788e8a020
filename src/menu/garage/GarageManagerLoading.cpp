// How the garage's cars come and go, and the phase during which the page says that one is loading.
#include "contracts/IMenuManager.h"
#include "contracts/IVehicleControlInterface.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/QIVUtils.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/UIGarage.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "vehicle/setup/PrefabRefs.h"
#include "vehicle/setup/ReflectionVehicleSetup.h"

namespace vx {

namespace {

constexpr Vec3 StandPosition{0.5f, 0, 0};
constexpr Vec3 StandRotation{0, 15, 0};
constexpr Vec3 PoolPosition{-1000, 1000, 0};
constexpr Vec3 GaragePosition{-0.4f, 0, -4.75f};
/// In game time. A shorter load shows no indicator.
constexpr float IndicatorDelay = 0.3f;

void Release(Ref<Object> item) {
    if (item) {
        AddressebleAssetManager::Instance().EreaseItem(item);
    }
}

/// The queue releases on a later frame, in which two cars would stand in one place.
void Replace(Ref<Object>& shown, Object* next) {
    if (shown) {
        shown->SetActive(false);
    }
    // The new car is stored before the old one is handed back, so the reference does not point at
    // a released object.
    Release(std::exchange(shown, next));
}

} // namespace

void GarageManager::LoadVehicle(const std::string& name, bool fromStart, Action done) {
    // Not kept in mBrowsedLoad, which marks this as a load the player did not pick; LeaveGarage
    // therefore lets it run.
    StartLoad(std::make_shared<Load>(Load{.Name = name, .FromStart = fromStart, .Done = std::move(done)}));
}

void GarageManager::StartLoad(const std::shared_ptr<Load>& load) {
    // A session spans a chain of loads, so a second load started from the first does not restart
    // the indicator's delay.
    BeginVehicleLoadingSession();
    mVehicleIsLoading = true;
    // The car and its reflection are requested separately and may arrive in either order; both
    // callbacks share the one load record that counts them.
    for (const bool isReflection : {false, true}) {
        // The queue outlives the menu.
        const auto arrive = [self = Ref(this), load, isReflection](Object* item) {
            // The item is already made when it gets here, so if the garage has gone or the load
            // was dropped, it has to be released rather than ignored.
            if (self && !load->IsDropped) {
                self->OnPartArrived(*load, item, isReflection);
            } else {
                Release(item);
            }
        };
        const std::string address = isReflection ? PrefabRefs::ReflectionKey(load->Name) : load->Name;
        AddressebleAssetManager::Instance().LoadItem(address, StandPosition, StandRotation, arrive);
    }
}

void GarageManager::OnPartArrived(Load& load, Object* item, bool isReflection) {
    // A missing reflection still goes through, which removes the last car's reflection. A missing
    // car is passed over, so the last car stays with its record.
    if (isReflection) {
        ShowReflection(item);
    } else if (item) {
        ShowCar(load, item);
    }
    // Failed parts count too, or the load would never finish. Counting after the part is shown
    // lets ShowCar tell the order: it sees 2 if the car came first and 1 if the reflection did.
    if (--load.PartsAwaited == 0) {
        FinishLoad(load.Done);
    }
}

void GarageManager::ShowCar(const Load& load, Object* car) {
    // The page is closed while the old car is still in place, before that car is hidden and
    // released.
    GarageUI->OnPageClosed();
    Replace(mVehicle, car);
    mVehicleControlInterface = car->Get<IVehicleControlInterface>();
    mVehicleControlInterface->SetPartsEnabledState(EPartsView::eGarage);
    mVehicleInfo = VehicleInfo::GetVehicleInfoByName(load.Name);

    // The reflection that is known now is the last car's, unless this one's has overtaken it.
    GarageUI->SetVehicle(*mVehicleControlInterface, *mVehicleInfo,
                         load.PartsAwaited == 1 ? mReflectionVehicleSetup.Get() : nullptr, load.FromStart);
    const auto refresh = [page = GarageUI] { page->RefreshVehicleTunningUIData(); };
    MenuManagerInterface().SetLoadedVehicleInfo(mVehicleInfo, mVehicleInfo->IsOpened(), refresh, load.FromStart);
}

void GarageManager::ShowReflection(Object* reflection) {
    Replace(mVehicleReflection, reflection);
    mReflectionVehicleSetup = reflection ? reflection->Get<ReflectionVehicleSetup>() : nullptr;
    // Passed on here as well, because a reflection that arrives after its car was not known when
    // ShowCar set up the page.
    GarageUI->SetReflection(mReflectionVehicleSetup.Get());
}

void GarageManager::FinishLoad(const Action& done) {
    // Cleared before the callback, which may itself start a load and set it again.
    mVehicleIsLoading = false;
    if (done) {
        done();
    }
    // The callback has started another load, so the session stays open, and that load's own end
    // deals with any waiting pick.
    if (mVehicleIsLoading) {
        return;
    }
    // The player may have picked a car while one that they had not picked was loading.
    if (mPendingVehicleIndex >= 0) {
        // This starts a new load within the same session, so the indicator stays up without a
        // break between the two cars.
        RequestGarageVehicle(mPendingVehicleIndex);
    } else {
        EndVehicleLoadingSession();
    }
}

void GarageManager::BeginVehicleLoadingSession() {
    // The exchange starts the timer for the first load of a session and leaves it alone for those
    // that follow.
    if (!std::exchange(mVehicleLoadingSessionActive, true)) {
        mVehicleLoadingStateRoutine = StartRoutine(NotifyVehicleLoadingStartedDelayed());
    }
}

Routine GarageManager::NotifyVehicleLoadingStartedDelayed() {
    co_await Seconds{IndicatorDelay};
    // Set before the event, so that a listener asking IsLoadingSlowly gets the same answer.
    mVehicleLoadingStateRaised = true;
    OnVehicleLoadingStateChangedEvent.Fire(true);
}

void GarageManager::EndVehicleLoadingSession() {
    mVehicleLoadingSessionActive = false;
    // A load that ends after 0.2 seconds stops the routine before its 0.3 are up, so no indicator
    // appears.
    StopRoutine(std::exchange(mVehicleLoadingStateRoutine, {}));
    // Listeners hear false only if they were told true in this session.
    if (std::exchange(mVehicleLoadingStateRaised, false)) {
        OnVehicleLoadingStateChangedEvent.Fire(false);
    }
}

void GarageManager::DeleteVehicle() {
    // The members are emptied as the objects are handed back, so Vehicle and VehicleReflection
    // return null from here on, and a second call releases nothing.
    Release(std::exchange(mVehicle, {}));
    Release(std::exchange(mVehicleReflection, {}));
}

void GarageManager::LoadGarage(Action done) {
    // The arriving item is not looked at, so done says that the request was answered, not that a
    // scene is there.
    const auto arrive = [self = Ref(this), done = std::move(done)](Object*) {
        if (self && done) {
            done();
        }
    };
    AddressebleAssetManager::Instance().LoadItem("GarageScene", GaragePosition, Vec3{0}, arrive);
}

void GarageManager::InitializeVehiclePools() const {
    for (const std::string& car : GameScenario::Instance().GetVehicleList()) {
        for (const std::string& key : {car, PrefabRefs::ReflectionKey(car)}) {
            // Makes each object at the start and leaves it inactive, far from the stand.
            Object* item = useResource ? QIVUtils::LoadItem(key, PoolPosition, StandRotation)
                                       : PrefabRefs::Instance().LoadItem(key, PoolPosition, StandRotation);
            if (item) {
                item->SetActive(false);
            }
        }
    }
}

} // namespace vx
