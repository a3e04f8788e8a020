// Guards the changes that a car's set-up makes to the scene, so that a broken part is reported and the garage goes on.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace vx {

class Component;
class Material;
class MeshRenderer;

namespace VehicleSetupSafe {

/// Reports the setter's exception, naming the target, and does not pass it on.
void SafeSet(const Component& target, const Action& setter);
/// Paints each renderer that exists. The fallback is painted only when the list is empty.
void SetColor(const std::vector<Ref<MeshRenderer>>& renderers, Material* fallback, Color color, bool useSharedMaterial);

} // namespace VehicleSetupSafe
} // namespace vx
