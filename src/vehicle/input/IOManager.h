// Turns tilt, on-screen controls and keys into the car's commands, and sends the car's readings to the HUD's channels.
#pragma once

#include "foundation/Singletons.h"
#include "vehicle/input/InputLatches.h"

namespace vx {

class IGameManagerInterface;
class IVehicleControlInterface;

class IOManager final : public QIVSingleManager<IOManager> {
public:
    /// Before the car, which so acts on this frame's commands.
    static constexpr int Order = -10;

    // For the tutorial. They fire whether or not the input is enabled.
    Event<> OnThrottlePressedEvent, OnBrakePressedEvent, OnLeftRightPressedEvent;
    Event<> OnCameraButtonPressedEvent, OnNitroButtonPressedEvent, OnSelectorButtonPressedEvent;

    // For the race manager.
    /// Controller modes come in pairs: 0 and 1 tilt, 2 and 3 buttons, 4 and 5 a stick or wheel.
    void Init(IGameManagerInterface& game, IVehicleControlInterface& vehicle, float sensitivity, int controllerMode);
    void UnInit() { mInitiated = false; }
    /// Disabling also forgets every button that is held.
    void SetInputsEnabled(bool enabled);
    /// The player's setting, 0 to 1.
    void SetSensitivity(float sensitivity);
    void UpdateCalibrationAndSensitivity(float calibration, float sensitivity);
    void SetControlMode(int controllerMode) { mControlMode = controllerMode; }
    void ResetTransientInputsForOrientationChange(bool portrait);

    // For the on-screen controls.
    void OnThrottlePressed() { Press(mHeld.Throttle, OnThrottlePressedEvent); }
    void OnThrottleReleased() { mHeld.Throttle = false; }
    void OnBrakePressed() { Press(mHeld.Brake, OnBrakePressedEvent); }
    void OnBrakeReleased() { mHeld.Brake = false; }
    void OnHandBrakePressed() { mHeld.HandBrake = true; }
    void OnHandBrakeReleased() { mHeld.HandBrake = false; }
    void OnTurnLeftPressed() { mHeld.Left = true; }
    void OnTurnLeftReleased() { mHeld.Left = false; }
    void OnTurnRightPressed() { mHeld.Right = true; }
    void OnTurnRightReleased() { mHeld.Right = false; }
    void OnShiftUpButtonPressed() { mHeld.ShiftUp = true; }
    void OnShiftUpButtonReleased() { mHeld.ShiftUp = false; }
    void OnShiftDownButtonPressed() { mHeld.ShiftDown = true; }
    void OnShiftDownButtonReleased() { mHeld.ShiftDown = false; }
    void OnSelectorButtonPressed() { Press(mHeld.Selector, OnSelectorButtonPressedEvent); }
    void OnSelectorButtonReleased() { mHeld.Selector = false; }
    void OnNitroButtonPressed() { Press(mHeld.Nitro, OnNitroButtonPressedEvent); }
    void OnNitroButtonReleased() { mHeld.Nitro = false; }
    /// Lets go of all but the hand brake and the gear buttons.
    void ResetButtonPressed();
    void ChangeNextCamera();
    /// From a stick or wheel, -1 to 1.
    void SetSteer(float input) { mAnalog.Steer = input; }
    /// Positive is throttle, negative brake.
    void SetAnalogThorttleBrake(float input);

    // The same buttons, without the events.
    bool ThrottleButtonPressed() const { return mHeld.Throttle; }
    void SetThrottleButtonPressed(bool pressed) { mHeld.Throttle = pressed; }
    bool BrakeButtonPressed() const { return mHeld.Brake; }
    void SetBrakeButtonPressed(bool pressed) { mHeld.Brake = pressed; }
    bool TurnLeftButtonPressed() const { return mHeld.Left; }
    void SetTurnLeftButtonPressed(bool pressed) { mHeld.Left = pressed; }
    bool TurnRightButtonPressed() const { return mHeld.Right; }
    void SetTurnRightButtonPressed(bool pressed) { mHeld.Right = pressed; }
    bool SelectorButtonPressed() const { return mHeld.Selector; }
    void SetSelectorButtonPressed(bool pressed) { mHeld.Selector = pressed; }
    bool NitroButtonPressed() const { return mHeld.Nitro; }
    void SetNitroButtonPressed(bool pressed) { mHeld.Nitro = pressed; }
    /// From its button and its key, smoothed: 0 to 1.
    float HandBrakeInput() const { return mSmoothed.HandBrake; }

    // Helpers for tilt.
    /// No control of this game uses the pitch.
    static float GetPitch() { return 0; }
    /// How far the device leans back, -1 to 1.
    static float GetPitchFromAccelorometer(Vec3 acceleration, float sensitivity, float offset);
    static Vec3 LowPassFilter(Vec3 last, Vec3 current, float factor) { return glm::mix(last, current, factor); }

    void OnUpdate() override;
    void OnDisable() override { UnInit(); }

private:
    struct Buttons {
        bool Throttle = false, Brake = false, HandBrake = false, Left = false, Right = false;
        bool ShiftUp = false, ShiftDown = false, Selector = false, Nitro = false;
        int ShiftUpPresses = 0, ShiftDownPresses = 0; ///< Of the keys, in this frame.
    };
    struct Axes {
        float Throttle = 0, Brake = 0, HandBrake = 0, Steer = 0;
    };

    static void Press(bool& button, const Event<>& event);
    void ClearLatches();
    void ClearInputs();
    /// The keys and the on-screen buttons together.
    Buttons ReadButtons();
    void SteerOnPhone();
    void SteerWithButtons(const Buttons& buttons);
    void MovePedals(const Buttons& buttons);
    void AnnounceKeys();
    void SendCommands(const Axes& axes, const Buttons& buttons) const;
    void PushChannels() const;

    Ref<IVehicleControlInterface> mVehicleControlInterface;
    Ref<IGameManagerInterface> mGameManagerInterface;
    bool mInitiated = false;
    bool mInputsEnabled = false;
    int mControlMode = 1;
    float mSensitivity = 0.5f; ///< 0.1 to 0.9.
    float mInputCalibration = 0;
    bool mMilageUnits = false;
    bool mPortraitOneHandControls = false;

    Buttons mHeld;
    Axes mAnalog;
    Axes mSmoothed;
    NitroLatch mNitroLatch;
    HornLatch mHornLatch;
};

} // namespace vx
