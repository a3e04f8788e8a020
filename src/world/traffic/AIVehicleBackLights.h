// All the lamps of a traffic car: the switches that the car works, and the flares and beams that show them.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "world/environment/ILensFlareAdjust.h"

#include <vector>

namespace vx {

class AIVehicle;
class Flare;

class AIVehicleBackLights final : public Component, public ILensFlareAdjust {
public:
    /// Flares that light together, each with its brightness as authored.
    class Group {
    public:
        void Add(Flare& flare);
        /// Disabling also puts them out. A far car enables only the first two of a group.
        void SetEnabled(bool enabled, bool farMode);
        /// Each at factor times its authored brightness.
        void SetBrightness(float factor);
        /// As last lit: 0 while the group is disabled.
        float Factor() const { return mFactor; }

    private:
        struct Lamp {
            Ref<Flare> Glare;
            float InitialBrightness;
        };

        std::vector<Lamp> mLamps;
        float mFactor = 0;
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

    // The switches that the car works.
    /// Switching one signal on switches the other off.
    void SetLeftSignal(bool on);
    void SetRightSignal(bool on);
    /// The hazard lights.
    void SetFlashor(bool on);
    /// Starts or stops the blinking of whichever signals are switched on.
    void SetBlinkerState(bool on);
    /// One lit phase and, while the blinker runs, the dark one and the next; false puts the signals out at once.
    void Blink(bool on);
    void SetShortLamps(bool on);
    void SetLongLamps(bool on);
    void SetBackLights(bool on) { mBackLightState = on; }
    void SetBrakeLights(bool on) { mBrakeLightState = on; }
    void LeftSignalLamp(bool on) { mLeftSignalLampState = on; }
    void RightSignalLamp(bool on) { mRightSignalLampState = on; }
    /// The tail lamps and the short beam.
    void OpenLamps(bool open);
    bool LampState() const { return mBackLightState && mShortHeadLightState; }
    /// By day the tail lamps and the short beam start off.
    static bool NeedToOpenLamps();

    // The flares, each group applied only when its state changes or when forced.
    void SetBackLightFlares(bool enabled, bool farMode = false, bool ignoreToggle = false);
    void SetHeadLampFlares(bool enabled, bool farMode = false, bool ignoreToggle = false);
    void SetLeftSignalFlares(bool enabled, bool ignoreToggle = false);
    void SetRightSignalFlares(bool enabled, bool ignoreToggle = false);

    void AdjustBrightness() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SetAdjustmentEnabled(false); }

private:
    /// Everything off, and the tail lamps and short beam as the time of day wants them, for a new life.
    void Init();
    void SetLightPlanes();
    /// How bright a flare looks from the camera's distance.
    float CheckDistance() const;

    Ref<Object> mCamera;
    bool mLeftSignalSwitch = false;
    bool mRightSignalSwitch = false;
    bool mFlashorSwitch = false;
    bool mBrakeLightState = false;
    bool mBackLightState = false;
    bool mShortHeadLightState = false;
    bool mLongHeadLightState = false;
    bool mBlinkerState = false;
    bool mBlinkerOutput = false;       ///< The lit phase of the blinking.
    bool mLeftSignalLampState = false; ///< Lit in this phase of the blinking.
    bool mRightSignalLampState = false;
    DelayedInvoke mOffDelay;
    DelayedInvoke mOnDelay;
    /// Not near the player: only the first two flares of the tail and head lamps show.
    bool mFarMode = true;
    bool mPreviousBackLightFlareState = false;
    bool mPreviousHeadLampFlareState = false;
    bool mPreviousLeftSignalState = false;
    bool mPreviousRightSignalState = false;
};

} // namespace vx
