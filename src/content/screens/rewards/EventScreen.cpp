// The poster of the timed event: its car, and the time to its start or its end.
#include "content/screens/dialogs/PopUpParts.h"
#include "content/screens/rewards/PrizeArt.h"
#include "content/screens/rewards/Rewards.h"
#include "menu/rewards/FormulaEventMenu.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {

void BuildEventPage(const MenuHost& host) {
    auto& page = AddController<FormulaEventMenu>(host);
    DialogDesc frame = Closable("", page, &FormulaEventMenu::OnCloseButtonClicked);
    frame.Heading = &page.MainLabel;
    // clang-format off
    BuildPopUp(host.PopUps, page, "EventPage", Dialog(frame, {
        Art(Sprites::Rounded, {.Tint = Color::Hex(0x2C5BF0), .FootTint = Color::Hex(0x404068)}, {
            Clip({PrizeArt::Rays(Theme::Blue).Size(720)}).Fill(2),
            Art("Formula1").Size(512, 256).Top(),
            Text("", Styles::Heading.Shadowed()).Left(16).Right(16).Bottom(12).Height(48).Bind(page.MainDescriptionLabel),
        }).Top().Bottom(104),
        Group({
            Text("", Styles::Small.Sized(20), Align::Left).Left().Width(304).Top().Height(28).Bind(page.DescriptionLabel),
            IconText("icon:timer", "", Styles::Money.Sized(44), Align::Left).Left().Width(304).Bottom().Height(52).Bind(page.TimeLeftLabelInside),
            PrimaryButton({.Caption = &page.EventButtonLabel}).Named("EnterEvent").Right(8).Size(296, 72)
                .OnClick(page, &FormulaEventMenu::OnEventButtonClicked),
        }).Bottom().Height(80),
    }).Size(NarrowSheet, 536));
    // clang-format on
    host.Menu.mFormula1EventMenu = page;
}

} // namespace vx::screens
