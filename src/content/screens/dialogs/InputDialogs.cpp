// The dialogs with a field: the player's name, the friend code's keypad, and the invitation.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "engine/tween/PropertyTween.h"
#include "menu/dialogs/MultiplayerFriendsInput.h"
#include "menu/dialogs/MultiplayerInviteFriendsInput.h"
#include "menu/dialogs/NickNameInput.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {
namespace {

using Keypad = MultiplayerFriendsInput;
using Invitation = MultiplayerInviteFriendsInput;

// The keypad's field and the invitation's field share this style, so a code looks the same where
// it is typed and where it is sent.
constexpr TextStyle CodeStyle = Styles::Digits.Sized(44).Tinted(Theme::Yellow);

// clang-format off
template <class Controller> Node Field(Controller& controller, const TextStyle& style) {
    // Works for a controller that has an Input reference and an OnFilterClicked method fit for the
    // change event; a type without them fails to compile. The submit event is left alone, so a
    // dialog that reacts to it must connect it itself, as the name dialog and the keypad do.
    return InputField({.Style = style}).Bind(controller.Input).On(&TextInput::OnChangeEvent, controller, &Controller::OnFilterClicked);
}

// Submitting the field and pressing the button both end in OnDoneButtonClicked, so a name is
// accepted by one path. The submitted string is ignored here, since the controller already holds
// the field through Input.
void BuildNickName(const MenuHost& host) {
    auto& input = AddController<NickNameInput>(host);
    BuildPopUp(host.PopUps, input, "NameDialog", Dialog(Closable(Loc(MenuText::eEnterNickName), input, &TextPrompt::OnCloseButtonClicked), {
        Art(Sprites::Disc, {.Tint = Theme::Raised}, {Icon("account", Theme::Yellow).Size(56)}).Left().Top(8).Size(80),
        Field(input, Styles::Heading.Sized(36)).Named("NameField").Left(96).Right().Top(8).Height(80)
            .On(&TextInput::OnSubmitEvent, input, [&input](const std::string&) { input.OnDoneButtonClicked(); }),
        PrimaryButton({.Text = Loc(MenuText::eDone), .Icon = "icon:check"}).Named("NameDone").Bottom().OnClick(input, &TextPrompt::OnDoneButtonClicked),
    }).Size(640, 304).Y(96));
    // The menu gets its reference last, when the controller's field and sheet have been bound by
    // the build above.
    host.Menu.mNickNameInput = input;
}

// The digit is captured by value, because the parameter is gone when the key is clicked. The
// keypad is captured by reference and must outlive its keys. The object's name follows the digit,
// so 7 gives "Key7".
Node DigitKey(Keypad& keypad, int digit) {
    return TileButton({}, {Text(std::to_string(digit), Styles::Digits.Sized(36))}).Named("Key" + std::to_string(digit))
        .OnClick(keypad, [&keypad, digit] { keypad.OnDigitClick(digit); });
}

void BuildKeypad(const MenuHost& host) {
    auto& keypad = AddController<Keypad>(host);
    // Repeat counts from 0 to 8, so adding one gives the keys 1 to 9, three full rows of the grid.
    Nodes keys = Repeat(9, [&keypad](int i) { return DigitKey(keypad, i + 1); });
    // An empty cell starts the fourth row: it puts 0 under 8 and the backspace under 9. Without it
    // both would move one column to the left.
    keys.push_back(Group());
    keys.push_back(DigitKey(keypad, 0));
    keys.push_back(TileButton({}, {Icon("backspace", Theme::Red).Size(36)}).Named("KeyBack").OnClick(keypad, &Keypad::OnBackSpaceClick));
    // Submitting the field goes to OnFieldSubmitted, not to the button's OnDoneButtonClicked, so
    // the controller can tell the two apart. The button's caption is bound through DoneButtonLabel
    // and given no text here.
    BuildPopUp(host.PopUps, keypad, "CodeDialog", Dialog(Closable(Loc(MenuText::eRaceWithFriends), keypad, &Keypad::OnCloseButtonClicked), {
        Column({.Gap = 16}, {
            Text(Loc(MenuText::eEnterSameCode), Styles::Caption).Height(48),
            Field(keypad, CodeStyle).Named("CodeField").Left().Right().Height(72)
                .On(&TextInput::OnSubmitEvent, keypad, [&keypad](const std::string&) { keypad.OnFieldSubmitted(); }),
            Grid({.Columns = 3, .Gap = Vec2{12}}, keys).Grow(),
            PrimaryButton({.Caption = &keypad.DoneButtonLabel}).Named("CodeDone").Left(8).Right(8).Bind(keypad.DoneButton)
                .OnClick(keypad, &Keypad::OnDoneButtonClicked),
        }),
    }).Size(560, host.Portrait ? 760 : 664));
    host.Menu.mMultiplayerFilterInput = keypad;
}

// The disc is 44 wide and the text starts at 60, which leaves 16 between them. The fixed height of
// 64 keeps the steps evenly spaced, whatever the length of their sentences.
Node Step(const char* number, const Words& words) {
    return Group({
        Art(Sprites::Disc, {.Tint = Theme::Yellow}, {Text(number, Styles::Heading.Tinted(Theme::Ink))}).Left().Size(44),
        Text(words, Styles::Caption.Sized(23), Align::Left).Fill().Left(60),
    }).Height(64);
}

// Builds two alternative bodies in one sheet, one with a code to send and one for a room that
// others can see. Both are bound and neither is hidden here, so whatever uses LinkSection and
// PortalSection must show just one. The race button lies outside them and serves both.
void BuildInvitation(const MenuHost& host) {
    auto& invitation = AddController<Invitation>(host);
    // The pulse can only be added once the share button exists, hence the Then step; its tween
    // goes to ShareButtonTwin so that the controller can reach it. The two buttons take 288 + 20 +
    // 288 = 596 of the sheet's 680.
    BuildPopUp(host.PopUps, invitation, "InviteDialog", Dialog(Closable(Loc(MenuText::eRaceWithFriends), invitation, &Invitation::OnCloseButtonClicked), {
        Column({.Gap = 16, .Justify = 0}, {
            Step("1", Loc(MenuText::eSendCodeFirst)),
            Field(invitation, CodeStyle).Named("RoomField").Left().Right().Height(80),
            Row({.Gap = 20}, {
                SecondaryButton({.Text = Loc(MenuText::eCopy), .Icon = "icon:content-copy"}).Named("CopyLink").Width(288)
                    .OnClick(invitation, &Invitation::OnCopyLinkButtonClicked),
                PrimaryButton({.Text = Loc(MenuText::eSend), .Icon = "icon:share-variant", .Tint = Theme::Blue}).Named("ShareLink").Width(288)
                    .OnClick(invitation, &Invitation::OnShareButtonClicked).Then([&invitation](Object& button) { invitation.ShareButtonTwin = AddPulse(button, 1.04f); }),
            }).Height(72),
            Rule(),
            Step("2", Loc(MenuText::eThenPressRace)),
        }).Bind(invitation.LinkSection),
        Column({.Gap = 16, .Justify = 0}, {
            Step("1", Loc(MenuText::eRoomIsVisible)),
            Step("2", Loc(MenuText::eAlsoInviteThem)),
            Step("3", Loc(MenuText::ePressRaceToConnect)),
        }).Bind(invitation.PortalSection),
        PrimaryButton({.Text = Loc(MenuText::eRace), .Icon = "icon:flag-checkered"}).Named("InviteDone").Bottom().Width(288).Bind(invitation.DoneButton)
            .OnClick(invitation, &Invitation::OnDoneButtonClicked),
    }).Size(NarrowSheet, 552));
    host.Menu.mMultiplayerInviteInput = invitation;
}
// clang-format on

} // namespace

// Each dialog adds its own controller and fills its own field of the menu, so none of these calls
// reads what another has built.
void BuildInputs(const MenuHost& host) {
    BuildNickName(host);
    BuildInvitation(host);
    BuildKeypad(host);
}

} // namespace vx::screens
