// Tells when a sphere round its object comes into some camera's view and leaves it, whether or not anything is drawn.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class VisibilityWatcher : public Component {
public:
    /// After the cameras have moved.
    static constexpr int Order = 1000;

    explicit VisibilityWatcher(float radius = 1) : Radius(radius) {}

    bool IsVisible() const { return mVisible; }

    void OnAfterFrame() override;
    void OnDisable() override;

    float Radius; ///< Metres.
    Event<bool> OnVisibilityChanged;

private:
    void SetVisible(bool visible);

    bool mVisible = false;
};

} // namespace vx
