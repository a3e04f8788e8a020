// Decides which screen orientations may be used: a fixed one, or, in a build that allows both, automatic rotation that
// starts after a grace time and changes at most once in three seconds.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The policy is static. The one instance outlives the scenes, and runs the policy's timers.
class ScreenSizeManager final : public Component {
public:
    static constexpr float OrientationGraceSeconds = 3;
    static constexpr float AutoRotationPolicyCooldownSeconds = 3;

    /// Once, before the first scene.
    static void Initialize(bool portrait);
    /// `activePortrait` is the orientation to hold while rotation is off.
    static void SetAutoRotationEnabled(bool enabled, bool activePortrait);
    static bool StartupGraceCompleted();

    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    static void ApplyOrientationPolicy(bool force = false);
    static void ScheduleOrientationPolicyAfterCooldown();

    Routine EndStartupGrace();
    Routine ApplyAfterResume();
    Routine ApplyAfterCooldown();

    bool mApplicationWasPaused = false;
    bool mIsWaitingForCooldown = false;
    RoutineId mOrientationResumeRoutine;
};

} // namespace vx
