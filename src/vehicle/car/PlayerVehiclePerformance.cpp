#include "vehicle/car/PlayerVehicleController.h"

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

namespace vx {

namespace {

constexpr float ShortestStep = 0.001f;
// The steps are fine only inside the timed bands of speeds, the wider of which, the miles', ends at 152. All in km/h.
constexpr float CoarseAbove = 153;
constexpr float FineBelow = 156;
constexpr float BrakingEnds = 45;

void TimeBands(float kmh, float step, float& metric, float& imperial) {
    metric += kmh > 50 && kmh < 150 ? step : 0;
    imperial += kmh > 48 && kmh < 152 ? step : 0;
}

} // namespace

VehiclePerformanceData PlayerVehicleController::PerformanceSimulation(float dT, float maxSeconds) {
    VehiclePerformanceData data;
    if (dT < ShortestStep) {
        return data;
    }
    // The race that follows must not be paid for this run's speed.
    const Counters counters = mCounters;
    SettleAtFloor(10 * dT, 1);

    SetPedals(1, 0);
    data.TopSpeed = mCurrentSpeed;
    float step = dT;
    for (float elapsed = 0; elapsed < maxSeconds;) {
        SimulateStep(step);
        TimeBands(mCurrentSpeed, step, data.AccTime, data.AccTimeMil);
        elapsed += step;
        data.TopSpeed = std::max(data.TopSpeed, mCurrentSpeed);
        step = mCurrentSpeed > CoarseAbove ? 20 * dT : step;
    }

    SetPedals(0, 1);
    step = mCurrentSpeed < FineBelow ? dT / 5 : 10 * dT;
    float elapsed = 0;
    do {
        const float before = mCurrentSpeed;
        SimulateStep(step);
        TimeBands(mCurrentSpeed, step, data.BrakingTime, data.BrakingTimeMil);
        elapsed += step;
        // The brakes slow the car evenly, so the next coarse step would take off as much as this one: the steps turn
        // fine before one of them could end inside a band, where it would count whole.
        step = mCurrentSpeed - (before - mCurrentSpeed) < FineBelow ? dT / 5 : step;
    } while (elapsed < maxSeconds && mCurrentSpeed > BrakingEnds);

    // Both units are timed on the same clock.
    for (float* seconds : {&data.AccTime, &data.BrakingTime, &data.AccTimeMil, &data.BrakingTimeMil}) {
        *seconds /= Config::Game::TimeScale;
    }
    mCounters = counters;
    return data;
}

VehiclePerformanceData PlayerVehicleController::CarrierPerformanceSimulation(float dT) {
    VehiclePerformanceData data;
    if (dT < ShortestStep) {
        return data;
    }
    const Counters counters = mCounters;
    SettleAtFloor(5 * dT, 5);
    mStartRaceDistanceMeters = Owner().Position().z;
    SetPedals(1, 0);
    float elapsed = 0;
    for (size_t mark = 0; mark < data.MarkSeconds.size();) {
        SimulateStep(dT, true);
        elapsed += dT;
        if (Owner().Position().z - mStartRaceDistanceMeters > float(VehiclePerformanceData::DistanceMarks[mark])) {
            data.MarkSeconds[mark++] = elapsed;
        }
    }
    mCounters = counters;
    return data;
}

void PlayerVehicleController::SettleAtFloor(float step, float seconds) {
    mWheels->SetRadius(mSetup->WheelRadius);
    AutomaticTransmission = true;
    mAwakeMode = false;
    mCurrentSpeedMs = MinSpeedMs;
    SetPedals(0, 1);
    for (float elapsed = 0; elapsed < seconds; elapsed += step) {
        SimulateStep(step);
    }
}

void PlayerVehicleController::SimulateStep(float step, bool moves) {
    mCurrentAcceleration = AccelerationSimulation(step / Config::Game::TimeScale, 0, 0, 0, true);
    MovementSimulation(step, mCurrentAcceleration, !moves);
}

void PlayerVehicleController::SetPedals(float throttle, float brake) {
    SetBrake(brake);
    SetThrottle(throttle);
}

} // namespace vx
