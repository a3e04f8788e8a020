// A scene's loading overlay. It fades in at a load's first report, and puts the percentage on output channel 20.
#pragma once

#include "engine/scene/Component.h"
#include "ui/animation/FadeAnimatedEnable.h"

namespace vx {

/// The overlay is visible when its scene starts, until it is hidden.
class UILoadingScene final : public Component {
public:
    using ProgressAction = std::function<void(float)>;

    Ref<Widget> RootWidget;

    /// Takes a load's progress, from 0 to 1. It may outlive the overlay, and then does nothing.
    const ProgressAction& LoadingAction();
    void ShowWidget(float duration, float delay, Action onComplete = {});
    void HideWidget(float duration, float delay, Action onComplete = {});

    void OnFirstFrame() override { Init(); }

private:
    void Init();
    void OnSceneLoading(float progress);

    FadeAnimatedEnable mRootWidgetAE;
    ProgressAction mLoadingAction;
    bool mShow = false;
};

} // namespace vx
