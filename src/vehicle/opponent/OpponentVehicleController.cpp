/*
 * Turns a copy of the player's car into one that is moved by reports, and runs it through an
 * online race. Convert copies the references it needs out of the player's components before those
 * are destroyed; OnCreate and OnFirstFrame then collect the other parts and the start values.
 * Until StartSync the car rolls forward at the speed it was last given, while the gap to the
 * reported position is measured. StartSync hands that gap to the IOpponentSync component, and from
 * then on OnUpdate no longer moves the car but still tracks its distance and turns its wheels.
 */
#include "vehicle/opponent/OpponentVehicleController.h"

#include "contracts/RaceClock.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/Layers.h"
#include "vehicle/CarAudio.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/engine/EngineSound.h"
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"
#include "vehicle/opponent/IOpponentSync.h"
#include "vehicle/parts/PlayerVehicleLightController.h"
#include "vehicle/parts/PlayerVehiclePartEnabler.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "vehicle/setup/VehicleSetupSafe.h"

namespace vx {

namespace {

constexpr float WheelRadius = 0.36f;
// Caps a step after a long frame: at 50 m/s, a frame of 3 s would give 150 m, and the car moves
// 100.
constexpr float LongestMove = 100; ///< Metres in one frame.
constexpr size_t WheelCount = 4;
constexpr const char* CollidersPath =
    "Vehicle/Body/SteeringRotationPoint/LongitudalRotationPoint/LateralRotationPoint/Colliders";

// A component or sound object that the car lacks is skipped.
void RemoveDriveModel(Object& car) {
    const std::initializer_list<Component*> parts{car.Get<PlayerVehicleController>(), car.Get<EngineSimulator>(),
                                                  car.Get<PlayerVehicleSetup>(), car.Get<CarInteriorController>(),
                                                  car.Get<EngineSound>()};
    for (Component* part : parts) {
        if (part) {
            part->SetEnabled(false); // It lives to the end of the frame.
            part->Destroy();
        }
    }
    for (const char* path : {"Vehicle/Body/GenericSounds", "Vehicle/Body/EngineSounds"}) {
        if (Object* sounds = car.Child(path)) {
            sounds->DestroyNow();
        }
    }
}

// The recursive call overwrites the layer of every object in the car, so those children of the
// colliders' object that are on the Default layer are noted first and put back afterwards. Putting
// back is recursive too: whatever hangs below such a child ends on Default, whichever layer it
// had.
void MoveToOpponentLayer(Object& car) {
    std::vector<Object*> staying;
    if (const Object* colliders = car.Child(CollidersPath)) {
        staying = colliders->Children();
        std::erase_if(staying, [](const Object* child) { return child->Layer() != Layers::Default; });
    }
    car.SetLayerRecursively(Config::Layers::OpponentVehicleLayer());
    for (Object* child : staying) {
        child->SetLayerRecursively(Layers::Default);
    }
}

} // namespace

OpponentVehicleController& OpponentVehicleController::Convert(Object& car) {
    // OnCreate reads none of the fields filled in below. OnFirstFrame does, and it needs
    // MainCollider, so the conversion must be complete by then.
    auto& opponent = car.Add<OpponentVehicleController>();
    if (auto* player = car.Get<PlayerVehicleController>()) {
        opponent.LateralRotationPoint = player->LateralRotationPoint;
        opponent.LongitudalRotationPoint = player->LongitudalRotationPoint;
        opponent.SteeringRotationPoint = player->SteeringRotationPoint;
        opponent.ExplostionTransform = player->ExplostionTransform;
        opponent.MainCollider = player->MainCollider;
        opponent.HornaSound = player->HornaSound;
        opponent.HornaSoundVolume = player->HornaSoundVolume;
        player->SetPartsEnabledState(EPartsView::eOnlineExterior);
    }
    if (const auto* setup = car.Get<PlayerVehicleSetup>()) {
        opponent.Plates = setup->Plates;
        opponent.BodyRenderers = setup->BodyRenderers;
        opponent.RimRenderers = setup->RimRenderers;
    }
    // Has to follow both copying blocks, as it destroys the components they read from.
    RemoveDriveModel(car);
    MoveToOpponentLayer(car);
    return opponent;
}

void OpponentVehicleController::OnCreate() {
    // The car rolls at this speed until the first SetSpeedMs.
    mCurrentSpeedMs = MinSpeedMs;
    mParts = Owner().Get<PlayerVehiclePartEnabler>();
    mLights = Owner().Get<PlayerVehicleLightController>();
    mLights->ChangeLayersForOpponent();
    mExhaust = Owner().GetInChildren<ExhaustFireParticleAdjuster>(Search::eAll);
    mExhaust->InitOpponent(*this);
    mWheels = Owner().Get<WheelController>();
    mWheels->SetRadius(WheelRadius);
    // The component must be on the car by now: RollToStart, StartSync and GetNitroLevel use it
    // without looking for it again.
    mSync = Owner().Get<IOpponentSync>();
}

void OpponentVehicleController::OnFirstFrame() {
    // Only the collider's own scale is applied, not that of its parents. Width and Height answer
    // from this.
    mSize = MainCollider->Size() * MainCollider->Owner().LocalScale();
    if (ExplostionTransform) {
        ExplostionTransform->SetActive(false);
        mExplosionStartOffset = ExplostionTransform->LocalPosition().z;
    }
    SetLamp(PlayerVehicleLightController::NeedToOpenLamps());
    mSoundEffectVolume = CarAudio::EffectsVolume();
    // The volume is read once, here. If it is too low to hear, the horn is dropped for as long as
    // this car lives.
    if (mSoundEffectVolume < CarAudio::SilentBelow) {
        HornaSound = nullptr;
    }
}

void OpponentVehicleController::OnUpdate() {
    if (!RaceClock::Initialized || Config::Game::ExternalPause) {
        return;
    }
    // Comes before the pause check, so the distance follows the car's position even while the race
    // is paused.
    mDistanceMeters = Owner().Position().z - mStartRaceDistanceMeters;
    if (mPausedState) {
        return;
    }
    if (!mRaceStarted) {
        RollToStart(RaceClock::DeltaTime);
    }
    mWheels->Simulate(RaceClock::DeltaTime, mCurrentSpeedMs, 0);
}

// The first measured gap is taken whole, and each later one moves the stored value a fifth of the
// way, which evens out jumps in the reports. With 5 m stored and 10 m measured, the result is 6 m.
// A stored 0 stands for "not measured yet".
void OpponentVehicleController::RollToStart(float dt) {
    Owner().SetLocalPosition(Owner().LocalPosition() + Axis::Forward * std::min(mCurrentSpeedMs * dt, LongestMove));
    const float offset = mSync->SmoothetPosition().z - Owner().LocalPosition().z;
    mSyncPositionOffset = mSyncPositionOffset == 0 ? offset : Math::Lerp(mSyncPositionOffset, offset, 0.2f);
}

void OpponentVehicleController::StartSync() {
    mRaceStarted = true;
    mPausedState = false;
    mSync->StartSync(mSyncPositionOffset);
    // Zero means that no start has been recorded. A second countdown in the same race therefore
    // leaves the distance counted from the first start.
    if (mStartRaceDistanceMeters == 0) {
        mStartRaceDistanceMeters = Owner().Position().z;
    }
}

void OpponentVehicleController::SetMultiplayerExterriorEnabled(bool enabled) {
    mParts->SetMultiplayerExterriorEnabled(enabled);
}

void OpponentVehicleController::SetPlate(const std::string& text) {
    for (const auto& plate : Plates) {
        plate->SetText(text);
    }
}

void OpponentVehicleController::SetBodyColor(Color color) {
    VehicleSetupSafe::SetColorSafe(*this, BodyRenderers, nullptr, color);
}

void OpponentVehicleController::SetRimColor(Color color) {
    // With fewer than four rim renderers the rims keep their colour.
    if (RimRenderers.size() >= WheelCount) {
        VehicleSetupSafe::SetColorSafe(*this, RimRenderers, nullptr, color);
    }
}

void OpponentVehicleController::SetSolid(bool solid) {
    // The exchange stores the new state and gives back the old, so the search through all children
    // runs only on a change.
    if (std::exchange(mSolid, solid) == solid) {
        return;
    }
    for (BoxCollider* collider : Owner().GetAllInChildren<BoxCollider>(Search::eAll)) {
        collider->SetEnabled(solid);
    }
}

float OpponentVehicleController::GetNitroLevel() const { return mSync->HasNitro() ? 100 : 0; }

void OpponentVehicleController::SetExplosion(bool enabled) {
    if (!ExplostionTransform) {
        return;
    }
    // The effect is placed only as it comes on, so repeated reports do not shift one that is
    // already showing. The offset is built on the z saved in OnFirstFrame and so does not add up;
    // at 50 m/s it is 6 - 0.3 = 5.7 m further along.
    if (enabled && !ExplostionTransform->IsActiveSelf()) {
        const Vec3 place = ExplostionTransform->LocalPosition();
        ExplostionTransform->SetLocalPosition(
            {place.x, place.y, mExplosionStartOffset + mCurrentSpeedMs * 0.12f - 0.3f});
    }
    ExplostionTransform->SetActive(enabled);
}

// One received state drives both the long beam and the horn.
void OpponentVehicleController::SetSelector(bool enabled) {
    mLights->SetSelector(enabled);
    CarAudio::HoldHorn(HornaSound.Get(), enabled, HornaSoundVolume * mSoundEffectVolume);
}

void OpponentVehicleController::UseNitro(bool use) { mExhaust->UseNitroOpponent(use); }

void OpponentVehicleController::SetExhaust(bool enabled) { mExhaust->SetExhaustOpponent(enabled); }

void OpponentVehicleController::SetBrakeLights(bool enabled) { mLights->SetBrakeLights(enabled); }

void OpponentVehicleController::SetLamp(bool on) { mLights->SetLights(on); }

float OpponentVehicleController::GetRotationAngle() const {
    // Without a steering point the car counts as pointing straight ahead.
    return SteeringRotationPoint ? SteeringRotationPoint->LocalEuler().y : 0;
}

} // namespace vx
