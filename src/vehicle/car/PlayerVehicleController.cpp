/*
 * Runs the player's car through a race: it gathers the car's parts, then on each active update
 * either holds a crashed car still or lets Drive probe the traffic, answer contacts, steer and
 * move, in that order. The calls that start, pause and reset the race leave flags and speeds for
 * the next update to read. Distance is measured from mStartRaceDistanceMeters, so code that shifts
 * the car along z without driving it has to shift that start as well.
 */
#include "vehicle/car/PlayerVehicleController.h"

#include "contracts/RaceClock.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/GameUtils.h"
#include "player/GameScenario.h"
#include "vehicle/CarAudio.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"
#include "vehicle/parts/PlayerVehicleLightController.h"
#include "vehicle/parts/PlayerVehiclePartEnabler.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "vehicle/setup/PlayerVehicleShaderAdjustment.h"
#include "world/environment/EnvManager.h"

namespace vx {

namespace {

/// Within this of the centre line the car is on neither side.
constexpr float CentreLineHalfWidth = 0.01f;

} // namespace

void PlayerVehicleController::OnCreate() {
    Object& car = Owner();
    mGarageMode = Config::GameUtils::IsGarageScene();
    mEngine = car.Get<EngineSimulator>();
    mWheels = car.Get<WheelController>();
    mSetup = car.Get<PlayerVehicleSetup>();
    mLights = car.Get<PlayerVehicleLightController>();
    mParts = car.Get<PlayerVehiclePartEnabler>();
    mShaders = car.Get<PlayerVehicleShaderAdjustment>();
    mInterior = car.Get<CarInteriorController>();
    mHands = car.GetInChildren<HandsAnimator>(Search::eAll);
    mExhaust = car.GetInChildren<ExhaustFireParticleAdjuster>(Search::eAll);

    mEngine->OnNitroAvailableEvent.Subscribe(this, [this](bool available) { OnNitroAvailableEvent.Fire(available); });
    mEngine->OnShiftGearEvent.Subscribe(this, [this](int gear) { OnShiftGearEvent.Fire(gear); });
    mEngine->OnNitroEvent.Subscribe(this, [this](bool burns) { OnNitroEvent.Fire(burns); });
    mSetup->Init(*mEngine, *mWheels);
    if (mExhaust) {
        mExhaust->Init(*this);
    }
    if (ExplostionTransform) {
        ExplostionTransform->SetActive(false);
        // Saved before a crash can move the explosion, since BigCrash counts from this offset.
        mExplosionStartOffset = ExplostionTransform->LocalPosition().z;
    }
    // Scaled component by component; the probes and the delay of an overtake both rely on this
    // size.
    mSize = MainCollider->Size() * MainCollider->Owner().LocalScale();
    mCurrentGeaar = mEngine->GetCurrentGear();
}

void PlayerVehicleController::OnFirstFrame() {
    if (mLights && !mGarageMode) {
        mLights->SetLights(PlayerVehicleLightController::NeedToOpenLamps());
    } else if (mLights && ShadowPlane) {
        // In the garage the shadow is flipped from left to right: a local x of 0.2 becomes -0.2.
        constexpr Vec3 MirrorX{-1, 1, 1};
        ShadowPlane->SetLocalPosition(ShadowPlane->LocalPosition() * MirrorX);
        ShadowPlane->SetLocalScale(ShadowPlane->LocalScale() * MirrorX);
    }
    mWheels->SetRadius(mSetup->WheelRadius);
    // Read once, so a later change of the effects volume does not reach this car. Below the
    // threshold the sounds are dropped, and the null checks on them skip their work.
    mSoundEffectVolume = CarAudio::EffectsVolume();
    if (mSoundEffectVolume < CarAudio::SilentBelow) {
        InterriorSound = SmallCrashSound = BigCrashSound = ScrapeSound = OvertakeSound = HornaSound = nullptr;
    }
    ResetCounters();
    InitVehicle(false);
}

void PlayerVehicleController::OnUpdate() {
    if (Config::Game::ExternalPause || mGarageMode || !RaceClock::Initialized) {
        return;
    }
    const float dt = RaceClock::DeltaTime;
    mCurrentGeaar = mEngine->GetCurrentGear();
    if (!mAwakeMode) {
        mCounters.Metres = Owner().Position().z - mStartRaceDistanceMeters;
    }
    if (mCrashed) {
        // The speed outlived the frame of the crash for BigCrash's sake. From here on it is zeroed
        // on each update, so a speed set in between does not last.
        mCurrentSpeedMs = mCurrentSpeed = mCurrentAcceleration = mLateralMoveSteer = 0;
        CarAudio::Silence(ScrapeSound.Get());
        mEngine->UseNitro(false);
    } else {
        Drive(dt);
    }
    mWheels->HandleWheelSkidmarks2(dt, {.SpeedMs = mCurrentSpeedMs,
                                        .Throttle = mInputThrottle,
                                        .Brake = mInputBrake,
                                        .Steering = mLateralMoveSteer,
                                        .Acceleration = mCurrentAcceleration,
                                        .GearChange = mGearChangeEdge.IsRised(mEngine->IsGearChanged())});
    UpdateInteriorSound();
}

void PlayerVehicleController::Drive(float dt) {
    // dt runs in game time: with a TimeScale of 0.5, a dt of 0.01 is 0.02 real seconds.
    const float realDt = dt / Config::Game::TimeScale;
    CountOncomingLane(dt);
    const TrafficProbes probes = TrafficProbes::Cast(MainCollider->Owner(), {.Size = mSize,
                                                                             .Speed = mCurrentSpeedMs,
                                                                             .LateralSpeed = mCurrentLateralSpeed,
                                                                             .DeltaTime = dt,
                                                                             .LongBeam = mSelector});
    // RespondTo may also change mCurrentSpeedMs, so it has to come before the moves. With no car
    // found, the empty Contacts means no impact, no side hold and no pushed cars.
    const Contacts contacts = probes.FoundCar() ? RespondTo(probes, dt) : Contacts{};
    CountOvertakes(probes, contacts.Impact, realDt);
    MoveSideways(dt, contacts);
    TurnSteeringWheel();
    // A paused car still steers and meets traffic; it advances only if PauseRace asked for the
    // minimum speed.
    if (!mPasuedState || mPausedStateMinimumSpeed) {
        Advance(dt, contacts);
    }
    UpdateScrapeSound(realDt);
}

void PlayerVehicleController::CountOncomingLane(float dt) {
    const GameScenario& scenario = GameScenario::Instance();
    if (scenario.WayType() != GameScenario::EWayType::eTWO_WAY ||
        scenario.ModeType() == GameScenario::EModeType::eFREE) {
        return;
    }
    // Within 1 cm of the centre line no event fires and no time is added, so a car that rides the
    // line does not flicker between sides.
    const float x = Owner().Position().x;
    // Against what was last reported rather than the last position, so that a race resumed in the oncoming lane
    // reports it again after the start's "not in it".
    if (x <= -CentreLineHalfWidth) {
        if (!std::exchange(mIsReportedInOncomingLane, true)) {
            OnReverseLineEvent.Fire(true);
        }
        mCounters.ReverseLine.Add(dt);
    } else if (x >= CentreLineHalfWidth && std::exchange(mIsReportedInOncomingLane, false)) {
        OnReverseLineEvent.Fire(false);
        // Cleared after the event, so a handler it runs can still read the stretch. Total stays:
        // stretches of 3 s and 2 s leave 5 there.
        mCounters.ReverseLine.Instant = 0;
    }
    mOldLateralPos = x;
}

void PlayerVehicleController::UpdateInteriorSound() {
    if (!InterriorSound) {
        return;
    }
    const bool isHeard = mCurrentSpeedMs > InterriorSoundMinSpeed;
    const float share = Math::InverseLerp(InterriorSoundMinSpeed, InteriorSoundMaxSpeed, mCurrentSpeedMs);
    // Above the top speed the pitch gains 0.001 for each m/s: with a top of 70, driving at 80 adds
    // 0.01.
    const float howl = std::max(mCurrentSpeedMs - InteriorSoundMaxSpeed, 0.0f) * 0.001f;
    InterriorSound->Pitch = isHeard ? Math::Lerp(InterriorSoundMinPitch, InterriorSoundMaxPitch, share) + howl : 0;
    CarAudio::Play(InterriorSound.Get(),
                   isHeard ? Loudness(Math::Lerp(InterriorSoundMinVolume, InterriorSoundMaxVolume, share)) : 0);
}

float PlayerVehicleController::Loudness(float volume) const {
    return volume * mSoundEffectVolume * CarAudio::RaceLevel();
}

void PlayerVehicleController::ResetVehicle(bool resetSpeed) {
    mCrashed = false;
    if (resetSpeed) {
        mCurrentSpeedMs = MinSpeedMs;
    }
    // A car that keeps its speed goes into second; one set back to MinSpeedMs starts in first.
    SetGear(resetSpeed ? Gears::First : Gears::Second, true);
    mInputSteer = mSteerWheelInput = 0;
    if (mInterior) {
        mInterior->SetSteer(0);
    }
}

void PlayerVehicleController::InitVehicle(bool resetSpeed) {
    mCurrentGeaar = mEngine->GetCurrentGear();
    ResetVehicle(resetSpeed);
    // Brings back the sound that a big crash or a pause has faded to 0.
    EnvManager::Instance().SetSoundLevelSmoothly(1, 0.7f);
}

void PlayerVehicleController::StartRace(bool resetDistanceMeter) {
    mCrashed = false;
    // Zero stands for no start taken yet, so a race resumed later keeps its first start and the
    // metres driven since.
    if (resetDistanceMeter && mStartRaceDistanceMeters == 0) {
        mStartRaceDistanceMeters = Owner().Position().z;
    }
    mIsReportedInOncomingLane = mIsReportedFast = false;
    OnReverseLineEvent.Fire(false);
    OnHighSpeedEvent.Fire(false);
    // From now on OnUpdate counts metres, and FloorSpeedMs gives MinSpeedMs in place of
    // AwakeSpeedMS.
    mAwakeMode = false;
    EnvManager::Instance().SetSoundLevelSmoothly(1, 0.6f);
    if (ExplostionTransform) {
        // BigCrash leaves an active explosion alone, so it has to be hidden before the next crash
        // can place it.
        ExplostionTransform->SetActive(false);
    }
    mPasuedState = mPausedStateMinimumSpeed = false;
}

void PlayerVehicleController::PauseRace(bool applyMinimumSpeed) {
    EnvManager::Instance().SetSoundLevelSmoothly(0, 0.2f);
    mPausedStateMinimumSpeed = applyMinimumSpeed;
    mPasuedState = true;
}

void PlayerVehicleController::SetDeltaTransform(Vec3 delta) {
    Owner().SetPosition(Owner().Position() + delta);
    // The start moves along, so the distance stays the same: at z 1000 with a start of 50, a delta
    // of -1000 gives 0 and -950, still 950 metres.
    mStartRaceDistanceMeters += delta.z;
}

} // namespace vx
