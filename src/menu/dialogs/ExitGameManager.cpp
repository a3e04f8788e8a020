/*
 * Runs the exit pop-up together with a second panel that slides on its own and recommends another
 * game. Quitting depends on the remote configuration, while the download button closes the pop-up
 * before a message box asks for confirmation.
 */
#include "menu/dialogs/ExitGameManager.h"

#include "contracts/IMenuManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Picture.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/entry/QIVStringKeys.h"
#include "localisation/LocalizedStringBuilder.h"
#include "platform/links/Links.h"
#include "player/RemoteConfig.h"
#include "ui/animation/Slides.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {

void ExitGameManager::OnFirstFrame() {
    SetUpPopUp();
    mOtherGameAnimEn = Slides::ToBottom(OtherGameRoot, Clearance);
    // Hidden with no duration, so the panel starts out of sight.
    mOtherGameAnimEn.Hide(0, 0);
}

void ExitGameManager::ShowWidget(float duration, float delay, Action onComplete) {
    // Without a picture the panel stays hidden while the pop-up itself still opens.
    if (OtherGameTexture && OtherGameTexture->GetTexture()) {
        Slides::In(mOtherGameAnimEn, duration, delay);
    }
    MenuPopUp::ShowWidget(duration, delay, std::move(onComplete));
}

void ExitGameManager::HideWidget(float duration, float delay, Action onComplete) {
    Slides::Out(mOtherGameAnimEn, duration, delay);
    MenuPopUp::HideWidget(duration, delay, std::move(onComplete));
}

void ExitGameManager::OnQuitButtonClicked() {
    PlayButtonSound();
    if (RemoteConfig::Instance().QuitGameEnabled()) {
        Engine::RequestQuit();
    }
}

void ExitGameManager::OnDownloadButtonClicked() {
    CloseThen([this] { AskToLeaveForOtherGame(); });
}

// Reached once the pop-up has closed. Yes opens the link after 0.2 seconds; No fades the pop-up
// back in, so the player returns to the question.
void ExitGameManager::AskToLeaveForOtherGame() {
    using Texts = LocalizedStringBuilder;
    constexpr float LeaveDelay = 0.2f;
    UIMessageBox::Instance().ShowWithTwoButton(
        "", Texts::LeaveToAnotherGame() + "\n\n" + Texts::DoYouWantToContinue(), Texts::Yes(), Texts::No(),
        [this] { DelayedInvoke(this, LeaveDelay, [] { Links::Open(QIVStringKeys::Instance().TarnwickAndroidLink); }); },
        [this] { FadeInUI(IMenuManager::MenuConfig::MenuTranstitionTime, 0); });
}

} // namespace vx
