/*
 * Chooses and changes the gears of a simulated engine. MostPowerfulGear weighs horsepower between
 * gears, while HandleAutomaticGear compares revs with a shift point; with an automatic gearbox
 * both act through SetGear. SetGear records the gear, the clutch and change flags and the time of
 * the change, then tells listeners. In manual mode the recommended gear is still computed, because
 * NeedShiftUp and NeedShiftDown read it.
 */
#include "vehicle/engine/EngineSimulator.h"

#include "foundation/scheduling/DelayedInvoke.h"
#include "vehicle/CarAudio.h"

namespace vx {

namespace {

constexpr float AutomaticShiftGuardSeconds = 0.6f;
constexpr float BlipSeconds = 0.25f;
constexpr float ShortestLiftSeconds = 0.1f;
constexpr float ThrottleTouched = 0.01f;
/// How far below the limit a downshift must land. A driver needs more room than the automatic gearbox.
constexpr float AutomaticDownshiftMarginRpm = 400;
constexpr float ManualDownshiftMarginRpm = 800;
constexpr float WorthwhileHorsepower = 0.5f;

} // namespace

float EngineSimulator::GetFinalRatio() const {
    // A shortness of 5 leaves the ratio unchanged and each step below adds 6%: 0 gives 1.3 times
    // FinalGearRatio.
    return FinalGearRatio * (1 + float(5 - FinalGearRatioShortness) * 0.06f);
}

void EngineSimulator::SetGear(int gear, bool silent) {
    // Every accepted change restarts this wait, even a silent one.
    const bool isTooSoon = mAutomaticTransmission && mAutoGearChangeTime > 0 &&
                           mSimulationTime - mAutoGearChangeTime <= AutomaticShiftGuardSeconds;
    if (gear == mCurrentGear || isTooSoon) {
        return;
    }
    if (gear >= Gears::First) {
        // Must run before mCurrentGear is overwritten, since the direction comes from comparing
        // the two gears.
        HillAndToe(gear < mCurrentGear);
    }
    mCurrentGear = gear;
    mClutchEffect = true;
    mGearChange = true;
    mAutoGearChangeTime = mSimulationTime;
    if (silent || mSimulateOnly) {
        return;
    }
    OnShiftGearEvent.Fire(gear);
    CarAudio::Play(GearChangeSound.Get(), GearChangeSoundVolume * mSoundEffectVolume * CarAudio::RaceLevel());
}

void EngineSimulator::HillAndToe(bool shiftDown) {
    // Both flags are written, so a new shift ends the opposite override at once instead of waiting
    // for its timer.
    mForceMotorInputToZero = !shiftDown;
    mForceMotorInputToOne = shiftDown;
    if (shiftDown) {
        DelayedInvoke(this, BlipSeconds, [this] { mForceMotorInputToOne = false; });
    } else {
        DelayedInvoke(this, std::max(GearChangeTime, ShortestLiftSeconds), [this] { mForceMotorInputToZero = false; });
    }
}

int EngineSimulator::MostPowerfulGear() const {
    const int higher = std::min(mCurrentGear + 1, TopGear());
    float bestPower = PowerAt(mCurrentEngineRPM);
    if (IsEngineCutOff() || (higher > mCurrentGear && PowerAt(RpmInGear(higher)) >= bestPower)) {
        return higher;
    }
    // With a MaxEngineRPM of 7000, a lower gear must land below 6600 rpm in automatic, 6200 in
    // manual.
    const float ceiling =
        MaxEngineRPM - (mAutomaticTransmission ? AutomaticDownshiftMarginRpm : ManualDownshiftMarginRpm);
    int best = mCurrentGear;
    for (int gear = mCurrentGear - 1; gear >= Gears::First; --gear) {
        const float rpm = RpmInGear(gear);
        // An upshift needs only equal power, but a downshift must gain more than 0.5 hp, so
        // near-equal gears do not alternate.
        if (rpm < ceiling && PowerAt(rpm) > bestPower + WorthwhileHorsepower) {
            bestPower = PowerAt(rpm);
            best = gear;
        }
    }
    return best;
}

void EngineSimulator::HandleAutomaticGearMaxPowerMode() {
    mReccomendedMAxPowerGear = MostPowerfulGear();
    if (mAutomaticTransmission) {
        SetGear(mReccomendedMAxPowerGear);
    }
}

bool EngineSimulator::NeedShiftUp() const {
    return mCurrentGear < TopGear() && mCurrentGear < mReccomendedMAxPowerGear && mInputThrottle > ThrottleTouched;
}

bool EngineSimulator::NeedShiftDown() const {
    return mCurrentGear > Gears::First && mReccomendedMAxPowerGear < mCurrentGear && mInputThrottle > ThrottleTouched;
}

void EngineSimulator::HandleAutomaticGear() {
    const float shaftRpm = mGearboxRpm * GetFinalRatio();
    if (!mAutomaticTransmission || mCurrentGear < Gears::First || shaftRpm <= 10 || TopGear() < Gears::First) {
        return;
    }
    const float shiftRpm = (MaxEngineRPM - 100) / (mAutomaticGearMode == EAutomaticGearMode::eD ? 2.3f : 1);
    // Looks for the highest gear whose next lower neighbour would pass shiftRpm. With shiftRpm
    // 7000 and shaftRpm 2000 the ratio must exceed 3.5, so a first gear of 3.6 and a second of 2.2
    // select second.
    for (int below = TopGear() - 1; below >= Gears::Neutral; --below) {
        const float ratio = below == Gears::Neutral ? 100 : GearRatio[size_t(below)];
        const int target = below + 1;
        // A downshift must also land 100 rpm under the shift point, or it would sit at the edge of
        // shifting up again.
        if (ratio > shiftRpm / shaftRpm && (mCurrentGear <= target || RpmInGear(target) < shiftRpm - 100)) {
            SetGear(target);
            return;
        }
    }
}

} // namespace vx
