#include "vehicle/setup/VehicleSetupSafe.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/QIVUtils.h"

namespace vx::VehicleSetupSafe {

void SafeSet(const Component& target, const Action& setter) {
    try {
        setter();
    } catch (const std::exception& exception) {
        QIVUtils::LogException(exception, "VehicleSetupSafe Exception", QIVAnalytics::LogLevel::Critical,
                               "ActionTarget: " + target.Owner().Path());
    }
}

void SetColor(const std::vector<Ref<MeshRenderer>>& renderers, Material* fallback, Color color,
              bool useSharedMaterial) {
    if (renderers.empty() && fallback) {
        fallback->SetColor(color);
    }
    for (const auto& renderer : renderers) {
        if (renderer && renderer->SharedMaterial()) {
            (useSharedMaterial ? renderer->SharedMaterial() : renderer->OwnMaterial())->SetColor(color);
        }
    }
}

} // namespace vx::VehicleSetupSafe
