// Voices the showcase engine, through the sound layers on its object and below it.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace vx::QIVVehicleController {

class IVehicleStates;
class SoundLayer;

/// From (0, 0) to (1, 1), level at both ends.
inline Curve EaseInOut() { return Curve({{0, 0}, {1, 1}}); }

class EngineSound final : public Component {
public:
    /// When an rpm layer is heard: always, under load, or off it.
    enum class EngineSoundType { None, OnThrottle, OfThrottle };

    Curve ThorttleCurve = EaseInOut();
    /// Its owner fades this.
    float EngineVolume = 0;
    /// A blow-off has been heard since the throttle was lifted.
    bool TurboDumped = false;

    /// Starts or stops the loops. A pop that is playing runs to its end.
    void SetSoundEnabled(bool enabled);
    float GetSoundLevel() const;
    float CalculateSoundTypeVolume(EngineSoundType type) const;
    /// The turbo's change of charge in a second, over the last few frames.
    float GetTurboChargeRamp() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void OnShiftGearEvent(int gear);

    Ref<IVehicleStates> mVehicleStates;
    std::vector<Ref<SoundLayer>> mLayers;
    std::array<float, 13> mTurboRates{};
    size_t mTurboRateCount = 0;
    float mTurboCharge = 0;
    int mCurrentGear = 0;
    bool mSoundEnabled = false;
};

} // namespace vx::QIVVehicleController
