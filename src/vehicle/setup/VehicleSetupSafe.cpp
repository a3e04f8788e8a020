/*
 * Changes a car's looks so that a failure is reported and does not stop the caller. Each setter
 * hands its work as a lambda to SafeSet, which runs it at once, so capturing by reference is
 * sound. Empty references are skipped one by one, while an exception ends the rest of that
 * setter's work.
 */
#include "vehicle/setup/VehicleSetupSafe.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/QIVUtils.h"
#include "vehicle/parts/WorldLabel.h"

namespace vx::VehicleSetupSafe {
namespace {

constexpr LogLevel ReportLevel = LogLevel::Critical;
// Report casts one enum to the other by number, so the build stops if the two ends of the scale
// differ.
static_assert(int(LogLevel::Debug) == int(QIVAnalytics::LogLevel::Debug) &&
              int(LogLevel::Critical) == int(QIVAnalytics::LogLevel::Critical));

// The exception is null when what was thrown does not derive from std::exception; the target's
// path is logged either way.
void Report(const std::exception* exception, const Component& target) {
    QIVUtils::LogException(exception, "VehicleSetupSafe Exception", QIVAnalytics::LogLevel(ReportLevel),
                           "ActionTarget: " + target.Owner().Path());
}

} // namespace

void SafeSet(const Component& target, const Action& setter) {
    try {
        setter();
    } catch (const std::exception& exception) {
        Report(&exception, target);
    } catch (...) { // Whatever is thrown, the caller goes on.
        Report(nullptr, target);
    }
}

void SetColorSafe(const Component& target, const std::vector<Ref<MeshRenderer>>& renderers, Material* fallbackMaterial,
                  Color value, bool useSharedMaterial) {
    SafeSet(target, [&] {
        // The fallback is used only for an empty list, not for one whose references are all null.
        if (renderers.empty() && fallbackMaterial) {
            fallbackMaterial->SetColor(value);
        }
        for (const auto& renderer : renderers) {
            if (!IsNull(renderer) && renderer->SharedMaterial()) {
                (useSharedMaterial ? renderer->SharedMaterial() : renderer->OwnMaterial())->SetColor(value);
            }
        }
    });
}

void SetTransformRotationAndPositionSafe(const Component& target, const Ref<Object>& t1, const Ref<Object>& t2,
                                         float value) {
    constexpr float OutwardsPerDegree = 0.003f;
    SafeSet(target, [&] {
        // The two sides mirror each other. For a value of 2, t1 turns by -2 degrees and moves to x
        // = -0.006, and t2 turns by 2 and moves to 0.006.
        for (const auto& [pivot, side] : {std::pair{&t1, -1.0f}, std::pair{&t2, 1.0f}}) {
            if (!IsNull(*pivot)) {
                (*pivot)->SetLocalEuler({0, 0, side * value});
                (*pivot)->SetLocalPosition({side * value * OutwardsPerDegree, 0, 0});
            }
        }
    });
}

void SetRideHeightSafe(const Component& target, const Ref<Object>& rideHeightTransform, Vec3 initialPosition,
                       int adjustment) {
    SafeSet(target, [&] {
        if (!IsNull(rideHeightTransform)) {
            // Millimetres become metres, so 40 lifts by 0.04. Starting from the initial position,
            // not the current one, keeps repeated calls from adding up.
            rideHeightTransform->SetLocalPosition(initialPosition + Axis::Up * (float(adjustment) * 0.001f));
        }
    });
}

void SetUILabelArraySafe(const Component& target, const std::vector<Ref<WorldLabel>>& labels,
                         const std::string& value) {
    SafeSet(target, [&] {
        for (const auto& label : labels) {
            if (!IsNull(label)) {
                label->SetText(value);
            }
        }
    });
}

} // namespace vx::VehicleSetupSafe
