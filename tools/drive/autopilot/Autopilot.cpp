/*
 * Drives the player's car by sending key events. Drive is called before each frame, but only now
 * and then does it look: Look describes the car and the traffic in metres a frame, Decide has the
 * planner try pedal choices on that, and the decision is then played out until the next look. Keys
 * go through Hold, which remembers what is down and sends changes only, so a key sent past it
 * would put that memory out of step.
 */
#include "drive/autopilot/Autopilot.h"

#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/Game.h"
#include "multiplayer/NetworkUtils.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vx::Drive {

namespace {

constexpr float RealFrame = 1.0f / Config::Game::TargetFrameRate;
// A speed along the road times this is the metres covered in one frame, as the planner counts
// them. The player's and the opponent's sideways movement go by RealFrame instead.
constexpr float GameFrame = RealFrame * Config::Game::TimeScale;
constexpr float SightMetres = 520;
constexpr float LaneChangeMs = 1;
/// The horn makes cars swerve with little warning, so it is only for when the car is already held up.
constexpr float HornBelowKmh = 130;
constexpr int All = RoutePlanner::Steps;

/// From the boldest to the most careful; the first that leaves a way through is taken.
constexpr Pedals Choices[] = {{All, 0}, {4, 0}, {2, 6}, {2, 14}, {2, All}, {0, 6}, {0, 14}, {0, All}};

/// Of the car's power, with a little taken off for what the engine's own inertia and the gear changes cost.
float AccelerationMs(const PlayerVehicleController& car) {
    constexpr float WattsAtTheWheels = 745.7f * 0.8f;
    const auto& setup = *car.Owner().Get<PlayerVehicleSetup>();
    // Thrust is power over speed and would grow without end towards a standstill, so below 25 m/s
    // the car is reckoned as if at 25.
    const float speed = std::max(car.GetSpeedMs(), 25.0f);
    const float thrust = setup.Power() * WattsAtTheWheels * (car.UsingNitro() ? 2.25f : 1) / speed;
    const float drag = setup.FrictionDampingCoefficient() * speed * (speed + 18);
    // Look multiplies this by GameFrame squared; the division by TimeScale turns one of those two
    // factors back into RealFrame. Drag above thrust counts as no gain, not as a loss.
    return std::max(thrust - drag, 0.0f) / setup.Mass / Config::Game::TimeScale;
}

Obstacle See(const AIVehicle& other, float ownZ) {
    const Vec3 place = other.ColliderTransform->Position();
    // A car that signals is expected in the signalled lane, and to set off once its signal runs
    // out: at a GameFrame of 0.02, 0.5 s left is 25 frames. LaneChangeMs is the same for either
    // side, so the direction shows only in DriftTo. Any other car is taken to wander on for a
    // second: at x 2 with 0.5 m/s, to 2.5.
    const bool changesLane = other.SignalledLine() != other.LineIndex();
    const float wander = other.CurrentVelocity().x;
    return {.X = place.x,
            .Z = place.z - ownZ,
            .HalfWidth = other.Width() / 2,
            .HalfLength = other.Length() / 2,
            .Advance = other.CurrentSpeed() * (other.IsInverse() ? -GameFrame : GameFrame),
            .Drift = (changesLane ? LaneChangeMs : wander) * GameFrame,
            .DriftTo = changesLane ? Config::Game::Lines[size_t(other.SignalledLine())] : place.x + wander,
            .DriftFrom = changesLane ? other.SignalSecondsLeft() / GameFrame : 0};
}

Obstacle See(const OpponentVehicleController& opponent, const Situation& car, float ownZ) {
    const Vec3 place = opponent.Owner().Position();
    // The player's own half length stands in for the opponent's, with a metre to spare, and 0.3 m
    // is added at each side. The drift is followed for 0.3 s only: from x 1 at 2 m/s, to 1.6.
    return {.X = place.x,
            .Z = place.z - ownZ,
            .HalfWidth = opponent.Width() / 2 + 0.3f,
            .HalfLength = car.HalfLength + 1,
            .Advance = opponent.GetSpeedMs() * GameFrame,
            .Drift = opponent.GetLateralSpeedMs() * RealFrame,
            .DriftTo = place.x + opponent.GetLateralSpeedMs() * 0.3f};
}

} // namespace

const VehicleManager* Autopilot::TrafficOf(const PlayerVehicleController& car) {
    // A search that finds nothing is kept as well, and Look then goes without the traffic's cars.
    if (mTrafficOf != &car) {
        mTrafficOf = &car;
        mTraffic = Scenes::FindComponent<VehicleManager>();
    }
    return mTraffic.Get();
}

Situation Autopilot::Look(const PlayerVehicleController& car, const VehicleManager* traffic) const {
    const GameScenario& scenario = GameScenario::Instance();
    const float sensitivity = Math::Lerp(0.1f, 0.9f, PlayerData::Instance().ControllerSensitivity.Get());
    Situation now{.X = car.Owner().Position().x,
                  .Steer = car.GetSteer(),
                  .SteerResponse = sensitivity * 0.2f,
                  .Sidestep = car.GetHandlingConstant() * RealFrame,
                  .HalfWidth = car.GetSize().x / 2,
                  .HalfLength = car.GetSize().z / 2,
                  .Advance = car.GetSpeedMs() * GameFrame,
                  .LeastAdvance = MinSpeedMs * GameFrame,
                  .Gain = AccelerationMs(car) * GameFrame * GameFrame,
                  .BrakeLoss = car.VehicleSetup().Brake() / 12 * GameFrame * GameFrame,
                  .OncomingSidePays = scenario.WayType() == GameScenario::EWayType::eTWO_WAY &&
                                      scenario.ModeType() != GameScenario::EModeType::eFREE &&
                                      scenario.ModeType() != GameScenario::EModeType::eMULTIPLAYER,
                  .Traffic = {}};
    const float z = car.Owner().Position().z;
    if (traffic) {
        for (const Ref<AIVehicle>& other : traffic->VehiclesOnRoad()) {
            now.Traffic.push_back(See(*other, z));
        }
    }
    // A car held where it was last believed, as one whose game parked past its line while its last states were lost,
    // is no obstacle, and is driven through as a player would; any other is kept clear of.
    if (const auto* opponent = dynamic_cast<OpponentVehicleController*>(VehicleManager::OpponontVehicleController());
        opponent && !NetworkUtils::IsOpponentCarHeld()) {
        now.Traffic.push_back(See(*opponent, now, z));
    }
    // Those behind have to look out for themselves.
    std::erase_if(now.Traffic, [&now](const Obstacle& other) {
        // A car counts until its front is more than a metre behind the player's rear: with half
        // lengths of 2 and 2.5, until its centre is 5.5 m back. One still alongside therefore
        // keeps blocking a move sideways.
        return other.Z > SightMetres || other.Z < -now.HalfLength - other.HalfLength - 1;
    });
    return now;
}

Autopilot::Decision Autopilot::Decide(const PlayerVehicleController& car) {
    Situation now = Look(car, TrafficOf(car));
    Route route;
    Pedals pedals{0, All};
    // When no way is safe, one that is merely possible will do.
    for (const float caution : {1.0f, 0.4f, 0.0f}) {
        now.Caution = caution;
        // A route clear to the end stops this loop and keeps the rounds with less caution from
        // planning at all. Otherwise the longest clear route of all rounds wins: after 5 clear
        // steps, a later choice with 5 replaces it and one with 4 does not.
        for (size_t i = 0; i < std::size(Choices) && route.ClearSteps < All; ++i) {
            // Where nothing is clear to the end, ties go to the more careful.
            if (const Route tried = mPlanner.Plan(now, Choices[i]); tried.ClearSteps >= route.ClearSteps) {
                route = tried;
                pedals = Choices[i];
            }
        }
    }
    // Only the start of the plan is turned into keys, as the next look plans anew. With {2, 6} at
    // 100 km/h the throttle and the horn are on, and the brake and the nitro are off.
    const bool isFlatOut = pedals.Throttle == All;
    return {.Press = route.FirstPress,
            .Throttle = pedals.Throttle > 0,
            .Brake = pedals.Throttle == 0,
            .Nitro = isFlatOut && car.GetNitroLevel() > 0,
            .Horn = pedals.Brake > 0 && car.GetSpeed() < HornBelowKmh};
}

void Autopilot::Drive(Session& session) {
    const auto* car = dynamic_cast<PlayerVehicleController*>(VehicleManager::PlayerVehicleInterface());
    if (!car || car->Crashed()) {
        // No car, or a crashed one, must not leave keys down. This also zeroes the count, so the
        // first frame with a car to drive looks at once, and no old decision is played.
        ReleaseKeys(session);
        return;
    }
    const bool looks = --mFramesToNextLook <= 0;
    if (looks) {
        mDecision = Decide(*car);
        mFramesToNextLook = RoutePlanner::StepFrames;
    }
    Hold(session, Key::eA, mDecision.Press < 0);
    Hold(session, Key::eD, mDecision.Press > 0);
    // Counts the press down towards zero from either side: 3 holds the right key for three frames
    // and lets go on the fourth, unless a new look comes first.
    mDecision.Press -= glm::sign(mDecision.Press);
    Hold(session, Key::eW, mDecision.Throttle);
    Hold(session, Key::eS, mDecision.Brake);
    Hold(session, Key::eF, mDecision.Nitro);
    Hold(session, Key::eE, mDecision.Horn);
    // The gear keys can go down only on a frame that looks, and the next frame without a look
    // releases them, so a later shift is a new press.
    const bool shifts = looks && !car->IsAutomaticTransmission() && !LeavesGears;
    Hold(session, Key::eT, shifts && car->NeedShiftUp());
    Hold(session, Key::eG, shifts && car->NeedShiftDown());
}

void Autopilot::ReleaseKeys(Session& session) {
    // The set is emptied here, so a later Hold sees the keys as up and sends their presses again.
    for (const Key key : std::exchange(mHeld, {})) {
        session.Send(KeyEvent{key, false});
    }
    mFramesToNextLook = 0;
}

void Autopilot::Hold(Session& session, Key key, bool held) {
    // insert reports true only for a key that was up, and erase a count only for one that was
    // down, so holding a key on sends nothing more.
    if (held ? mHeld.insert(key).second : mHeld.erase(key) != 0) {
        session.Send(KeyEvent{key, held});
    }
}

} // namespace vx::Drive
