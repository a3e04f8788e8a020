/*
 * Runs the exact box tests on the candidates that the ColliderIndex supplies. Raycast narrows its
 * reach with every hit, while DetectTriggers compares each collider's present overlaps with those
 * stored in it at the previous step and reports the difference. Handlers may change the scene, so
 * they are called only after a query has finished, and over copies of the lists.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/LifeCycle.h"

#include <algorithm>

namespace vx::Physics {

namespace {

/// Farther than any scene reaches, yet small enough to multiply.
constexpr float Horizon = 1e7f;

void NotifyEntered(Object& object, const Ref<BoxCollider>& other) {
    // A copy, because a handler may add or remove components. For the same reason the conditions
    // are tested again before each call.
    for (Component* listener : std::vector(object.Components())) {
        if (other && listener->IsRunning() && listener->Type().Has(Hook::eTriggerEnter)) {
            LifeCycle::Guard(*listener, [&] { listener->OnTriggerEnter(*other); });
        }
    }
}

void DetectEntries(BoxCollider& collider) {
    const OrientedBox own = ColliderIndex::Measure(collider);
    std::vector<Ref<BoxCollider>> touching;
    ColliderIndex::Get().Query(own.Enclosure(), Layers::All, [&](BoxCollider& other, const OrientedBox& box) {
        // Colliders of one object never trigger each other, and at least one of the two must be a
        // trigger.
        if (&other.Owner() != &collider.Owner() && (collider.IsTrigger() || other.IsTrigger()) && own.Overlaps(box)) {
            touching.emplace_back(other);
        }
    });
    // The new list is stored before anyone is told. If a handler disables this collider, OnDisable
    // clears the stored list and nothing here fills it again.
    const auto before = std::exchange(ColliderIndex::Touching(collider), touching);
    for (const Ref<BoxCollider>& other : touching) {
        if (std::find(before.begin(), before.end(), other) == before.end()) {
            NotifyEntered(collider.Owner(), other);
        }
    }
}

} // namespace

RayHit Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const Ray ray{origin, Math::Normalized(direction)};
    // The default distance is the largest float, which would overflow in the sums that follow.
    float nearest = std::min(maxDistance, Horizon);
    const Vec3 end = origin + ray.Direction * nearest;

    RayHit hit;
    // The region is the box round the whole ray. Since nearest shrinks, a hit at 12 gives way to a
    // later one at 5, after which a box at 8 is out of reach.
    ColliderIndex::Get().Query({glm::min(origin, end), glm::max(origin, end)}, layers,
                               [&](BoxCollider& collider, const OrientedBox& box) {
                                   if (const auto entry = box.Enter(ray, nearest)) {
                                       nearest = entry->Distance;
                                       hit = {collider, origin + ray.Direction * nearest, entry->Normal, nearest};
                                   }
                               });
    return hit;
}

// Only overlaps that somebody listens for are looked for.
void DetectTriggers() {
    for (const Ref<Component>& listener : LifeCycle::Listeners(Hook::eTriggerEnter)) {
        if (!listener) {
            continue;
        }
        // An object with two listeners comes up twice, but NotifyEntered has already told both,
        // and the second pass finds its overlaps in the stored list.
        for (Component* component : std::vector(listener->Owner().Components())) {
            auto* collider = dynamic_cast<BoxCollider*>(component);
            if (collider && collider->IsRunning()) {
                DetectEntries(*collider);
            }
        }
    }
}

} // namespace vx::Physics
