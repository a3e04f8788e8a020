#include "world/scenery/AnimatorRandomDelay.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/VisibilityWatcher.h"
#include "engine/scene/Object.h"

namespace vx {

void AnimatorRandomDelay::OnCreate() {
    SetPlaying(false);
    if (VisibilityWatcher* watcher = Owner().Get<VisibilityWatcher>()) {
        watcher->OnVisibilityChanged.Subscribe(this, &AnimatorRandomDelay::SetPlaying);
    }
}

void AnimatorRandomDelay::SetPlaying(bool playing) {
    if (std::exchange(mStarted, playing) && playing) {
        return;
    }
    // What is in view depends on the window's shape, so this must not draw on the game's random numbers.
    RandomStream random(uint64_t(Id()) << 32 | uint64_t(Time::FrameCount()));
    for (const Ref<Animator>& animator : animators) {
        if (!animator) {
            continue;
        }
        animator->Stop();
        animator->SetEnabled(playing);
        if (playing && !animator->States.empty()) {
            animator->Play(animator->States.front().Name, random.Value());
        }
    }
}

} // namespace vx
