// The free adjustments (gears, height, camber, plate), and the paint.
#include "contracts/IVehicleSetupInterface.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/controls/TextInput.h"
#include "foundation/NumberText.h"
#include "menu/garage/QIVColorPicker.h"
#include "menu/garage/UIGarage.h"
#include "player/VehicleInfo.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

namespace {

// An inclusive range walked in fixed steps. Next gives nothing only when the value already stands
// at or past the limit it is heading for; a value closer to the limit than one step lands on it,
// so a camber of 9.8 stepped up goes to 10.3 and is clamped to 10.
template <class T> struct Scale {
    T Least, Most, Step;

    /// Nothing at the end of the range.
    std::optional<T> Next(T value, int direction) const {
        // Only the limit in the direction of travel is tested, so a value outside the range can
        // still come back: a ride height of 30 stepped down becomes 25, then 20 by the clamp. A
        // direction of 0 counts as upward.
        if (direction < 0 ? value <= Least : value >= Most) {
            return std::nullopt;
        }
        return std::clamp(value + T(direction) * Step, Least, Most);
    }
};
constexpr Scale<int> GearRatios{0, 10, 1};
constexpr Scale<int> RideHeights{-35, 20, 5}; // Millimetres.
constexpr Scale<float> Cambers{0, 10, 0.5f};  // Degrees.

constexpr float FoldSeconds = 0.05f;

/// Also on a tab that is shut.
void Fold(ScaleAnimatedEnable& buttons) { buttons.Hide(FoldSeconds, 0, false, true); }

} // namespace

// Needs a car in mVehicleSetup, as do the other steppers. At the end of the range the whole body
// is skipped, so there is no sound and no refresh. The setup and mVehicleInfo are written
// together, ahead of OnTuned, which redraws from them.
void UIGarage::StepGearRatio(int direction) {
    if (const auto ratio = GearRatios.Next(mVehicleSetup->FinalDriveAdjustment(), direction)) {
        mVehicleSetup->SetFinalDriveAdjustment(*ratio);
        mVehicleInfo->GearRatios.Set(*ratio);
        OnTuned();
    }
}

void UIGarage::StepRideHeight(int direction) {
    if (const auto height = RideHeights.Next(mVehicleSetup->RideHeightAdjusment(), direction)) {
        mVehicleSetup->SetRideHeightAdjusment(*height);
        mVehicleInfo->RideHeight.Set(*height);
        OnTuned();
    }
}

// Half degrees are exact in a float, so twenty steps up from 0 reach 10 with no rounding drift,
// and the next one gives nothing.
void UIGarage::StepFrontCamber(int direction) {
    if (const auto camber = Cambers.Next(mVehicleSetup->FrontCamberAdjustment(), direction)) {
        mVehicleSetup->SetFrontCamberAdjustment(*camber);
        mVehicleInfo->FrontCamber.Set(*camber);
        OnTuned();
    }
}

void UIGarage::StepRearCamber(int direction) {
    if (const auto camber = Cambers.Next(mVehicleSetup->RearCamberAdjustment(), direction)) {
        mVehicleSetup->SetRearCamberAdjustment(*camber);
        mVehicleInfo->RearCamber.Set(*camber);
        OnTuned();
    }
}

// The common end of the four steppers, called only after a value has really changed. The sound may
// be absent; the redraw happens either way.
void UIGarage::OnTuned() {
    if (IMenuSoundInterface* sound = Sound()) {
        sound->PlaySetupSound();
    }
    UpdateReflection();
    RefreshUIData();
}

void UIGarage::RefreshTuningValues() {
    const IVehicleSetupInterface& car = *mVehicleSetup;
    // The slider takes a share of the range, so a ratio of 7 gives 0.7. This works without an
    // offset because the range starts at 0, and the casts prevent an integer division that would
    // give 0 for everything below 10.
    GearRatioTuneSlider->SetValue(float(car.FinalDriveAdjustment()) / float(GearRatios.Most));
    RideHeightTuneLabel->SetText(std::to_string(car.RideHeightAdjusment()) + " MM");
    FrontCamberTuneLabel->SetText(FormatNumber(car.FrontCamberAdjustment(), "0.0") + " °");
    RearCamberTuneLabel->SetText(FormatNumber(car.RearCamberAdjustment(), "0.0") + " °");
    // One price serves both labels, since both accept handlers pay the same PaintUpgradeCost_.
    for (Label* price : {BodyPaintPrice.Get(), RimPaintPrice.Get()}) {
        price->SetText(std::to_string(car.PaintUpgradeCost_()));
    }
}

// The colour goes on the car at once as a preview, before anything is paid. The thumb position in
// the setup is left alone until the paint is accepted, so that a rejection has a place to go back
// to. Without a car the event is ignored.
void UIGarage::OnBodyColorChanged(bool changed, Color color) {
    if (mVehicleSetup) {
        mVehicleSetup->SetBodyColor(color);
        mVehicleInfo->BodyColor = color;
        // When the flag is false the colour is still applied, but no accept and reject buttons are
        // brought up.
        if (changed) {
            mBodyColorChangeButtonsAE.Show(FoldSeconds, 0);
        }
    }
}

void UIGarage::OnRimColorChanged(bool changed, Color color) {
    if (mVehicleSetup) {
        mVehicleSetup->SetRimColor(color);
        mVehicleInfo->RimColor = color;
        if (changed) {
            mRimColorChangeButtonsAE.Show(FoldSeconds, 0);
        }
    }
}

void UIGarage::OnAcceptBodyColorButtonClicked() {
    // The test for hiding comes first, so a second click while the buttons fold away never reaches
    // Pay and is not charged. If Pay returns false, the buttons stay and nothing is stored.
    if (!mBodyColorChangeButtonsAE.Hiding() && Pay(mVehicleSetup->PaintUpgradeCost_())) {
        // From here on this is the position that RejectBodyColor returns to.
        mVehicleSetup->SetBodyColorThumbPosition_(BodyColorPicker->ThumbPosition());
        Fold(mBodyColorChangeButtonsAE);
        OnCarsChangedEvent.Fire();
    }
}

void UIGarage::OnAcceptRimColorButtonClicked() {
    if (!mRimColorChangeButtonsAE.Hiding() && Pay(mVehicleSetup->PaintUpgradeCost_())) {
        mVehicleSetup->SetRimColorThumbPosition_(RimColorPicker->ThumbPosition());
        Fold(mRimColorChangeButtonsAE);
        OnCarsChangedEvent.Fire();
    }
}

void UIGarage::OnRejectBodyColorButtonClicked() {
    PlayButtonSound();
    RejectBodyColor();
}

void UIGarage::OnRejectRimColorButtonClicked() {
    PlayButtonSound();
    RejectRimColor();
}

// Moves only the picker's thumb, to the last accepted position, and sets no colour itself. The
// buttons are folded even when there is no car.
void UIGarage::RejectBodyColor() {
    if (mVehicleSetup) {
        BodyColorPicker->SetThumbPosition(mVehicleSetup->BodyColorThumbPosition_());
    }
    Fold(mBodyColorChangeButtonsAE);
}

void UIGarage::RejectRimColor() {
    if (mVehicleSetup) {
        RimColorPicker->SetThumbPosition(mVehicleSetup->RimColorThumbPosition_());
    }
    Fold(mRimColorChangeButtonsAE);
}

// Drops both previews without the click sound that the two button handlers play.
void UIGarage::RejectPaint() {
    RejectBodyColor();
    RejectRimColor();
}

void UIGarage::OnPlateChanged(const std::string& text) {
    mVehicleInfo->Plate.Set(text);
    mVehicleSetup->SetPlate(text);
    UpdateReflection();
}

// Goes through OnPlateChanged, so the final text is stored in both places before the input loses
// focus.
void UIGarage::OnPlateSumbited(const std::string& text) {
    OnPlateChanged(text);
    PlateLabelInput->SetFocus(false);
}

} // namespace vx
