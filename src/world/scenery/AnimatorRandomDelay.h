// Runs animated scenery only while it is in view, each time from a random point, so that its copies are out of step.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class Animator;

/// It needs a VisibilityWatcher on its object.
class AnimatorRandomDelay final : public Component {
public:
    std::vector<Ref<Animator>> animators;

    void OnCreate() override;
    void OnDisable() override { SetPlaying(false); }

private:
    void SetPlaying(bool playing);

    bool mStarted = false;
};

} // namespace vx
