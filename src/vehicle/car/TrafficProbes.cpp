/*
 * Feels for cars with rays cast from where the body will stand after this frame's move. Three go
 * forward from the front corners and middle, and five go out from each side. Each ray starts
 * inside the body, and that inner stretch is subtracted from the hit, so a negative gap means
 * overlap. Nothing is kept between calls: Cast gathers the results into a fresh object.
 */
#include "vehicle/car/TrafficProbes.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "foundation/config/Layers.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {

// Rays start inside the body, because one that starts inside another car would not see it. All in metres.
constexpr float LeastLookAhead = 1.2f;
constexpr float MostLookAhead = 3.5f;
constexpr float FrontReach = 8;
// At 30 m/s the long beam adds 39.6 + 40 = 79.6 m.
constexpr float LongBeamReach = 40;
constexpr float LongBeamSeconds = 1.32f;
constexpr float SideInset = 0.25f;
constexpr float SideReach = 0.3f;

LayerMask CarBodies() { return Config::Layers::AIVehicleLayerMask() | Config::Layers::OpponentVehicleLayerMask(); }

bool IsOn(const RayHit& hit, LayerMask layers) {
    return hit && (Layers::Mask(hit.Collider->Owner().Layer()) & layers) != 0;
}

/// The first of the nearest hits, or a miss.
RayHit Nearest(std::span<const RayHit> hits) {
    RayHit nearest;
    for (const RayHit& hit : hits) {
        // A hit at distance zero is passed over like a miss.
        if (hit.Distance > 0 && (!nearest || hit.Distance < nearest.Distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

void CastAhead(const Object& body, const TrafficProbes::Request& car, TrafficProbes& found) {
    const float advance = car.Speed * car.DeltaTime;
    // Grows with the frame's move: at 50 m/s and 0.02 s the car advances 1 m, so the rays start
    // 2.2 m behind the coming front, which is 1.2 m behind the present one.
    const float lookAhead = Math::Clamp(advance + LeastLookAhead, LeastLookAhead, MostLookAhead);
    const float length = lookAhead + FrontReach + (car.LongBeam ? car.Speed * LongBeamSeconds + LongBeamReach : 0);
    const LayerMask overtakeBoxes = Config::Layers::OvertakeColliderLayerMask();

    std::array<RayHit, 3> hits;
    for (size_t i = 0; i < hits.size(); ++i) {
        // The indices 0, 1 and 2 become the left corner, the middle and the right corner.
        const Vec3 origin{(float(i) - 1) * car.Size.x / 2, 0, advance + car.Size.z / 2 - lookAhead};
        hits[i] = Physics::Raycast(body.PointToWorld(origin), body.Forward(), length, CarBodies() | overtakeBoxes);
    }
    const RayHit nearest = Nearest(hits);
    // A hit at 3 m with a look-ahead of 2.2 leaves 0.8 m. After a miss the figure means nothing,
    // so both uses below test for a hit first.
    const float gap = nearest.Distance - lookAhead;
    if (IsOn(nearest, CarBodies())) {
        found.Front = {.Collider = nearest.Collider, .Distance = gap};
    }
    // An overtake box counts only when the nearest hit lies within the body, and each side is
    // judged by its own corner ray.
    if (nearest && gap < 0) {
        found.PassingLeft = IsOn(hits.front(), overtakeBoxes) ? hits.front().Collider : nullptr;
        found.PassingRight = IsOn(hits.back(), overtakeBoxes) ? hits.back().Collider : nullptr;
    }
}

std::optional<TrafficProbes::Contact> CastAside(const Object& body, const TrafficProbes::Request& car, float side) {
    const float advance = car.Speed * car.DeltaTime;
    // At 5 m/s sideways and 0.02 s this is 0.03 m; without sideways movement it is -0.07.
    const float sidestep = std::abs(car.LateralSpeed) * car.DeltaTime - 0.07f;
    const float length = car.Size.z;
    // A 4.8 m car gets rays at 2.41, 0, -1.2, -1.76 and -2.41 m, the outer two just beyond its
    // ends.
    const std::array frontToBack{length / 2 + 0.01f, 0.0f, -length / 4, -2.2f * length / 6, -length / 2 - 0.01f};

    std::array<RayHit, frontToBack.size()> hits;
    for (size_t i = 0; i < hits.size(); ++i) {
        const Vec3 origin{side * (car.Size.x / 2 - SideInset), 0, advance + frontToBack[i]};
        hits[i] = Physics::Raycast(body.PointToWorld(origin), side * body.Right(), sidestep + SideReach + SideInset,
                                   CarBodies());
    }
    const RayHit nearest = Nearest(hits);
    if (!nearest) {
        return std::nullopt;
    }
    // A hit at 0.4 m after a sidestep of 0.03 leaves a gap of 0.12. RearOnly needs both the front
    // and the middle ray to have found nothing.
    return TrafficProbes::Contact{.Collider = nearest.Collider,
                                  .Distance = nearest.Distance - sidestep - SideInset,
                                  .RearOnly = hits[0].Distance <= 0 && hits[1].Distance <= 0};
}

} // namespace

TrafficProbes TrafficProbes::Cast(const Object& body, const Request& request) {
    TrafficProbes found;
    CastAhead(body, request, found);
    found.Left = CastAside(body, request, -1);
    found.Right = CastAside(body, request, 1);
    return found;
}

} // namespace vx
