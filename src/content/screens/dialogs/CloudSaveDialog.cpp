// The cloud's progress above the device's, with the buttons or the question between them.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "menu/dialogs/UISaveLoad.h"

namespace vx::screens {
namespace {

// clang-format off
Node Figure(MenuText::Id caption, const std::string& icon, Ref<Label>& label) {
    // The dash stands there until the dialog writes a value to the bound label.
    return Group({
        Text(Loc(caption), Styles::Small, Align::Left).Left().Right().Top().Height(24),
        IconText(icon, "-", Styles::Money.Sized(32), Align::Left).Left().Right().Bottom().Height(40).Bind(label),
    });
}

// The column is const, yet its members get bound, which works because they refer to fields kept
// elsewhere. The race coin figure is bound twice: its label for the amount, and the whole figure
// as a widget, so that caption, icon and amount can be hidden as one. The figures start at 140 -
// 12 - 68 = 60, which is 12 under the title row.
Node Side(const Words& title, const std::string& icon, Color tint, const UISaveLoad::Column& side) {
    return Card({.Tint = Theme::Raised, .Accent = tint}, {
        IconText(icon, title, Styles::Heading.Tinted(tint), Align::Left).Left(24).Width(256).Top(12).Height(36),
        Row({.Gap = 8}, {
            Text(Loc(MenuText::eDateCaption), Styles::Small, Align::Right),
            Text("-", Styles::Caption.Sized(20), Align::Right).Width(192).Bind(side.Date),
        }).Right(20).Width(304).Top(12).Height(36),
        Row({.Reflows = true}, {
            Figure(MenuText::eCashCaption, Sprites::Cash, side.Cash),
            Figure(MenuText::eGoldCaption, Sprites::Coin, side.Gold),
            Figure(MenuText::eVehiclesCaption, "icon:car", side.Cars),
            Figure(MenuText::eMultiplayerRaceCoin, Sprites::Token, side.MultilayerRaceCoin).Bind(side.MultilayerRaceCoinWidget),
        }).Left(24).Right(20).Bottom(12).Height(68),
    }).Height(140);
}

// The message ends 76 above the foot, 8 over the buttons, which take 4 + 64. It starts empty, and
// the dialog sets its text.
Node Choice(UISaveLoad& dialog) {
    return Group({
        Text("", Styles::Body.Sized(23)).Left(8).Right(8).Top().Bottom(76).Bind(dialog.MessageLabel),
        Row({.Gap = 24, .Reflows = true}, {
            PrimaryButton({.Text = Loc(MenuText::eSave), .Icon = "icon:cloud-upload"}).Named("CloudSave").Width(272).Bind(dialog.SaveButton)
                .OnClick(dialog, &UISaveLoad::OnSaveButtonClicked),
            PrimaryButton({.Text = Loc(MenuText::eLoad), .Icon = "icon:cloud-download", .Tint = Theme::Blue}).Named("CloudLoad").Width(272).Bind(dialog.LoadButton)
                .OnClick(dialog, &UISaveLoad::OnLoadButtonClicked),
        }).Bottom(4).Height(64),
    });
}

// The arrow first points down, from the cloud's card to the device's, and is bound so that the
// dialog can reach it. The text starts at 128, past the arrow's 112 and a gap of 16.
Node Confirmation(UISaveLoad& dialog) {
    return Group({
        Icon("arrow-down-bold", Theme::Yellow).Left().Size(112).Bind(dialog.ConfirmationArrowSprite),
        Text("", Styles::Body.Sized(23), Align::Left).Left(128).Right().Top().Bottom(76).Bind(dialog.LoadSaveWarning),
        Row({.Gap = 20, .Justify = 0}, {
            SecondaryButton({.Text = Loc(MenuText::eCancel)}).Named("CloudCancel").Width(224).OnClick(dialog, &UISaveLoad::OnCancelButtonClicked),
            PrimaryButton({.Text = Loc(MenuText::eContinue)}).Named("CloudContinue").OnClick(dialog, &UISaveLoad::OnContinueButtonClicked),
        }).Left(132).Right().Bottom(4).Height(64),
    });
}

} // namespace

void BuildCloudSave(const MenuHost& host) {
    // The controller comes first, since the nodes are bound to its fields while they are built.
    auto& dialog = AddController<UISaveLoad>(host);
    // The choice and the confirmation fill the same space between the two cards and are bound to
    // separate fields, so the dialog has to show one and hide the other. That space grows to
    // whatever the cards, 140 high each, leave of the sheet.
    BuildPopUp(host.PopUps, dialog, "CloudDialog", Dialog(Closable(Loc(MenuText::eSaveLoadTitle), dialog, &UISaveLoad::OnCloseButtonClicked), {
        Column({}, {
            Side(Loc(MenuText::eCloud), "icon:cloud", Theme::Blue, dialog.CloudColumn()),
            Group({Choice(dialog).Bind(dialog.SaveLoadDialog), Confirmation(dialog).Bind(dialog.ConfirmationDialog)}).Grow(),
            Side(Loc(MenuText::eLocalCaption), "icon:monitor", Theme::Yellow, dialog.LocalColumn()),
        }),
    }).Size(NarrowSheet, 624), OverDailyPages);
}
// clang-format on

} // namespace vx::screens
