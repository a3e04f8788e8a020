// Asks whether to leave the game, and recommends another of the maker's when it has a picture of one.
#pragma once

#include "menu/dialogs/SlidingPopUp.h"

namespace vx {

class Picture;

class ExitGameManager final : public MenuPopUp {
public:
    Ref<Widget> OtherGameRoot; ///< Slides up from below.
    Ref<Picture> OtherGameTexture;

    void ShowWidget(float duration, float delay, Action onComplete = {}) override;
    void HideWidget(float duration, float delay, Action onComplete = {}) override;

    void OnQuitButtonClicked();
    void OnCancelButtonClicked() { CloseThen(); }
    void OnDownloadButtonClicked();

    void OnFirstFrame() override;

private:
    void AskToLeaveForOtherGame();

    PositionAnimatedEnable mOtherGameAnimEn;
};

} // namespace vx
