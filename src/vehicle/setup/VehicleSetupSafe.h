// Guards the changes that a car's set-up makes to the scene, so that a broken part is reported and the garage goes on.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace vx {

class Component;
class Material;
class MeshRenderer;
class Object;
class WorldLabel;

namespace VehicleSetupSafe {

/// The severities of a report, numbered as analytics numbers them.
enum class LogLevel { Critical, Error, Warning, Info, Debug };

/// Runs the setter, and reports whatever it throws, naming the target; the exception goes no further. A broken part
/// of a car is always reported as critical.
void SafeSet(const Component& target, const Action& setter);
/// Missing, or destroyed.
template <class T> bool IsNull(const Ref<T>& object) { return !object; }

// Each of these runs inside SafeSet, and skips what is missing.
/// Paints each renderer that exists. The fallback is painted only when the list is empty.
void SetColorSafe(const Component& target, const std::vector<Ref<MeshRenderer>>& renderers, Material* fallbackMaterial,
                  Color value, bool useSharedMaterial = false);
/// Leans a pair of wheels inwards by that many degrees, each pivot moving outwards as it leans.
void SetTransformRotationAndPositionSafe(const Component& target, const Ref<Object>& t1, const Ref<Object>& t2,
                                         float value);
/// Lifts the body that many millimetres above where it was modelled.
void SetRideHeightSafe(const Component& target, const Ref<Object>& rideHeightTransform, Vec3 initialPosition,
                       int adjustment);
/// Writes a value into the car's record.
template <class T>
void SetVehicleInfoFieldSafe(const Component& target, const T& value, const std::function<void(const T&)>& setter) {
    if (setter) {
        SafeSet(target, [&] { setter(value); });
    }
}
void SetUILabelArraySafe(const Component& target, const std::vector<Ref<WorldLabel>>& labels, const std::string& value);

} // namespace VehicleSetupSafe
} // namespace vx
