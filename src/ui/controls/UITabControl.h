// Tabs over sections that fold open and shut. At most one is open, and a click on its tab closes it.
#pragma once

#include "foundation/scheduling/DelayedInvoke.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/ScaleAnimatedEnable.h"
#include "ui/controls/TabButtons.h"

namespace vx {

/// On an object named "GarageTuningMainMenu" it opens its last section again each time it is shown again.
class UITabControl final : public TabButtons {
public:
    /// Seconds.
    struct Config {
        static constexpr float MenuTranstitionTime = 0.2f;
        static constexpr float MenuDelayTime = 0;
    };

    std::vector<Ref<Widget>> Widgets;          ///< The sections.
    std::vector<Ref<Object>> ButtonTransforms; ///< Where the highlight goes.
    Ref<Widget> CurrentActiveSprite;           ///< The highlight, if there is one.

    void Handle(int index) override;
    /// Each is dropped, with its callback, while any section is folding the same way.
    void Show(int index, float duration, float delay, Action onComplete = {});
    void Hide(int index, float duration, float delay, Action onComplete = {});
    /// Closes everything at once.
    void ResetAnimationState();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override { mShowDelayedInvoke.Cancel(); }

private:
    /// -1 when none is.
    int OpenSection() const;
    void Open(int index) { Show(index, Config::MenuTranstitionTime, Config::MenuDelayTime); }

    std::vector<ScaleAnimatedEnable> mWidgetsAEs;
    std::vector<bool> mActiveWidgets;
    FadeAnimatedEnable mCurrentActiveSpriteAE;
    DelayedInvoke mShowDelayedInvoke;
};

} // namespace vx
