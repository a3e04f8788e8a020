/*
 * Folds sections open and shut by scaling their height, while a highlight fades along at the
 * chosen tab. Clicks arrive in Handle, which asks OpenSection what is open and then opens, closes
 * or swaps through Show and Hide. Those two update mActiveWidgets when the section's animation
 * ends, so a section still unfolding does not count as open yet, and one still folding does.
 * OnFirstFrame must have built the animators before Show or Hide has any effect.
 */
#include "ui/controls/UITabControl.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace vx {

namespace {

constexpr Vec3 FoldedScale{1, 0, 1};
constexpr std::string_view ReopeningMenu = "GarageTuningMainMenu";
constexpr float ReopenSeconds = 0.2f;

} // namespace

void UITabControl::OnFirstFrame() {
    mCurrentActiveSpriteAE = FadeAnimatedEnable(CurrentActiveSprite);
    for (const Ref<Widget>& section : Widgets) {
        mWidgetsAEs.emplace_back(section, FoldedScale);
    }
    ResetAnimationState();
}

void UITabControl::OnEnable() {
    // The animators are built in OnFirstFrame, so an enable before that has nothing to reopen.
    if (Owner().Name() != ReopeningMenu || mWidgetsAEs.empty()) {
        return;
    }
    // Read before the reset clears the flags. With nothing open, -1 becomes 0 and the first
    // section opens.
    const int last = std::max(OpenSection(), 0);
    ResetAnimationState();
    mShowDelayedInvoke.InvokeLater(this, ReopenSeconds, [this, last] {
        // The player may have opened a section meanwhile.
        if (OpenSection() < 0) {
            Open(last);
        }
    });
}

void UITabControl::ResetAnimationState() {
    // Deactivation ends a section's own tweens, and no others.
    for (const Ref<Widget>& section : Widgets) {
        section->Owner().SetActive(false);
        section->Owner().SetLocalScale(FoldedScale);
    }
    mActiveWidgets.assign(Widgets.size(), false);
    mCurrentActiveSpriteAE.Cancel(false);
}

int UITabControl::OpenSection() const {
    const auto open = std::find(mActiveWidgets.begin(), mActiveWidgets.end(), true);
    return open == mActiveWidgets.end() ? -1 : int(open - mActiveWidgets.begin());
}

void UITabControl::Handle(int index) {
    const auto openClicked = [this, index] {
        PlayButtonSound();
        Open(index);
    };
    const int open = OpenSection();
    if (open < 0) {
        openClicked();
    } else if (open == index) {
        PlayButtonSound();
        Hide(open, Config::MenuTranstitionTime, Config::MenuDelayTime);
    } else {
        // The new tab opens from the hide's callback, so if Hide drops the request, the click
        // neither opens a section nor makes a sound.
        Hide(open, Config::MenuTranstitionTime, Config::MenuDelayTime, openClicked);
    }
}

void UITabControl::Show(int index, float duration, float delay, Action onComplete) {
    // A negative index becomes a huge size_t, so this one test rejects it too.
    if (size_t(index) >= mWidgetsAEs.size() || std::ranges::any_of(mWidgetsAEs, &ScaleAnimatedEnable::Showing)) {
        return;
    }
    mWidgetsAEs[index].Show(duration, delay, [self = Ref(this), index, onComplete = std::move(onComplete)] {
        self->mActiveWidgets[index] = true;
        CallIfSet(onComplete);
    });
    if (CurrentActiveSprite && !mCurrentActiveSpriteAE.IsShowing()) {
        mCurrentActiveSpriteAE.Show(duration, delay);
        CurrentActiveSprite->Owner().SetPosition(ButtonTransforms.at(index)->Position());
    }
}

void UITabControl::Hide(int index, float duration, float delay, Action onComplete) {
    if (size_t(index) >= mWidgetsAEs.size() || std::ranges::any_of(mWidgetsAEs, &ScaleAnimatedEnable::Hiding)) {
        return;
    }
    const bool fadesHighlight = CurrentActiveSprite && !mCurrentActiveSpriteAE.IsHiding();
    // Both callbacks share one counter, so onComplete waits for the section and the highlight,
    // whichever ends last: 2, 1, 0. Without a highlight to fade, the count starts at 1.
    const Action partDone = [left = std::make_shared<int>(fadesHighlight ? 2 : 1), onComplete = std::move(onComplete)] {
        if (--*left == 0) {
            CallIfSet(onComplete);
        }
    };
    mWidgetsAEs[index].Hide(duration, delay, [self = Ref(this), index, partDone] {
        self->mActiveWidgets[index] = false;
        partDone();
    });
    if (fadesHighlight) {
        mCurrentActiveSpriteAE.Hide(duration, delay, partDone);
    }
}

} // namespace vx
