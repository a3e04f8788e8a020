// The on-screen wheel: circling a finger round its centre turns it, and it centres itself when let go.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class Widget;

class UISteeringWheel final : public Component {
public:
    /// Before the input manager reads the steering.
    static constexpr int Order = -20;

    float MaxAngle = 90;
    Ref<Widget> SteeeringWheel; ///< What turns.
    Ref<Widget> ColliderWidget; ///< What is dragged.

    void Reset();
    /// The collider's notices.
    void OnPress(bool pressed) { mIsReleased = !pressed; }
    void OnDrag(Vec2 pixels);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

private:
    void Turn(float angle);

    float mAngle = 0; ///< Degrees, anticlockwise.
    bool mIsReleased = true;
};

} // namespace vx
