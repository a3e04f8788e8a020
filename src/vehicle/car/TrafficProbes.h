// The player's car has no physical collisions: thirteen rays feel for the cars ahead of it and alongside.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>

namespace vx {

class BoxCollider;
class Object;

struct TrafficProbes {
    struct Request {
        Vec3 Size{0}; ///< Of the car's body.
        float Speed = 0;
        float LateralSpeed = 0;
        float DeltaTime = 0;
        bool LongBeam = false; ///< Reaches far enough ahead to ask cars to give way.
    };
    /// The body of a traffic car or of the opponent.
    struct Contact {
        Ref<BoxCollider> Collider;
        float Distance = 0;    ///< The gap at the end of this frame's move; negative for an overlap.
        bool RearOnly = false; ///< It lies beside the car's rear half alone.
    };

    std::optional<Contact> Front;
    std::optional<Contact> Left;
    std::optional<Contact> Right;
    /// The overtake boxes that the front corners are entering.
    Ref<BoxCollider> PassingLeft;
    Ref<BoxCollider> PassingRight;

    /// body stands at the middle of the car's box.
    static TrafficProbes Cast(const Object& body, const Request& request);
    bool FoundCar() const { return Front || Left || Right; }
};

} // namespace vx
