// The platform's two questions: consent to ads, and signing in.
#include "content/screens/platform/PlatformKit.h"
#include "platform/consent/ConsentForm.h"
#include "platform/games/GamePages.h"

namespace vx::screens::platform {
namespace {

Node Emblem(std::string_view icon) {
    return Art(Sprites::Disc, {.Tint = Theme::Raised}, {Icon(icon, Theme::Yellow).Size(64)}).Size(112).Left(8);
}

void LayOutConsent(consent::ConsentForm& form) {
    // Both answers look alike, so that the form pushes nobody.
    const auto answer = [&form](const char* key, const char* icon, bool agrees) {
        return SecondaryButton({.Text = Say(key), .Icon = icon}).Named(key).Width(304).OnClick(form, [&form, agrees] {
            form.Answer(agrees);
        });
    };
    // clang-format off
    Show(form, {
        Dimmer(),
        Dialog({.Title = Say("ConsentTitle")}, {
            Emblem("shield").Top(24),
            Text(Say("ConsentText"), Styles::Body, Align::Left).Left(152).Right(8).Top().Height(160),
            Row({}, {answer("Refuse", "icon:close", false), answer("Agree", "icon:check", true)}).Bottom().Height(64),
        }).Size(720, 368),
    });
    // clang-format on
}

void LayOutSignIn(games::SignInDialog& dialog) {
    using games::SignInDialog;
    const auto name = std::make_shared<Ref<TextInput>>();
    // clang-format off
    ShowDialog(dialog, Say("GameServices"), {720, 384}, {
        Emblem("account-circle").Top(24),
        Text(Say("SignInText"), Styles::Body, Align::Left).Left(152).Right(8).Top().Height(80),
        // The suggestion is a hint, so that what the player types does not run on from the guest's name.
        InputField({.Placeholder = dialog.SuggestedName.empty() ? Say("YourName") : dialog.SuggestedName,
                    .MaxLength = SignInDialog::MaxNameCharacters})
            .Named("SignInName").Left(152).Right(8).Top(96).Bind(*name).On(&TextInput::OnSubmitEvent, dialog, &SignInDialog::Accept),
        Row({}, {
            SecondaryButton({.Text = Say("NotNow")}).Named("SignInDecline").Width(304).OnClick(dialog, &SignInDialog::Back),
            PrimaryButton({.Text = Say("SignIn")}).Named("SignInAccept").Width(304).OnClick(dialog, [&dialog, name] { dialog.Accept((*name)->Text()); }),
        }).Bottom().Height(64),
    });
    // clang-format on
}

} // namespace

void AddQuestionScreens() {
    ScreenLayout<consent::ConsentForm>::Set(LayOutConsent);
    ScreenLayout<games::SignInDialog>::Set(LayOutSignIn);
}

} // namespace vx::screens::platform
