// All the lamps of a traffic car: the switches that the car works, and the flares and beams that show them.
#pragma once

#include "engine/scene/Component.h"
#include "world/environment/ILensFlareAdjust.h"

#include <vector>

namespace vx {

class AIVehicle;
class Flare;

class AIVehicleBackLights final : public Component, public ILensFlareAdjust {
public:
    /// Flares that light together.
    class Group {
    public:
        /// Its brightness now is its authored one. A far car shows only the first two of a group.
        void Add(Flare& flare);
        /// Lights the flares at factor times their authored brightness; 0 puts them out.
        void Show(float factor, bool farMode = false);
        /// As last shown.
        float Factor() const { return mFactor; }

    private:
        struct Lamp {
            Ref<Flare> Glare;
            float InitialBrightness;
        };

        std::vector<Lamp> mLamps;
        float mFactor = -1;
    };

    Ref<AIVehicle> Vehicle;
    Group BackLights;
    Group LeftSignals;
    Group RightSignals;
    Group HeadLamps;
    /// The light on the road; either may be missing.
    Ref<Object> HeadLightPlaneShort;
    Ref<Object> HeadLightPlaneLong;
    float BrakeLightMultiplier = 2;
    float LongHeadLampMultiplier = 2;

    /// Switching one signal on switches the other off.
    void SetLeftSignal(bool on);
    void SetRightSignal(bool on);
    /// The hazard lights.
    void SetFlashor(bool on);
    void SetBrakeLights(bool on) { mBrakeLightState = on; }
    void SetLongLamps(bool on);
    /// The tail lamps and the short beam.
    void OpenLamps(bool open);
    bool LampState() const { return mLampsOpen; }

    void AdjustBrightness() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetAdjustmentEnabled(false); }

private:
    void Init();
    void UpdateBlinker();
    Routine Blink();
    void SetLightPlanes();
    /// How bright a flare looks from the camera's distance.
    float CheckDistance() const;

    Ref<Object> mCamera;
    bool mLeftSignalSwitch = false;
    bool mRightSignalSwitch = false;
    bool mFlashorSwitch = false;
    bool mBrakeLightState = false;
    bool mLampsOpen = false;
    bool mLongHeadLightState = false;
    bool mBlinkerState = false;
    bool mLeftSignalLampState = false; ///< Lit in this phase of the blinking.
    bool mRightSignalLampState = false;
};

} // namespace vx
