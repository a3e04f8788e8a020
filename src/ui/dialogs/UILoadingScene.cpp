/*
 * Turns progress reports into a fade-in and a percentage for the output nodes. Each entry point
 * runs Init first, so the overlay works even if a load reports before its first frame.
 */
#include "ui/dialogs/UILoadingScene.h"

#include "ui/output/OutputManager.h"

namespace vx {

namespace {

constexpr auto ProgressChannel = OutputManager::EOutputChannel::TWENTY;
constexpr float FadeInSeconds = 0.1f;

} // namespace

void UILoadingScene::Init() {
    // The stored action doubles as the mark that set-up is done.
    if (mLoadingAction) {
        return;
    }
    mLoadingAction = [self = Ref(this)](float progress) {
        if (self) {
            self->OnSceneLoading(progress);
        }
    };
    mRootWidgetAE = FadeAnimatedEnable(RootWidget);
    OutputManager::Instance().SetData(ProgressChannel, 100);
}

const UILoadingScene::ProgressAction& UILoadingScene::LoadingAction() {
    Init();
    return mLoadingAction;
}

void UILoadingScene::OnSceneLoading(float progress) {
    // Later reports skip the fade. HideWidget clears mShow, so the next load fades in again.
    if (!mShow) {
        ShowWidget(FadeInSeconds, 0);
    }
    // A progress of 0.25 goes out as 25.
    OutputManager::Instance().SetData(ProgressChannel, progress * 100);
}

void UILoadingScene::ShowWidget(float duration, float delay, Action onComplete) {
    Init();
    mShow = true;
    mRootWidgetAE.Show(duration, delay, std::move(onComplete));
}

void UILoadingScene::HideWidget(float duration, float delay, Action onComplete) {
    Init();
    mShow = false;
    mRootWidgetAE.Hide(duration, delay, std::move(onComplete));
}

} // namespace vx
