// The sliding panels of the menu view: each is registered once, with the edge that it leaves by, and then named by its
// widget. A panel that the scene lacks calls back at once.
#pragma once

#include "ui/animation/PositionAnimatedEnable.h"

#include <map>

namespace vx {

class MenuSlides {
public:
    void Add(const PositionAnimatedEnable& slide, int showEase = EaseType::Out, int hideEase = EaseType::In);
    /// Also brings back a panel that is on its way out.
    void Show(const Ref<Widget>& panel, float duration, float delay = 0, Action onComplete = {});
    /// Always calls back: once the panel is out, or when a show cuts that short.
    void Hide(const Ref<Widget>& panel, float duration, float delay = 0, Action onComplete = {});
    void SetShown(const Ref<Widget>& panel, bool shown, float duration, float delay = 0);

private:
    struct Slide {
        PositionAnimatedEnable Animator;
        int ShowEase, HideEase;
        std::vector<Action> Waiting{}; ///< For the end of the running hide.

        void EndWaiting();
    };

    std::map<const Widget*, Slide> mSlides;
};

} // namespace vx
