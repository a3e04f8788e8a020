// Sets the progress on this device beside that in a cloud slot, and copies either over the other once confirmed.
#pragma once

#include "foundation/Singletons.h"
#include "menu/dialogs/SlidingPopUp.h"
#include "player/cloud/CloudSave.h"

namespace vx {

class Label;
class Texture;

class UISaveLoad final : public QIVSingleManager<UISaveLoad>, public SlidingPopUp {
public:
    /// One side's summary, as the dialog's own fields.
    struct Column {
        Ref<Label>&Date, &Cash, &Gold, &Cars, &MultilayerRaceCoin;
        Ref<Widget>& MultilayerRaceCoinWidget; ///< Stays hidden: online races are free.

        void Show(const CloudSave::SaveMeta& meta) const;
    };

    // The progress on this device, and that in the cloud slot.
    Ref<Label> LocalDate, LocalCash, LocalGold, LocalCars, LocalMultilayerRaceCoin;
    Ref<Widget> LocalMultilayerRaceCoinWidget;
    Ref<Label> CloudDate, CloudCash, CloudGold, CloudCars, CloudMultilayerRaceCoin;
    Ref<Widget> CloudMultilayerRaceCoinWidget;
    Ref<Widget> SaveLoadDialog, ConfirmationDialog; ///< They take turns.
    Ref<Widget> ConfirmationArrowSprite;            ///< Authored pointing from the cloud to the device.
    Ref<Widget> SaveButton, LoadButton;
    Ref<Label> MessageLabel, LoadSaveWarning;

    Column LocalColumn() {
        return {LocalDate, LocalCash, LocalGold, LocalCars, LocalMultilayerRaceCoin, LocalMultilayerRaceCoinWidget};
    }
    Column CloudColumn() {
        return {CloudDate, CloudCash, CloudGold, CloudCars, CloudMultilayerRaceCoin, CloudMultilayerRaceCoinWidget};
    }

    /// Opens, and has the player pick a slot.
    void Show(Action onUIClosed = {});
    void Close();
    /// The cover of the slots that it saves.
    void SetTexture(std::shared_ptr<Texture> cover) { mTexture = std::move(cover); }

    void OnSaveButtonClicked() { AskToConfirm(true); }
    void OnLoadButtonClicked() { AskToConfirm(false); }
    void OnContinueButtonClicked();
    void OnCancelButtonClicked();
    void OnCloseButtonClicked();

    void OnFirstFrame() override;

private:
    void OnSlotRead(const std::optional<CloudSave::SaveMeta>& meta);
    void AskToConfirm(bool save);
    void ShowConfirmationDialog(float duration, float delay, Action onComplete = {});
    void HideConfirmationDialog(float duration, float delay, Action onComplete = {});
    void LeaveConfirmation();
    void Save();
    void OnSaved(bool success);
    void Load();
    void OnLoaded(bool success);

    FadeAnimatedEnable mSaveLoadAnimEn, mConfirmationAnimEn;
    Action mOnCloseAction;
    std::shared_ptr<Texture> mTexture;
    bool mSaveOperationSelected = false;
};

} // namespace vx
