/*
 * Runs the panels' slides and keeps the promise that a hide calls back even when a show cuts it
 * short. Hide queues its callback in the panel's Waiting list, which the end of that slide or a
 * later Show empties. Both look the panel up with at, so one that was never added throws.
 */
#include "menu/view/MenuSlides.h"

#include "engine/core/CallIfSet.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"
#include "ui/animation/Slides.h"

namespace vx {

void MenuSlides::Slide::EndWaiting() {
    // The list is emptied before the first call, so an action that hides the same panel again
    // queues into a fresh list.
    for (const Action& action : std::exchange(Waiting, {})) {
        CallIfSet(action);
    }
}

void MenuSlides::Add(const PositionAnimatedEnable& slide, int showEase, int hideEase) {
    if (slide.Rect) {
        mSlides.insert_or_assign(slide.Rect.Get(), Slide{slide, showEase, hideEase});
    }
}

void MenuSlides::Show(const Ref<Widget>& panel, float duration, float delay, Action onComplete) {
    if (!panel) {
        return CallIfSet(onComplete);
    }
    Slide& slide = mSlides.at(panel.Get());
    Slides::In(slide.Animator, duration, delay, std::move(onComplete), slide.ShowEase);
    slide.EndWaiting();
}

void MenuSlides::Hide(const Ref<Widget>& panel, float duration, float delay, Action onComplete) {
    if (!panel) {
        return CallIfSet(onComplete);
    }
    Slide& slide = mSlides.at(panel.Get());
    slide.Waiting.push_back(std::move(onComplete));
    if (!panel->Owner().IsActive()) {
        // It may be hidden only by its parent.
        panel->Owner().SetActive(false);
        return slide.EndWaiting();
    }
    const auto onHidden = [&slide] { slide.EndWaiting(); };
    Slides::Out(slide.Animator, duration, delay, onHidden, slide.HideEase);
}

void MenuSlides::SetShown(const Ref<Widget>& panel, bool shown, float duration, float delay) {
    shown ? Show(panel, duration, delay) : Hide(panel, duration, delay);
}

} // namespace vx
