// The size of the current widget root in its own units, from which screens work out how far to slide a widget to hide
// it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

/// It stands on a root's object; the root that was enabled last is the current one.
class UIRootUtils final : public Component {
public:
    /// Measures the root, unless the measurement still holds. A resize voids it.
    static void Calculate();
    static void Reset();
    /// Whole numbers, rounded up.
    static float Width();
    static float Height();
    static Vec3 RootCoordinates(Vec3 worldCoordinates);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { Calculate(); }
};

} // namespace vx
