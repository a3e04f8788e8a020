/*
 * Slides the panel in, fills a progress bar, and only after the time-out shows the skip button and
 * accepts a click on it. A skip runs the stored callback and then slides the panel out.
 */
#include "game/hud/offers/UIWaitForAds.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "game/race/GameOverInfo.h"
#include "ui/animation/Slides.h"

namespace vx {

using namespace HudTiming;

void UIWaitForAds::OnCreate() {
    mPanel = Slides::ToTop(WaitForAdsWidget);
    // Read before the first hide, because hiding and refilling both set the width to zero.
    mProgressLength = Progress->Width();
    HideWidget(0, 0);
}

void UIWaitForAds::ShowWidget(float timeOut, Action onTimeOut, Action onSkip, Action onComplete) {
    mOnSkipAction = std::move(onSkip);
    mDontHideButton = false;
    GameoverInfoLabel->SetText(Config::Game::GameOverInfo::Instance().GameOverType);
    Slides::In(mPanel, MenuTranstitionTime, 0, std::move(onComplete));
    SkipButton->Owner().SetActive(false);
    FillProgress();
    Close();
    After(MenuTranstitionTime + timeOut, [this, onTimeOut = std::move(onTimeOut)] {
        TakeAnswers();
        SkipButton->Owner().SetActive(true);
        CallIfSet(onTimeOut);
    });
}

void UIWaitForAds::FillProgress() {
    constexpr float Seconds = 0.8f;
    Progress->SetWidth(0);
    mProgressThread.Cancel();
    // A bar 400 wide grows by 10 in a frame of 0.02 seconds. The extra 0.1 seconds lets the last
    // frames reach the end, where min stops it.
    mProgressThread.Tick(this, Seconds + 0.1f, [this] {
        Progress->SetWidth(
            std::min(Progress->Width() + Time::RealDelta() * mProgressLength / Seconds, mProgressLength));
    });
}

void UIWaitForAds::HideWidget(float duration, float delay, Action onComplete) {
    if (!mDontHideButton) {
        SkipButton->Owner().SetActive(false);
    }
    Close();
    // Emptied once out of sight, so that it never shows an old wait's progress.
    Slides::Out(mPanel, duration, delay, [this, onComplete = std::move(onComplete)] {
        mProgressThread.Cancel();
        Progress->SetWidth(0);
        if (onComplete) {
            mOnSkipAction = {};
            onComplete();
        }
    });
}

void UIWaitForAds::OnSkipButtonClicked() {
    Answer(ButtonDelay, [this] {
        // Set before the callback, which may hide the panel itself: the clicked button then leaves
        // with the panel instead of vanishing at once.
        mDontHideButton = true;
        CallIfSet(mOnSkipAction);
        HideWidget(MenuTranstitionTime, 0);
    });
}

} // namespace vx
