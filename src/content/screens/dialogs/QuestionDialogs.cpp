// The dialogs that ask for a decision: leaving, rating, the privacy terms and tracking.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "foundation/web/URLLoader.h"
#include "game/entry/QIVStringKeys.h"
#include "menu/dialogs/ExitGameManager.h"
#include "menu/dialogs/IosAttDialog.h"
#include "menu/dialogs/PrivacyDialog.h"
#include "menu/dialogs/RateUsMenuManager.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {
namespace {

// Asks for the picture only when an address is set; with an empty one, no request starts and the
// picture keeps what it has.
void FetchPromotedPicture(Picture& picture) {
    const std::string& address = QIVStringKeys::Instance().ExitGameTWQTextureLink;
    if (!address.empty()) {
        // Loading can finish after the picture has been destroyed. The callback therefore holds a
        // Ref and tests it before use, where a plain reference could dangle; a texture that comes
        // too late is dropped.
        URLLoader::Instance().LoadTexture(address, [shown = Ref(picture)](std::shared_ptr<Texture> texture) {
            if (shown) {
                shown->SetTexture(std::move(texture));
            }
        });
    }
}

// clang-format off
Node Answers(Nodes buttons) { return Row({.Gap = 20}, std::move(buttons)).Bottom().Height(64); }

/// A pictogram in a ring, with a sentence beside it.
Node Statement(std::string_view icon, Color tint, const Words& words) {
    // The ring ends at 16 + 96 = 112 and the text starts at 136, 24 further on. The bottom inset
    // of 88 keeps clear of the row of answers, which is 64 high, and leaves 24 above it.
    return Group({
        Art(Sprites::RingThin, {.Tint = tint}, {Art(Sprites::Glow, {.Tint = tint.WithAlpha(0.35f)}), Icon(icon, tint).Size(56)}).Left(16).Size(96),
        Text(words, Styles::Heading.Fitted(Overflow::eWrap), Align::Left).Fill().Left(136),
    }).Top().Bottom(88);
}

// Builds the question first and then a second card in the same layer, which is why the layer that
// BuildPopUp returns is kept here. The card comes and goes with the dialog, yet has its own
// OtherGameRoot, so it can be hidden while the question stays.
void BuildExit(const MenuHost& host) {
    auto& exit = AddController<ExitGameManager>(host);
    Object& layer = BuildPopUp(host.PopUps, exit, "ExitDialog", Dialog({.Title = Loc(MenuText::eExit)}, {
        Statement("power", Theme::Red, Loc(MenuText::eExitQuestion)),
        Answers({
            SecondaryButton({.Text = Loc(MenuText::eCancel)}).Named("Stay").OnClick(exit, &ExitGameManager::OnCancelButtonClicked),
            PrimaryButton({.Text = Loc(MenuText::eExit)}).Named("QuitGame").OnClick(exit, &ExitGameManager::OnQuitButtonClicked),
        }),
    }).Size(608, 328).Y(24), OverDailyPages);
    // Measured from their middles, the sheet spans 24 ± 164, or -140 to 188, and this card -240 ±
    // 80, or -320 to -160. That leaves 20 between them; a change to either height or Y must keep
    // them apart.
    Build(layer, Card({.Tint = Theme::Sheet}, {
        Photo({.CornerRadius = 6}).Left(12).Size(240, 136).Bind(exit.OtherGameTexture).Set<Picture>(FetchPromotedPicture),
        Text(Loc(MenuText::eRallyGame), Styles::Heading).Left(268).Right(16).Top(16).Height(48),
        PrimaryButton({.Text = Loc(MenuText::eDownload), .Icon = "icon:download", .Tint = Theme::Green}).Named("Download").Left(292).Right(40).Bottom(20)
            .OnClick(exit, &ExitGameManager::OnDownloadButtonClicked),
    }).Size(608, 160).Y(-240).Blocking().Bind(exit.OtherGameRoot));
    host.Menu.mExitGameMenu = exit;
}

Node Star(int index) {
    // The middle star is the largest and each step away takes off 12: indices 0 to 4 give 72, 84,
    // 96, 84 and 72. The centre is fixed at index 2, so the formula suits a row of five.
    const float size = 96 - 12 * float(std::abs(index - 2));
    return Art(Sprites::Glow, {.Tint = Theme::Yellow.WithAlpha(0.3f)}, {
        Art("icon:star", {.Tint = Color::Hex(0xFFE066), .FootTint = Color::Hex(0xFFA020)}),
    }).Size(size).Then([](Object& star) { AddPulse(star, 1.08f); });
}

// The close button has its own handler, apart from those for never, later and rate, so the
// controller can treat closing as a fourth outcome.
void BuildRating(const MenuHost& host) {
    using Prompt = RateUsMenuManager;
    auto& prompt = AddController<Prompt>(host);
    // The parts are stacked by hand: stars from 0 to 96, the request from 104 to 176, the remark
    // from 180 to 240. A taller part needs those below it moved, and perhaps a higher sheet, since
    // the answers are fixed to the bottom.
    BuildPopUp(host.PopUps, prompt, "RateDialog", Dialog(Closable(Loc(MenuText::eRateUs), prompt, &Prompt::OnCloseButtonClicked), {
        Row({.Gap = 4}, Repeat(5, Star)).Top().Height(96),
        Text(Loc(MenuText::eRateInStore), Styles::Heading.Fitted(Overflow::eWrap)).Left(24).Right(24).Top(104).Height(72),
        Text(Loc(MenuText::eYourCommentsMatter), Styles::Body.Sized(21).Tinted(Theme::Muted)).Left(24).Right(24).Top(180).Height(60),
        Answers({
            SecondaryButton({.Text = Loc(MenuText::eNever), .TextSize = 24}).Named("RateNever").Width(168).OnClick(prompt, &Prompt::OnNeverButtonClicked),
            SecondaryButton({.Text = Loc(MenuText::eLater), .TextSize = 24}).Named("RateLater").Width(168).OnClick(prompt, &Prompt::OnLaterButtonClicked),
            PrimaryButton({.Text = Loc(MenuText::eRateUs), .Icon = "icon:star"}).Named("Rate").OnClick(prompt, &Prompt::OnRateButtonClicked),
        }),
    }).Size(NarrowSheet, 448), OverDailyPages);
    host.Menu.mRateUsMenu = prompt;
}

} // namespace

// These two go through the menu's host; the privacy and tracking dialogs are built by their own
// functions on a root object.
void BuildQuestions(const MenuHost& host) {
    BuildRating(host);
    BuildExit(host);
}

// Needs no MenuHost: the controller is a component of the root, and the pop-up is built under that
// same root. AddController is not used, so no SoundController is set here. The returned reference
// is valid only while the root keeps the component.
PrivacyDialog& BuildPrivacyDialog(Object& root) {
    auto& dialog = root.Add<PrivacyDialog>();
    // No OnClose is given, so quitting and accepting are the ways out that this sheet wires up.
    // The column stops 80 above the bottom, 16 clear of the answers.
    BuildPopUp(root, dialog, "PrivacyDialog", Dialog({.Title = Loc(GameText::ePrivacyPolicyTitle)}, {
        Column({.Gap = 12}, {
            Text(Loc(GameText::eInterestBasedAds), Styles::Caption.Fitted(Overflow::eWrap), Align::TopLeft).Height(72),
            SectionTitle(Loc(GameText::eByAccepting)),
            Text(Loc(GameText::eConsentWithAds), Styles::Body.Sized(21), Align::TopLeft).Grow(),
            SecondaryButton({.Text = Loc(GameText::eReadPrivacyPolicy), .Icon = "icon:shield", .TextSize = 22}).Named("ReadPolicy").Size(500, 52)
                .OnClick(dialog, &PrivacyDialog::OnPrivacyPolicyButtonClicked),
        }).Top().Bottom(80),
        Answers({
            SecondaryButton({.Text = Loc(GameText::eQuit)}).Named("QuitPrivacy").OnClick(dialog, &PrivacyDialog::OnQuitButtonClicked),
            PrimaryButton({.Text = Loc(GameText::eAccept)}).Named("AcceptPolicy").OnClick(dialog, &PrivacyDialog::OnAcceptButtonClicked),
        }),
    }).Size(NarrowSheet, 672));
    return dialog;
}

// Built on a root like the privacy dialog and with the same lifetime. It offers a single answer
// and no OnClose, so OnAcceptButtonClicked is the one method that this sheet connects.
IosAttDialog& BuildTrackingDialog(Object& root) {
    auto& dialog = root.Add<IosAttDialog>();
    BuildPopUp(root, dialog, "TrackingDialog", Dialog({.Title = Loc(GameText::eMakeAdsRelevant)}, {
        Statement("target", Theme::Blue, Loc(GameText::eAllowTracking)),
        Answers({PrimaryButton({.Text = Loc(GameText::eNext)}).Named("AcceptTracking").OnClick(dialog, &IosAttDialog::OnAcceptButtonClicked)}),
    }).Size(NarrowSheet, 368));
    return dialog;
}
// clang-format on

} // namespace vx::screens
