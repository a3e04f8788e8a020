// The other player's car in an online race: a puppet with no drive model, which shows the states that it is given.
#pragma once

#include "contracts/IOpponentVehicle.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vx {

class AudioSource;
class ExhaustFireParticleAdjuster;
class IOpponentSync;
class MeshRenderer;
class PlayerVehicleLightController;
class PlayerVehiclePartEnabler;
class WheelController;
class WorldLabel;

class OpponentVehicleController final : public Component, public IOpponentVehicle {
public:
    /// Turns a new copy of a player's car into the puppet: takes over its parts, removes its drive model and its
    /// sounds, and moves it to the opponent's layer.
    static OpponentVehicleController& Convert(Object& car);

    Ref<Object> LateralRotationPoint;
    Ref<Object> LongitudalRotationPoint;
    Ref<Object> SteeringRotationPoint;
    Ref<Object> ExplostionTransform;
    Ref<BoxCollider> MainCollider;
    Ref<AudioSource> HornaSound;
    float HornaSoundVolume = 1;
    std::vector<Ref<WorldLabel>> Plates;
    std::vector<Ref<MeshRenderer>> BodyRenderers;
    std::vector<Ref<MeshRenderer>> RimRenderers;

    // For the race manager.
    /// At the end of each countdown: hands the car's position over to the synchronisation.
    void StartSync();
    void PauseRace() { mPausedState = true; }
    void StartRace() { mPausedState = false; }
    void SetMultiplayerExterriorEnabled(bool enabled);
    void SetPlate(const std::string& text);
    void SetBodyColor(Color color);
    void SetRimColor(Color color);
    /// Whether the player's car can run into it: not where nothing believable has come of it for too long.
    void SetSolid(bool solid);
    bool IsSolid() const { return mSolid; }
    /// 100 while the opponent has any nitro, else 0.
    float GetNitroLevel() const;

    // For each state that is received.
    void SetExplosion(bool enabled);
    void SetSelector(bool enabled);
    void UseNitro(bool use);
    void SetExhaust(bool enabled);
    void SetBrakeLights(bool enabled);
    void SetSpeedMs(float speed) { mCurrentSpeedMs = speed; }
    void SetLateralSpeedMs(float speed) { mCurrentLateralSpeedMs = speed; }

    void SetLamp(bool on) override;
    float GetSpeedMs() const override { return mCurrentSpeedMs; }
    float GetLateralSpeedMs() const { return mCurrentLateralSpeedMs; }
    int GetDistanceMeters() const { return int(mDistanceMeters); }
    Object& GetTransform() const { return Owner(); }
    /// The body's yaw, 0 to 360.
    float GetRotationAngle() const;
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void RollToStart(float dt);

    Ref<WheelController> mWheels;
    Ref<PlayerVehicleLightController> mLights;
    Ref<PlayerVehiclePartEnabler> mParts;
    Ref<ExhaustFireParticleAdjuster> mExhaust;
    Ref<IOpponentSync> mSync;
    Vec3 mSize{0};
    float mCurrentSpeedMs = 0;
    float mCurrentLateralSpeedMs = 0;
    float mSyncPositionOffset = 0; ///< How far the reported position is ahead of the car while it rolls to the start.
    float mStartRaceDistanceMeters = 0;
    float mDistanceMeters = 0;
    float mExplosionStartOffset = 0;
    float mSoundEffectVolume = 0;
    bool mRaceStarted = false;
    bool mPausedState = false;
    bool mSolid = true;
};

} // namespace vx
