// Moves the middle of its camera's picture up or down without tilting the camera, so that uprights stay upright.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vx {

class CameraVerticalLensShift final : public Component {
public:
    /// After whatever sets the field of view.
    static constexpr int Order = 150;

    float ShiftY = -0.15f; ///< In half picture heights.

    void OnEnable() override;
    void OnAfterFrame() override { Apply(); }
    void OnDisable() override;

private:
    void Apply() const;

    std::optional<Mat4> mOriginalProjection;
};

} // namespace vx
