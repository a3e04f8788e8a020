// The flames at a car's exhausts: a spit on a gear change, and a jet while nitro burns.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class IOpponentVehicle;
class IVehicleControlInterface;
class ParticleEmitter;

class ExhaustFireParticleAdjuster final : public Component {
public:
    Ref<Object> GearShiftEffect;
    float GearShiftEffectLength = 0.2f; ///< Real seconds.
    std::vector<Ref<ParticleEmitter>> GearShiftEffectParticles;
    Ref<Object> NitrousEffect;
    std::vector<Ref<ParticleEmitter>> NitrousEffectParticles;

    /// From now on the flames follow the car's events.
    void Init(IVehicleControlInterface& vehicle);
    /// From now on they follow the two switches below.
    void InitOpponent(IOpponentVehicle& vehicle);
    void UseNitroOpponent(bool use) { ShowNitro(use); }
    void SetExhaustOpponent(bool enabled);

    void OnUpdate() override;

private:
    void Reset();
    void OnShiftGear(int gear);
    void OnNitro(bool active);
    void ShowNitro(bool show);
    bool IsOutOfSight() const;
    void MatchSpeed(const std::vector<Ref<ParticleEmitter>>& emitters) const;

    Ref<IVehicleControlInterface> mVehicle;
    Ref<IOpponentVehicle> mOpponent;
    bool mNitoEffectActive = false;
    int mCurrentGear = 0; ///< The last that was seen from outside.
};

} // namespace vx
