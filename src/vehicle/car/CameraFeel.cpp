/*
 * Turns the car's motion into eased offsets for three cameras, a shake and a sway of the
 * dashboard. Update stores the motion first, because the helpers read it from mMotion, and then
 * lets one of Brake, Slide, Boost, Cruise and Idle set the targets. Jolt pushes the same Shake
 * that Update fades out when no nitro burns.
 */
#include "vehicle/car/CameraFeel.h"

#include "engine/core/Random.h"
#include "vehicle/CameraViews.h"
#include "vehicle/Units.h"

namespace vx {

namespace {

constexpr float PedalTouched = 0.01f;
constexpr float PortraitExtraDegrees = 30;

float RandomSign() { return Random::Range(0, 100) <= 50 ? -1.0f : 1.0f; }

} // namespace

void CameraFeel::Update(const Motion& motion) {
    mMotion = motion;
    UpdateDashboard();

    const bool isBraking = motion.Brake > PedalTouched;
    // Just above the race's speed floor, at about 11.2 m/s, braking stops counting, so a brake
    // held at the floor falls through to the branches for cruising or idling.
    if ((isBraking || motion.Bump) && motion.Speed >= MinSpeedMs + 0.1f) {
        if (motion.CameraMode == CameraViews::Outside) {
            Blend(mData.Back.CameraTilt, 5.0f, 3);
        }
        Blend(mData.Inside.CameraFOV, FieldOfView(61), 2);
        Blend(mData.Back.CameraFOV, FieldOfView(61), 2);
        // The brake wins over a bump. Without braking, this branch is reached only with a bump
        // present, so it can be dereferenced.
        isBraking ? Brake() : Slide(*motion.Bump);
    } else if (motion.InForwardGear) {
        motion.BurnsNitro ? Boost() : Cruise();
    } else {
        Idle();
    }

    // The clamp caps the part from acceleration at 0.819. An acceleration of 200 and a lateral
    // speed of 4 aim at 0.819 + 0.2 = 1.019.
    const float strafe = Math::Clamp(motion.LateralAcceleration, -100.0f, 100.0f) * 0.00819f;
    Blend(mData.Back.CameraStrafe, strafe + 0.05f * motion.LateralSpeed, 5);
    // While nitro burns the fade is left out, as it would work against the tremor from
    // ShakeWithNitro.
    if (!motion.BurnsNitro) {
        Blend(mData.Shake, Vec3{0}, 10);
    }
}

void CameraFeel::Jolt(float realSeconds) {
    Vec3 target{0};
    target.x = Random::Range(0.15f, 0.25f);
    target.x *= RandomSign();
    target.y = Random::Range(0.05f, 1.0f / 12);
    target.y *= RandomSign();
    // A frame of 0.01 s goes half of the way to the random target, so the strength of a jolt
    // builds up over a few frames.
    mData.Shake = Math::Lerp(mData.Shake, target, realSeconds * 50);
}

// Zero at the race's speed floor, and 20 at about 31.1 m/s.
float CameraFeel::ExtraSpeed() const { return mMotion.Speed - MinSpeedMs; }

float CameraFeel::FieldOfView(float landscape) const {
    // A landscape angle of 61 becomes 91 in portrait, before Rush is added.
    return Rush() + landscape + (mMotion.IsPortrait ? PortraitExtraDegrees : 0);
}

void CameraFeel::UpdateDashboard() {
    const float kmh = mMotion.Speed * KmhPerMs;
    // The same acceleration weighs more at speed: at 100 km/h it counts double. The result is
    // smoothed here and once more as part of the vector below, so this line must come first.
    Blend(mLongitudinal, (1 + 0.01f * kmh) * mMotion.Acceleration, 7);
    const float sideways = -(0.15f * mMotion.LateralAcceleration + 3 * mMotion.LateralSpeed);
    // The third component shrinks with speed, to 0.94 at 200 km/h, and stays at 0.9 from about 333
    // km/h.
    Blend(mSmoothAcceleration, {sideways, mLongitudinal, Math::Clamp(1 - 0.0003f * kmh, 0.9f, 1.0f)}, 12);

    const Vec3 noise{Random::Range(-10.0f, 10.0f), Random::Range(-10.0f, 10.0f), 0};
    // At 100 km/h the noise reaches 6 either way and the rate is 5, or 20 with nitro. The lower
    // bound of 1 keeps a standing car from dividing by zero.
    Blend(mTremor, noise * (kmh * 0.006f), (200 / std::max(kmh, 1.0f) + 3) * (mMotion.BurnsNitro ? 4.0f : 1.0f));
}

void CameraFeel::Brake() {
    const float brake = mMotion.Brake;
    Blend(mData.Back.CameraHeight, 0.1f * brake, 3);
    Blend(mData.Back.CameraFar, 0.0285f * Rush() + 0.7f * brake, 5);
    Blend(mData.Inside.CameraFar, 0.0065f * Rush() + 0.055f * brake, 10);
    // Full braking at an extra speed of 30 aims at 0.18 + 1.2 = 1.38, and the tilt below at 1.7
    // times that.
    const float lunge = 0.006f * ExtraSpeed() + 1.2f * brake;
    Blend(mData.ZIRovoz.CameraFar, lunge, 5);
    Blend(mData.ZIRovoz.CameraTilt, 1.7f * lunge, 10);
    // Taken from the Back height that was blended above, so it needs no easing of its own but must
    // come after it. A height of 0.1 gives -0.7.
    mData.ZIRovoz.CameraHeight = -7 * mData.Back.CameraHeight;
}

// The lighter counterpart of Brake: a bump of 1 moves the cameras about half as far as a full
// brake, but mostly at faster rates.
void CameraFeel::Slide(float bump) {
    Blend(mData.Back.CameraFar, 0.0285f * Rush() + 0.35f * bump, 12.5f);
    Blend(mData.Back.CameraHeight, 0.05f * bump, 7.5f);
    Blend(mData.Inside.CameraFar, 0.0065f * Rush() + 0.0275f * bump, 10);
    const float lunge = 0.006f * ExtraSpeed() + 0.6f * bump;
    Blend(mData.ZIRovoz.CameraFar, lunge, 15);
    Blend(mData.ZIRovoz.CameraTilt, 1.7f * lunge, 15);
    mData.ZIRovoz.CameraHeight = -6 * mData.Back.CameraHeight;
}

void CameraFeel::Boost() {
    ShakeWithNitro();
    const bool isOutside = mMotion.CameraMode == CameraViews::Outside;
    Blend(mData.Back.CameraFar, 0.03f * Rush() - 0.15f, 2);
    Blend(mData.Back.CameraFOV, FieldOfView(75), 2);
    // Only the outside view tips and sinks; in the other views these two return to zero.
    Blend(mData.Back.CameraTilt, isOutside ? -2.0f : 0.0f, 3);
    Blend(mData.Back.CameraHeight, isOutside ? -0.1f : 0.0f, 3);
    Blend(mData.Inside.CameraFOV, FieldOfView(67), 3);
    Blend(mData.Inside.CameraFar, 0.0065f * Rush() + 0.0005f, 3);
    Blend(mData.ZIRovoz.CameraFar, 0.003f * ExtraSpeed() - 1, 3);
    Blend(mData.ZIRovoz.CameraTilt, -0.5f, 3);
    mData.ZIRovoz.CameraHeight = -6 * mData.Back.CameraHeight;
}

void CameraFeel::Cruise() {
    const bool pulls = mMotion.Throttle > PedalTouched;
    // A throttle of 0.01 or less counts as released, so a slight touch leaves the tilt and
    // distance unaffected.
    const float throttle = pulls ? mMotion.Throttle : 0;
    Blend(mData.Back.CameraFar, 0.044f * Rush() - 0.6f * throttle, 2);
    Blend(mData.Back.CameraFOV, FieldOfView(60), 2);
    Blend(mData.Back.CameraTilt, pulls ? -1.5f : 0.0f, 3);
    Blend(mData.Back.CameraHeight, 0.0f, 3);
    Blend(mData.Inside.CameraFar, 0.0065f * Rush() - 0.02f * throttle, 3);
    Blend(mData.Inside.CameraFOV, FieldOfView(61), 3);
    Blend(mData.ZIRovoz.CameraFar, 0.003f * ExtraSpeed() - 0.4f * throttle, 3);
    Blend(mData.ZIRovoz.CameraTilt, pulls ? -0.5f : 0.0f, 3);
    mData.ZIRovoz.CameraHeight = -6 * mData.Back.CameraHeight;
}

void CameraFeel::Idle() {
    Blend(mData.Back.CameraFar, 0.0f, 3);
    Blend(mData.Back.CameraTilt, 0.0f, 3);
    Blend(mData.Back.CameraHeight, 0.0f, 3);
    Blend(mData.Back.CameraFOV, 61.0f, 2);
    // The high camera settles ahead of the chase camera.
    mData.ZIRovoz = {mData.Back.CameraFar, mData.Back.CameraTilt, -6 * mData.Back.CameraHeight};
    // The values were just copied from the chase camera, so these two steps are its lead in each
    // frame and do not add up over time.
    for (int i = 0; i < 2; ++i) {
        Blend(mData.ZIRovoz.CameraFar, 0.0f, 3);
        Blend(mData.ZIRovoz.CameraTilt, 0.0f, 3);
    }
}

void CameraFeel::ShakeWithNitro() {
    struct Tremor {
        int View;
        float Metres;
        float Rate;
    };
    static constexpr Tremor Tremors[] = {
        {CameraViews::Inside, 0.0025f, 20}, {CameraViews::Outside, 0.015f, 30}, {CameraViews::Top, 0.03f, 30}};
    // The view picks the strength: Inside trembles by a sixth of what Outside does. Hood has no
    // row, so nitro adds no tremor there.
    for (const auto& [view, metres, rate] : Tremors) {
        if (view == mMotion.CameraMode) {
            Blend(mData.Shake, Vec3{Random::Range(-metres, metres), Random::Range(-metres, metres), 0}, rate);
        }
    }
}

} // namespace vx
