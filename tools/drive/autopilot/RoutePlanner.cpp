#include "drive/autopilot/RoutePlanner.h"

#include "vehicle/car/PlayerVehicleController.h"

#include <algorithm>

namespace vx::Drive {

namespace {

constexpr float Blocked = -1e9f;
constexpr int Presses[] = {0, -1, 1, -3, 3, -RoutePlanner::StepFrames, RoutePlanner::StepFrames};

// Metres.
constexpr float LeastGap = 0.1f;
constexpr float DoubtPerStep = 0.006f; ///< Traffic wanders in its lane.
constexpr float ComfortableGap = 0.28f;
constexpr float OvertakeGap = 0.66f;
constexpr float OncomingOvertakeGap = 0.9f;
constexpr float BumperGap = 1;
/// How far the yawed body and its probes reach out at full steering.
constexpr float SwingOut = 0.42f;

constexpr float SpareFramesPerStep = 0.4f;
constexpr float MostSpareFrames = 5;

// What a route is worth.
constexpr float OvertakeWorth = 10;
constexpr float OncomingStepWorth = 1.1f;
constexpr float TightnessCost = 60; ///< For each metre short of comfortable, in each step.
constexpr float PressCost = 0.04f;
constexpr float PatienceLostPerStep = 0.02f;

float AdvanceAfter(const Situation& car, Pedals pedals, int step, float advance) {
    if (step < pedals.Throttle) {
        return advance + car.Gain * RoutePlanner::StepFrames;
    }
    // The brakes take a step or two to bite.
    const int braking = step - pedals.Throttle;
    const float bite = braking < pedals.Brake ? std::min(0.3f + 0.25f * float(braking), 0.95f) : 0;
    return std::max(advance - bite * car.BrakeLoss * RoutePlanner::StepFrames, car.LeastAdvance);
}

} // namespace

Route RoutePlanner::Plan(const Situation& car, Pedals pedals) {
    const float slideFrames = (1 - car.SteerResponse) / car.SteerResponse;
    const float restX = car.X + car.Steer * car.Sidestep * slideFrames;
    const float reach = PlayerVehicleController::RoadEdge;
    const int origin = std::max(int((restX + reach) / car.Sidestep), 0);
    const int cells = origin + 1 + std::max(int((reach - restX) / car.Sidestep), 0);
    // Where a step leaves the car: what is left of its old slide, and what each press has yet to deliver.
    const float keep = 1 - car.SteerResponse;
    const float slideLeft = std::pow(keep, float(StepFrames));
    float owed[std::size(Presses)];
    for (size_t i = 0; i < std::size(Presses); ++i) {
        const auto held = float(std::abs(Presses[i]));
        const float steer = (1 - std::pow(keep, held)) * std::pow(keep, StepFrames - held);
        owed[i] = std::copysign(steer * car.Sidestep * slideFrames, float(Presses[i]));
    }

    mNodes.assign(size_t(cells), {Blocked, 0, 0});
    mNodes[size_t(origin)] = {0, car.X, 0};
    Route route;
    float z = 0;
    float advance = car.Advance;
    for (int step = 0; step < Steps; ++step) {
        const float nextAdvance = AdvanceAfter(car, pedals, step, advance);
        const float nextZ = z + (advance + nextAdvance) / 2 * StepFrames;
        FindBands(car, step, z, nextZ);
        mNextNodes.assign(mNodes.size(), {Blocked, 0, 0});
        for (int cell = 0; cell < cells; ++cell) {
            const Node& node = mNodes[size_t(cell)];
            const float slide = restX + float(cell - origin) * car.Sidestep - node.X;
            for (size_t i = 0; i < std::size(Presses) && node.Worth > Blocked; ++i) {
                const int next = cell + Presses[i];
                if (next < 0 || next >= cells) {
                    continue;
                }
                const float x = restX + float(next - origin) * car.Sidestep - slide * slideLeft - owed[i];
                const float worth = node.Worth + Judge(car, node.X, x, step) - PressCost * float(std::abs(Presses[i]));
                if (worth > std::max(mNextNodes[size_t(next)].Worth, Blocked / 2)) {
                    mNextNodes[size_t(next)] = {worth, x, step == 0 ? Presses[i] : node.FirstPress};
                }
            }
        }
        const Node& best = *std::ranges::max_element(mNextNodes, {}, &Node::Worth);
        if (best.Worth == Blocked) {
            break;
        }
        route = {best.FirstPress, step + 1};
        mNodes.swap(mNextNodes);
        z = nextZ;
        advance = nextAdvance;
    }
    return route;
}

void RoutePlanner::FindBands(const Situation& car, int step, float from, float to) {
    mBands.clear();
    const auto begin = float(step * StepFrames);
    const float end = begin + StepFrames;
    for (const Obstacle& other : car.Traffic) {
        // How far it is ahead of the car at each end of the step.
        const float before = other.Z + other.Advance * begin - from;
        const float after = other.Z + other.Advance * end - to;
        const float touching = car.HalfLength + other.HalfLength;
        // A way that is still far off must have time to spare, so that a surprise does not close it.
        const float spareFrames = std::min(float(step) * SpareFramesPerStep, MostSpareFrames);
        const float doubt = (0.1f * float(step) + std::abs(before - after) / StepFrames * spareFrames) * car.Caution;
        const float ahead = touching + BumperGap * car.Caution + doubt + car.Advance;
        if (std::min(before, after) > ahead || std::max(before, after) < -touching - 0.3f - doubt) {
            continue;
        }
        const float room = other.DriftTo - other.X;
        const float drifted = std::abs(other.Drift) * std::max(end - other.DriftFrom, 0.0f);
        const float drift = std::copysign(std::min(drifted, std::abs(room)), room);
        const float clearance = car.HalfWidth + other.HalfWidth;
        // An overtake counts as the car's nose reaches the far end of the other.
        const float farEnd = car.HalfLength - other.HalfLength + 1;
        const bool counts = before > farEnd && after <= farEnd;
        mBands.push_back({.Left = other.X - clearance + std::min(drift, 0.0f),
                          .Right = other.X + clearance + std::max(drift, 0.0f),
                          .Margin = (LeastGap + DoubtPerStep * float(step)) * car.Caution,
                          .CloseGap = counts ? (other.Advance < 0 ? OncomingOvertakeGap : OvertakeGap) : 0});
    }
}

float RoutePlanner::Judge(const Situation& car, float from, float to, int step) const {
    const float swing = SwingOut * (0.5f + car.Caution / 2) * (to - from) / (car.Sidestep * StepFrames);
    const float left = std::min(from, to + swing);
    const float right = std::max(from, to + swing);
    const float pastBarrier = std::max(-left, right) + car.HalfWidth + LeastGap - PlayerVehicleController::RoadEdge;
    float worth = car.OncomingSidePays && to < -0.1f ? OncomingStepWorth : 0;
    float cost = std::max(pastBarrier, 0.0f) * TightnessCost;
    for (const Band& band : mBands) {
        const float gap = std::max(band.Left - right, left - band.Right);
        // The first step's start cannot be helped, so there only a touch blocks.
        if (gap < (step < 2 ? 0 : band.Margin)) {
            return Blocked;
        }
        cost += std::max(ComfortableGap - gap, 0.0f) * TightnessCost;
        if (std::max(band.Left - left, right - band.Right) - std::abs(swing) < band.CloseGap) {
            worth += OvertakeWorth;
        }
    }
    return (worth - cost) * (1 - PatienceLostPerStep * float(step));
}

} // namespace vx::Drive
