/*
 * Runs the save dialog as a chain of callbacks: opening reads the cloud slot, its answer fills the
 * cloud column and brings up the buttons, and a choice swaps the main panel for the confirmation.
 * Continuing starts the copy that mSaveOperationSelected names, and the outcome appears in the
 * message and the column that was written. Answers from the game service can come after the dialog
 * is gone, so the callbacks handed to it hold a checked reference.
 */
#include "menu/dialogs/UISaveLoad.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/DateTime.h"
#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerData.h"
#include "services/games/GameServiceInterface.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {
namespace {

using Texts = LocalizedStringBuilder;
constexpr float Beat = UIMessageBox::Config::MenuTranstitionTime;
constexpr float Pause = UIMessageBox::Config::MenuDelayTime;

// The date is the moment of the call, not that of the last change to the progress.
CloudSave::SaveMeta LocalProgress() {
    const PlayerData& player = PlayerData::Instance();
    return {.Cash = std::to_string(player.Cash.Get()),
            .Gold = std::to_string(player.Gold.Get()),
            .OwnedCars = std::to_string(VehicleInfo::GetOwnedVehicleCount()),
            .Date = Clock::LocalNow().Format("yyyy-MM-dd HH:mm:ss"),
            .OnlineCoins = std::to_string(player.MultiPlayerRaceCoin.Get())};
}

} // namespace

void UISaveLoad::Column::Show(const CloudSave::SaveMeta& meta) const {
    Date->SetText(meta.Date);
    Cash->SetText(meta.Cash);
    Gold->SetText(meta.Gold);
    Cars->SetText(meta.OwnedCars);
    MultilayerRaceCoin->SetText(meta.OnlineCoins);
}

void UISaveLoad::OnFirstFrame() {
    // Without a root there is nothing to animate, so the animators stay unmade.
    if (!MenuRoot) {
        return;
    }
    mSaveLoadAnimEn = FadeAnimatedEnable(SaveLoadDialog);
    mConfirmationAnimEn = FadeAnimatedEnable(ConfirmationDialog);
    LocalMultilayerRaceCoinWidget->Owner().SetActive(false);
    CloudMultilayerRaceCoinWidget->Owner().SetActive(false);
    SetUpPopUp();
}

void UISaveLoad::Show(Action onUIClosed) {
    mOnCloseAction = std::move(onUIClosed);
    // Both buttons stay hidden until the slot has been read, so no copy can be chosen before the
    // player sees what it would overwrite.
    SaveButton->Owner().SetActive(false);
    LoadButton->Owner().SetActive(false);
    LocalColumn().Show(LocalProgress());
    CloudColumn().Show(CloudSave::CreateEmptySaveMeta());
    MessageLabel->SetText(Texts::ReadingDataFromCloud());
    ShowWidget(Beat, Pause);
    // An earlier visit may have ended in the confirmation, so both panels are reset before the
    // main one is shown at once.
    mConfirmationAnimEn.Cancel(false);
    mSaveLoadAnimEn.Cancel(false);
    mSaveLoadAnimEn.Show(0, 0);

    GameServiceInterface::Instance().LoadGameDatasWithGMS_UI(
        [self = Ref(this)](const std::optional<CloudSave::SaveMeta>& meta, const std::string& status) {
            if (self) {
                // A status other than "success" closes the dialog, which also runs the caller's
                // closing action.
                status == "success" ? self->OnSlotRead(meta) : self->Close();
            }
        });
}

void UISaveLoad::OnSlotRead(const std::optional<CloudSave::SaveMeta>& meta) {
    CloudColumn().Show(meta.value_or(CloudSave::CreateEmptySaveMeta()));
    SaveButton->Owner().SetActive(true);
    // An empty slot can be saved to but not loaded from, so it leaves the cloud column blank and
    // offers saving alone.
    LoadButton->Owner().SetActive(meta.has_value());
    MessageLabel->SetText(Texts::YouCanLoadSave());
}

void UISaveLoad::Close() {
    // The action is taken out of the member before it runs, so it runs once, and it may call Show
    // with a new action without losing that one.
    FadeOutUI(Beat, Pause, [this] { CallIfSet(std::exchange(mOnCloseAction, {})); });
}

void UISaveLoad::OnCloseButtonClicked() {
    PlayButtonSound();
    Close();
}

void UISaveLoad::AskToConfirm(bool save) {
    PlayButtonSound();
    // Remembered here because the continue button is the same for both directions.
    mSaveOperationSelected = save;
    mSaveLoadAnimEn.Cancel(false);
    LoadSaveWarning->SetText((save ? Texts::LocalToCloud() : Texts::CloudToLocal()) + " " +
                             Texts::PressContinueToConfirm());
    // Saving flips the arrow vertically, from cloud-to-device to device-to-cloud.
    ConfirmationArrowSprite->Owner().SetLocalScale({1, save ? -1 : 1, 1});
    ShowConfirmationDialog(Beat, Pause);
}

void UISaveLoad::ShowConfirmationDialog(float duration, float delay, Action onComplete) {
    mConfirmationAnimEn.Show(duration, delay, std::move(onComplete));
}

void UISaveLoad::HideConfirmationDialog(float duration, float delay, Action onComplete) {
    mConfirmationAnimEn.Hide(duration, delay, std::move(onComplete));
}

void UISaveLoad::OnContinueButtonClicked() {
    // The buttons still take clicks while the panel fades out, and a second one must not start the
    // copy again.
    if (mConfirmationAnimEn.IsHiding()) {
        return;
    }
    PlayButtonSound();
    mSaveOperationSelected ? Save() : Load();
    // The main panel returns without waiting for the copy, whose outcome replaces the message
    // whenever it arrives.
    LeaveConfirmation();
}

void UISaveLoad::OnCancelButtonClicked() {
    constexpr float NoticeSeconds = 3;
    if (mConfirmationAnimEn.IsHiding()) {
        return;
    }
    PlayButtonSound();
    MessageLabel->SetText(Texts::Cancelled());
    DelayedInvoke(this, NoticeSeconds, [this] {
        // The outcome of a later save or load stays up.
        if (MessageLabel->Text() == Texts::Cancelled()) {
            MessageLabel->SetText(Texts::YouCanLoadSave());
        }
    });
    LeaveConfirmation();
}

void UISaveLoad::LeaveConfirmation() {
    // The main panel starts to appear once the confirmation has gone, which keeps the two from
    // overlapping.
    HideConfirmationDialog(Beat, Pause, [this] { mSaveLoadAnimEn.Show(Beat, Pause); });
}

void UISaveLoad::Save() {
    const auto answer = [self = Ref(this)](bool success) {
        if (self) {
            self->OnSaved(success);
        }
    };
    GameServiceInterface::Instance().SaveGame(mTexture, answer, true);
}

void UISaveLoad::OnSaved(bool success) {
    if (success) {
        // The slot now holds this device's progress, so the column is filled from it without
        // another read; only the date comes from the stored save time.
        CloudSave::SaveMeta saved = LocalProgress();
        saved.Date = CloudSave::FormatSavedToCloudDateForDisplay(PlayerData::Instance().SavedToCloudDate.Get());
        CloudColumn().Show(saved);
    }
    MessageLabel->SetText(success ? Texts::SavedSuccessfulyToCloud() : Texts::SavingFailedToCloud());
}

void UISaveLoad::Load() {
    GameServiceInterface& service = GameServiceInterface::Instance();
    // Subscribed before the request, so that an answer given during the call is not missed, and
    // dropped again in OnLoaded so that each load is reported once.
    service.OnGameLoadedToPlayerPrefs.Subscribe(this, &UISaveLoad::OnLoaded);
    service.ApplyLoadedGameDatasToPlayerPrefs();
}

void UISaveLoad::OnLoaded(bool success) {
    GameServiceInterface::Instance().OnGameLoadedToPlayerPrefs.Unsubscribe(this);
    // A failed load leaves the device's column as it was.
    if (success) {
        LocalColumn().Show(LocalProgress());
    }
    MessageLabel->SetText(success ? Texts::LoadedSuccessfulyToCloud() : Texts::LoadingFailedToCloud());
}

} // namespace vx
