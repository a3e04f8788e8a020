#include "vehicle/car/PlayerVehicleController.h"

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

namespace vx {

namespace {

constexpr float ShortestStep = 0.001f;
// The steps are fine only inside the timed band of speeds. All in km/h.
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
    step = 10 * dT;
    float elapsed = 0;
    do {
        SimulateStep(step);
        TimeBands(mCurrentSpeed, step, data.BrakingTime, data.BrakingTimeMil);
        elapsed += step;
        step = mCurrentSpeed < FineBelow ? dT / 5 : step;
    } while (elapsed < maxSeconds && mCurrentSpeed > BrakingEnds);

    data.AccTime /= Config::Game::TimeScale;
    data.BrakingTime /= Config::Game::TimeScale;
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
