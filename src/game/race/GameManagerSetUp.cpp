// The race manager's set-up: the cars arrive, then the traffic, and then everything is wired together.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Templates.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/ObviousRandom.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceRules.h"
#include "localisation/UILocalizationManager.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "player/CarrierInfo.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/VehicleInfo.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "services/games/QIVAchievementManager.h"
#include "ui/sound/SoundController.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "world/camera/CameraController.h"
#include "world/drone/AdvertingDrone.h"
#include "world/environment/EnvManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

// Gives 20 physics steps for each second of game time.
constexpr float PhysicsStepSeconds = 0.05f;

// Prefers an object already in the scene, so a prepared one is kept and the template is used only
// when none has that name.
Object& FindOrCreate(const char* name) {
    Object* found = Scenes::Find(name);
    return found ? *found : Templates::Instantiate(name);
}

/// The paint that a car comes with, before any of the player's.
std::optional<Color> TryGetVehicleDefaultColor(const std::vector<Ref<MeshRenderer>>& renderers,
                                               const Material* fallback) {
    // The first renderer that has a material decides; empty references are skipped. With no such
    // renderer the fallback's colour is taken, and without a fallback the result is empty, so the
    // caller can keep what it has.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer && renderer->SharedMaterial()) {
            return renderer->SharedMaterial()->GetColor("_Color");
        }
    }
    return fallback ? std::optional(fallback->GetColor("_Color")) : std::nullopt;
}

} // namespace

// Gathers what sits on the same owner and settles which race this is. The car, the HUD and the
// camera are not touched yet; they are found in Init, after the loading.
void GameManager::OnCreate() {
    Time::SetPhysicsStep(PhysicsStepSeconds);
    Device::Current().SetKeepAwake(true);
    mSceneLoadTime = Time::RealNow();
    mCarrierModeManager = Owner().Get<CarrierModeManager>();
    mMultiplayerModeManager = Owner().Get<MultiplayerModeManager>();
    mRoadManager = Owner().Get<RoadManager>();
    mVehicleManager = Owner().Get<VehicleManager>();

    mSelectedCarrierInfo = &CarrierInfo::Selected();
    // The index alone is not enough: the same stage may be selected while another mode is played.
    mIsInitialRace = IsCareer() && mSelectedCarrierInfo->Index == CarrierInfo::InitialIndex;
    if (mIsInitialRace) {
        // Marks the tutorial as seen, so BeginRace sends the initial race straight to the
        // countdown.
        PlayerData::Instance().TutorialShown.Set(true);
    }
    mAnalytics = RaceAnalytics(mSelectedCarrierInfo, mIsInitialRace);
    Scenes::OnSceneLoaded().Subscribe(this, &GameManager::OnSceneLoaded);
    // An invitation changes the mode under this race, which must not act on it in its last few frames.
    QIVInviteLinkManager::OnLoadInvitationRace().Subscribe(this, [this] { mIsLeaving = mIsUnLoading = true; });
    SoundController::Instance().SetAudioState(true);
    EnvManager::Instance().SetAudioState(true);
}

// What this race held still must not stay held behind it.
void GameManager::OnDestroy() {
    RaceClock::Initialized = false;
    GameSpeed::Release(GameSpeed::EHolder::eRacePause);
    GameSpeed::Release(GameSpeed::EHolder::eGearboxQuestion);
}

// Begins the loading chain, which offline runs LoadCar, SeedPicks, LoadTraffic and then Init. It
// unsubscribes first, so a later scene does not start the chain again.
void GameManager::OnSceneLoaded(const std::string& scene) {
    Scenes::OnSceneLoaded().Unsubscribe(this);
    // Day and night scenes share one level: "DesertNight" becomes "Desert". Without "Night" in the
    // name, find gives npos and the whole name is kept.
    GameScenario::Instance().SetLevel(scene.substr(0, scene.find("Night")));
    if (IsOnline()) {
        LoadOnlineCars();
    } else {
        LoadCar(GameScenario::Instance().Vehicle(), SafeLane, [this](Object& car) {
            PlayerVehicle = car;
            SeedPicks(Random::Range(0, PickSeedCount));
            LoadTraffic(0.2f);
        });
    }
    UILocalizationManager::Instance().ApplyGUILocalization();
}

// Loads a car at the start of the given lane, which must be a valid index into Lines. The answer
// may come after the race is gone, so it holds a Ref to the race and checks it before `onArrival`,
// whose captures may point at the race.
void GameManager::LoadCar(const std::string& key, int lane, std::function<void(Object&)> onArrival) {
    const Vec3 place{Config::Game::Lines[size_t(lane)], 0, 0};
    AddressebleAssetManager::Instance().LoadItem(
        key, place, Vec3{0}, [self = Ref(this), onArrival = std::move(onArrival)](Object* car) {
            if (!self || self->mIsUnLoading) {
                AddressebleAssetManager::Instance().EreaseItem(car);
            } else if (car) {
                onArrival(*car);
            } else {
                self->LoadMainMenuImmediate(); // Without its car the race would never start.
            }
        });
}

// One number seeds the roads, the positions and the vehicles, so the same seed repeats all three
// sequences together. It must be set before the first pick is taken from them.
void GameManager::SeedPicks(int seed) {
    ObviousRandomRoadSequence::Seed(seed);
    ObviousRandomVehiclePositions::Seed(seed);
    ObviousRandomVehicleID::Seed(seed);
}

// The traffic takes its speeds from the player's car, so that is measured first.
void GameManager::LoadTraffic(float initDelay) {
    Config::Game::PlayerVehiclePerformancedata = std::make_shared<VehiclePerformanceData>(
        PlayerVehicle->Get<IVehicleControlInterface>()->PerformanceSimulation());
    mVehicleManager->LoadAIVehicles([self = Ref(this), initDelay] {
        if (self && !self->mIsUnLoading) {
            GameScenario::Instance().IsFirstScene = false;
            DelayedInvoke(self, initDelay, [self] { self->Init(); });
        }
    });
}

// Wires the race exactly once; mInitialized turns a second call away. The order matters: the
// references are fetched first, the HUD is presented before the car and the road report to it, and
// BeginRace comes after the wiring. mInitialized is set near the end, and until then CanPause
// refuses.
void GameManager::Init() {
    if (mIsUnLoading || mInitialized) {
        return;
    }
    const PlayerData& player = PlayerData::Instance();
    QIVAnzu::Instance().SetMenuMode(false);
    Config::Game::GameOverInfo::Instance().GameOverType.clear();
    Time::SetTargetFrameRate(Config::Game::TargetFrameRate);
    GameSpeed::Play(Config::Game::TimeScale);
    Quality::SetLevel(player.LastQualityLevel.Get());

    RetreiveDependicies();
    // Must follow RetreiveDependicies, since the settings page is reached through the HUD found
    // there.
    SettingsMenuManagerStuff();
    IVehicleControlInterface& car = *mVehicleControlInterface;
    // Set on the car before the HUD's state is captured below, because the capture asks the car
    // for its gearbox and not the saved setting.
    car.SetAutomaticTransmission(player.AutomaticTransmission.Get());
    if (player.Units.Get() == 1 && mSelectedCarrierInfo->Type == CarrierInfo::ECarrierInfoType::eTime) {
        // The rounded distance is written back into the stage, so the career mode, which is given
        // the stage in WireCar, and the checkpoints set in PlaceGates use the same figure.
        mSelectedCarrierInfo->Distance = RaceRules::RoundToTenthsOfMile(mSelectedCarrierInfo->Distance);
    }
    PresentHud(CaptureGameplayOrientationUIState());
    WireRoadAndTraffic();
    WireCar();
    SetCameraMode(player.CameraMode.Get());
    BeginRace();

    QIVAdManager::Instance().OnVideoReadyEvent.Subscribe(this, &GameManager::OnRewardedAdReady);
    // A change in the nitro leads to the same handler as a ready video, and the flag that comes
    // with it is not used.
    car.OnNitroAvailableEvent.Subscribe(this, [this](bool /*available*/) { OnRewardedAdReady(); });
    mCameraControl->Init(car.GetTopCamTransform(), car.GetDriverTransform(), car.GetHoodTransform(),
                         car.GetBackTransform(), &car);
    mUIManager->LoadingScene->HideWidget(0.1f, 0);
    mInitialized = true;
    RaceClock::Initialized = true;
    ShowBanner();
}

// Only empty references are filled for the drone and the car, so a car that LoadCar delivered is
// kept. The car's interface must be fetched before LoadCarRecord, and the HUD last of all.
void GameManager::RetreiveDependicies() {
    if (!Drone) {
        Drone = Scenes::FindComponent<AdvertingDrone>();
    }
    if (!PlayerVehicle) {
        PlayerVehicle = FindOrCreate("PlayerVehicle");
    }
    mVehicleControlInterface = PlayerVehicle->Get<IVehicleControlInterface>();
    LoadCarRecord();

    PlayCamera = FindOrCreate("PlayCamera");
    mCameraControl = PlayCamera->Get<CameraController>();
    QIVAdverty5::Instance().SetCamera(PlayCamera->Get<Camera>());
    QIVAnzu::Instance().SetCamera(PlayCamera->Get<Camera>());
    mUIManager = Scenes::FindComponent<UIManager>();
}

// Needs PlayerVehicle to be set and the scenario's vehicle to have a record. It ends the test
// drive, fills in missing paint and then dresses the car from the record.
void GameManager::LoadCarRecord() {
    VehicleInfo& record = *VehicleInfo::GetVehicleInfoByName(GameScenario::Instance().Vehicle());
    // A test drive lasts for one race.
    record.TestMode = false;
    record.TestModeRemainingAd = record.TestModeRequiredAd();

    // A record gets its colours in the garage, and the first race comes before any visit there.
    PlayerVehicleSetup& setup = *PlayerVehicle->Get<PlayerVehicleSetup>();
    // Clear stands for a body that was never painted. The body alone decides, and the rims are
    // then set along with it. Where no default can be found, value_or leaves the recorded colour.
    if (mIsInitialRace || record.BodyColor == Colors::Clear) {
        record.BodyColor =
            TryGetVehicleDefaultColor(setup.BodyRenderers, setup.BodyMaterial.get()).value_or(record.BodyColor);
        record.RimColor =
            TryGetVehicleDefaultColor(setup.RimRenderers, setup.RimMaterial.get()).value_or(record.RimColor);
    }
    setup.Load(record, true);
}

void GameManager::WireRoadAndTraffic() {
    VehicleManager& traffic = *mVehicleManager;
    traffic.Init(*PlayerVehicle, mVehicleControlInterface.Get(), mOpponentVehicleController.Get());
    // Subscribed before the road manager's Init, so that a road created during Init already
    // reaches the traffic. The traffic itself is initialised before either event can arrive.
    mRoadManager->OnRoadCreatedEvent.Subscribe(&traffic, &VehicleManager::OnRoadCreated);
    mRoadManager->OnRoadWillDeleteEvent.Subscribe(&traffic, &VehicleManager::OnRoadWillDelete);
    mRoadManager->Init(GameScenario::Instance().Level(), *PlayerVehicle);
}

// Connects input, crash, career goal and overtaking to this race. The crash subscription lasts
// until FillGameOverInfo removes it.
void GameManager::WireCar() {
    const PlayerData& player = PlayerData::Instance();
    IVehicleControlInterface& car = *mVehicleControlInterface;
    IOManager::Instance().Init(*this, car, player.ControllerSensitivity.Get(), player.ControllerMode.Get());
    car.OnCrashEvent.Subscribe(this, &GameManager::OnPlayerVehicleCrashed);
    car.SetNitroLevel(0, true);
    car.SetNitroLevel(GameScenario::Instance().UseNitro ? FullNitro : 0);

    if (IsCareer()) {
        mCarrierModeManager->OnCompletedEvent.Subscribe(this, &GameManager::OnCarrierModeCompleted);
        mCarrierModeManager->Init(*mUIManager->CarrierMultiGauge, *mSelectedCarrierInfo, mRemainingRaceTimer, car,
                                  *this);
    }
    // A free race counts no overtakes and runs no achievements. The initial race does count
    // overtakes but leaves the achievements out.
    if (CurrentMode() != Mode::eFREE) {
        car.OnOverTakeEvent.Subscribe(this, &GameManager::OnOvertake);
        if (!mIsInitialRace) {
            QIVAchievementManager::Instance().Run(this, &car);
        }
    }
}

// Picks one of three beginnings. Online has its own and never comes to the tutorial; the others
// get the countdown, or the tutorial if it has not been seen.
void GameManager::BeginRace() {
    if (IsOnline()) {
        BeginOnlineRace();
        return;
    }
    Saved<bool>& tutorialShown = PlayerData::Instance().TutorialShown;
    if (Config::Game::IsPortrait()) {
        tutorialShown.Set(true); // The tutorial is drawn for landscape only.
    }
    tutorialShown.Get() ? StartRace(true) : TutorialStart();
}

} // namespace vx
