/*
 * Gathers the player's input each frame, smooths it and hands it to the car, then copies the car's
 * and the race's readings to the output channels. On-screen buttons live in mHeld and stick values
 * in mAnalog; OnUpdate joins mHeld with the keys, moves mSmoothed towards the result and sends the
 * sum of mAnalog and mSmoothed. Init must come first, since OnUpdate does nothing until then.
 * While input is disabled the car gets neutral commands and an extra brake, but the channels are
 * still fed.
 */
#include "vehicle/input/IOManager.h"

#include "contracts/IGameManagerInterface.h"
#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "foundation/QIVFPS.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "ui/output/OutputManager.h"
#include "vehicle/Units.h"

namespace vx {

namespace {

using Channel = OutputManager::EOutputChannel;
using Controller = Config::Game::Controllers::EControllerType;

/// The two keys of one control.
struct Keys {
    Key First;
    Key Second;

    bool AreHeld() const { return Input::IsHeld(First) || Input::IsHeld(Second); }
    bool WentDown() const { return Input::WentDown(First) || Input::WentDown(Second); }
    // Counts instead of testing, so that two quick presses within one frame give two gear changes.
    int Presses() const { return Input::Presses(First) + Input::Presses(Second); }
};

constexpr Keys ThrottleKeys{Key::eUp, Key::eW};
constexpr Keys BrakeKeys{Key::eDown, Key::eS};
constexpr Keys LeftKeys{Key::eLeft, Key::eA};
constexpr Keys RightKeys{Key::eRight, Key::eD};
constexpr Keys NitroKeys{Key::eF, Key::eN};
constexpr Keys SelectorKeys{Key::eE, Key::eH};
constexpr Keys ShiftUpKeys{Key::eT, Key::eO};
constexpr Keys ShiftDownKeys{Key::eG, Key::eL};
constexpr Key HandBrakeKey = Key::eQ;
constexpr Key CameraKey = Key::eC;

constexpr float TiltDeadZone = 0.005f;
constexpr float TiltGain = 11;
/// Below this sensitivity, keys steer less far instead of more slowly.
constexpr float SlowestKeySensitivity = 0.48f;
// Shares of the gap that close in a second.
constexpr float ThrottleRate = 12;
constexpr float BrakeRate = 6;

Controller ControllerOf(int mode) { return Controller(mode / 2); }

// Left wins when both are held.
float Direction(bool left, bool right) { return left ? -1.0f : float(right); }

/// The car shifts once for each press of a gear button that it is told of. A key pressed in this frame was let go
/// before the next press or the frame's end, however fast they came; a button on the screen may still be held.
void PressGearButton(IVehicleControlInterface& car, void (IVehicleControlInterface::*press)(bool), bool isHeld,
                     int keyPresses) {
    // Each press is sent as a release followed by a press, so the car sees a fresh one even if the
    // button was already down. Two key presses with the screen button up send false, true, false,
    // true, false.
    for (int each = 0; each < keyPresses; ++each) {
        (car.*press)(false);
        (car.*press)(true);
    }
    (car.*press)(isHeld);
}

// Only the channel is captured; the OutputManager is looked up each time the event fires.
template <class Value> auto ForwardTo(Channel channel) {
    return [channel](Value value) { OutputManager::Instance().SetData(channel, value); };
}

} // namespace

// Does not touch mInputsEnabled, which starts false: the car stays braked until
// SetInputsEnabled(true) is called.
void IOManager::Init(IGameManagerInterface& game, IVehicleControlInterface& vehicle, float sensitivity,
                     int controllerMode) {
    mGameManagerInterface = game;
    mVehicleControlInterface = vehicle;
    mControlMode = controllerMode;
    // These four channels change only on events; PushChannels refreshes the others in every
    // update.
    vehicle.OnReverseLineEvent.Subscribe(this, ForwardTo<bool>(Channel::SIXTEEN));
    game.OnScoreMultiplied.Subscribe(this, ForwardTo<int>(Channel::SEVENTEEN));
    vehicle.OnNitroAvailableEvent.Subscribe(this, ForwardTo<bool>(Channel::EIGHTEEN));
    vehicle.OnHighSpeedEvent.Subscribe(this, ForwardTo<bool>(Channel::NINETEEN));

    const PlayerData& player = PlayerData::Instance();
    UpdateCalibrationAndSensitivity(player.InputCalibration.Get(), sensitivity);
    mMilageUnits = player.Units.Get() != 0;
    mPortraitOneHandControls = Config::Game::IsPortrait() && Config::Game::PortraitOneHandControlsEnabled();
    ClearLatches();
    mInitiated = true;
}

void IOManager::SetInputsEnabled(bool enabled) {
    mInputsEnabled = enabled;
    if (!enabled) {
        ClearInputs();
    }
}

// The range stops short of 0 because the steering filters multiply by it, and a 0 would freeze
// them. A setting of 0.25 gives 0.3.
void IOManager::SetSensitivity(float sensitivity) { mSensitivity = Math::Lerp(0.1f, 0.9f, sensitivity); }

void IOManager::UpdateCalibrationAndSensitivity(float calibration, float sensitivity) {
    mInputCalibration = calibration;
    SetSensitivity(sensitivity);
}

void IOManager::ResetTransientInputsForOrientationChange(bool portrait) {
    mPortraitOneHandControls = portrait && Config::Game::PortraitOneHandControlsEnabled();
    // The stored setting replaces whatever mode Init or SetControlMode gave.
    mControlMode = PlayerData::Instance().ControllerMode.Get();
    ClearInputs();
    if (mVehicleControlInterface) {
        // Sent at once, so the car does not hold its old commands until the next update. The check
        // allows a call before Init.
        SendCommands({}, {});
    }
}

void IOManager::Press(bool& button, const Event<>& event) {
    // Set before the event fires, so listeners already find the button held.
    button = true;
    event.Fire();
}

void IOManager::ResetButtonPressed() {
    // Members not named here fall back to false.
    mHeld = {.HandBrake = mHeld.HandBrake, .ShiftUp = mHeld.ShiftUp, .ShiftDown = mHeld.ShiftDown};
}

void IOManager::ChangeNextCamera() {
    if (mGameManagerInterface) {
        mGameManagerInterface->ChangeCamera();
    }
    OnCameraButtonPressedEvent.Fire();
}

void IOManager::SetAnalogThorttleBrake(float input) {
    // One signed value feeds two pedals: -0.4 gives throttle 0 and brake 0.4.
    mAnalog.Throttle = std::max(input, 0.0f);
    mAnalog.Brake = std::max(-input, 0.0f);
}

float IOManager::GetPitchFromAccelorometer(Vec3 acceleration, float sensitivity, float offset) {
    // A shaken device can report more than 1 g, for which asin and acos would return NaN.
    const float y = Math::Clamp(acceleration.y, -1.0f, 1.0f);
    float degrees = 0;
    // The sign of z tells apart two poses with the same y. For y = -0.5, a negative z gives -30
    // degrees and a positive one 120 - 270 = -150.
    if (acceleration.z > 0) {
        degrees = std::acos(y) * RadiansToDegrees + (y > 0 ? 90.0f : -270.0f);
    } else if (acceleration.z < 0 || y <= 0) {
        degrees = std::asin(y) * RadiansToDegrees;
    }
    return Math::Clamp(degrees / 180 * sensitivity + offset, -1.0f, 1.0f);
}

void IOManager::ClearLatches() {
    mNitroLatch = {};
    mHornLatch = {};
}

void IOManager::ClearInputs() {
    ClearLatches();
    mHeld = {};
    mAnalog = mSmoothed = {};
}

void IOManager::OnUpdate() {
    if (!mInitiated) {
        return;
    }
    if (Config::Game::ExternalPause) {
        // Nothing latched before the pause carries on after it; no commands are sent while it
        // lasts.
        ClearLatches();
        return;
    }
    const Buttons buttons = ReadButtons();
    if (Device::IsPhone()) {
        SteerOnPhone();
    }
    // Runs after SteerOnPhone on the same mSmoothed.Steer. In tilt mode with no direction held, it
    // draws the steering back towards 0, by 10% a frame at sensitivity 0.5.
    SteerWithButtons(buttons);
    MovePedals(buttons);
    AnnounceKeys();
    if (mInputsEnabled) {
        // The car holds each sum to its range.
        SendCommands({.Throttle = mAnalog.Throttle + mSmoothed.Throttle,
                      .Brake = mAnalog.Brake + mSmoothed.Brake,
                      .HandBrake = mSmoothed.HandBrake,
                      .Steer = mAnalog.Steer + mSmoothed.Steer},
                     buttons);
    } else {
        mVehicleControlInterface->SetAutoShiftGearFromThrottleAndBrake(false);
        SendCommands({}, {});
    }
    PushChannels();
}

IOManager::Buttons IOManager::ReadButtons() {
    Buttons buttons = mHeld;
    if (mPortraitOneHandControls) {
        // The latches see the on-screen buttons alone, before the keys are added, so a key works
        // only while it is held.
        buttons.Nitro = mNitroLatch.Process(mHeld.Nitro, mVehicleControlInterface->GetNitroLevel());
        buttons.Selector = mHornLatch.Process(mHeld.Selector, Time::RealNow());
    }
    buttons.Throttle |= ThrottleKeys.AreHeld();
    buttons.Brake |= BrakeKeys.AreHeld();
    buttons.HandBrake |= Input::IsHeld(HandBrakeKey);
    buttons.Left |= LeftKeys.AreHeld();
    buttons.Right |= RightKeys.AreHeld();
    buttons.ShiftUpPresses = ShiftUpKeys.Presses();
    buttons.ShiftDownPresses = ShiftDownKeys.Presses();
    buttons.Selector |= SelectorKeys.AreHeld();
    buttons.Nitro |= NitroKeys.AreHeld();
    return buttons;
}

// Both steering filters close a fixed share of the gap in each frame, whatever its length.
void IOManager::SteerOnPhone() {
    if (ControllerOf(mControlMode) == Controller::eTilt) {
        const float x = Input::Acceleration().x + mInputCalibration;
        // Subtracting the dead zone and rescaling avoids a jump at its edge and still reaches 1 at
        // full tilt. A tilt of 0.1 becomes about 0.095; at sensitivity 0.5 the steering target is
        // then about 0.53.
        const float tilt = Math::Sign(x) * std::max(std::abs(x) - TiltDeadZone, 0.0f) / (1 - TiltDeadZone);
        const float share = Config::Game::NewControl() ? 0.3f : 0.6f;
        mSmoothed.Steer = Math::Lerp(mSmoothed.Steer, tilt * mSensitivity * TiltGain, share);
    } else if (ControllerOf(mControlMode) == Controller::eButtons) {
        // Reads mHeld, so keys act only through SteerWithButtons.
        mSmoothed.Steer = Math::Lerp(mSmoothed.Steer, Direction(mHeld.Left, mHeld.Right), mSensitivity * 0.175f);
    }
}

void IOManager::SteerWithButtons(const Buttons& buttons) {
    float reach = 1;
    float sensitivity = mSensitivity;
    if (!Device::IsPhone() && ControllerOf(mControlMode) != Controller::eWheel &&
        sensitivity <= SlowestKeySensitivity) {
        // A sensitivity of 0.3 steers to 0.8 of full lock, closing 0.48 * 0.2 = 9.6% of the gap
        // per frame.
        reach = 0.5f + sensitivity;
        sensitivity = SlowestKeySensitivity;
    }
    mSmoothed.Steer = Math::Lerp(mSmoothed.Steer, reach * Direction(buttons.Left, buttons.Right), sensitivity * 0.2f);
}

void IOManager::MovePedals(const Buttons& buttons) {
    const float dt = Time::Delta();
    // Nitro also presses the throttle. At 60 frames a second a fifth of the gap closes each frame,
    // on release as well as on press.
    mSmoothed.Throttle = Math::Lerp(mSmoothed.Throttle, float(buttons.Throttle || buttons.Nitro), ThrottleRate * dt);
    // The brakes come on smoothly, and let go at once.
    mSmoothed.Brake = buttons.Brake ? Math::Lerp(mSmoothed.Brake, 1.0f, BrakeRate * dt) : 0;
    mSmoothed.HandBrake = buttons.HandBrake ? Math::Lerp(mSmoothed.HandBrake, 1.0f, BrakeRate * dt) : 0;
}

void IOManager::AnnounceKeys() {
    // Each press moves on one camera, whereas the notices below fire at most once a frame.
    for (int press = 0; press < Input::Presses(CameraKey); ++press) {
        ChangeNextCamera();
    }
    const std::pair<bool, const Event<>*> notices[] = {
        {SelectorKeys.WentDown(), &OnSelectorButtonPressedEvent},
        {ThrottleKeys.WentDown(), &OnThrottlePressedEvent},
        {BrakeKeys.WentDown(), &OnBrakePressedEvent},
        {LeftKeys.WentDown() || RightKeys.WentDown(), &OnLeftRightPressedEvent},
        {NitroKeys.WentDown(), &OnNitroButtonPressedEvent}};
    for (const auto& [happened, event] : notices) {
        if (happened) {
            event->Fire();
        }
    }
}

// Serves live and neutral commands alike: default arguments zero the axes and release all buttons,
// gear buttons included.
void IOManager::SendCommands(const Axes& axes, const Buttons& buttons) const {
    IVehicleControlInterface& car = *mVehicleControlInterface;
    car.SetThrottle(axes.Throttle);
    car.SetBrake(axes.Brake);
    car.SetExtraBrake(mInputsEnabled ? 0 : 0.8f);
    car.SetHandBrake(axes.HandBrake);
    car.SetSteer(axes.Steer);
    PressGearButton(car, &IVehicleControlInterface::SetIncrementGear, buttons.ShiftUp, buttons.ShiftUpPresses);
    PressGearButton(car, &IVehicleControlInterface::SetDecrementGear, buttons.ShiftDown, buttons.ShiftDownPresses);
    car.SetSelector(buttons.Selector);
    car.UseNitro(buttons.Nitro);
}

void IOManager::PushChannels() const {
    const IVehicleControlInterface& car = *mVehicleControlInterface;
    OutputManager& output = OutputManager::Instance();
    // Divides metric readings: in miles, 3218 metres become 3.218 and then about 2.
    const float unit = mMilageUnits ? KilometresPerMile : 1;
    output.SetData(Channel::ZERO, car.GetRPM());
    output.SetData(Channel::ONE, car.GetSpeed() / unit);
    output.SetData(Channel::TWO, car.GetGearStr());
    output.SetData(Channel::THREE, QIVFPS::Instance().GetFPS());
    output.SetData(Channel::FOUR, mGameManagerInterface->RemainingRaceTime());
    output.SetData(Channel::FIVE, mGameManagerInterface->Score());
    output.SetData(Channel::SIX, float(car.GetDistanceMeters()) / 1000 / unit);
    output.SetData(Channel::SEVEN, car.GetInstantReverseLineSeconds());
    output.SetData(Channel::EIGHT, car.GetNitroLevel());
    output.SetData(Channel::NINE, car.GetInstantHighSpeedSeconds());
}

} // namespace vx
