// The tabs for a car that the player has: upgrades, tuning, paint, rims and plate.
#include "content/models/PaintSpectrum.h"
#include "content/screens/Loc.h"
#include "content/screens/garage/GarageParts.h"
#include "menu/garage/QIVColorPicker.h"
#include "menu/garage/UIGarage.h"
#include "toolkit/screens/NodeData.h"
#include "ui/controls/UITabControl.h"

namespace vx::screens::garage {

namespace {

using Handler = void (UIGarage::*)();

// The height of the tab row. As a column the tabs are 1.5 times as wide, 84.
constexpr float TabSize = 56;
constexpr size_t PlateLetters = 10;

// clang-format off
Node Section(std::string name, Nodes children) {
    // The children sit in a group of their own, so Padding holds for all of them and their offsets
    // count from inside it.
    return Card({.Tint = PanelTint}, {Group(std::move(children)).Fill(Padding)})
        .Named(std::move(name)).Pivot(Align::Top).Blocking();
}

// The caption takes the address of widgets.UpgradePrice and the nodes bind to its other members,
// so callers pass the page's own set by reference and not a temporary copy.
Node UpgradeRow(UIGarage& page, std::string name, MenuText::Id title, std::string icon,
                const UIGarage::UpgradeWidgets& widgets, Handler buy) {
    // The level and its bar stop 128 + 2 * 8 = 144 from the right edge, which leaves one gap on
    // each side of the button. The "Upgraded" card shares the button's group and starts hidden; it
    // reaches 1 beyond the button on each side, so it covers it completely when shown.
    constexpr Vec2 ButtonSize{128, 48};
    return Card({.Tint = Theme::Raised.WithAlpha(0.55f)}, {
        Art(std::move(icon)).Left(12).Size(36),
        Text(Loc(title), Styles::Heading.Sized(22), Align::Left).Left(60).Right(Gap).Top(4).Height(28),
        Group({
            Text("", Styles::Caption.Sized(19).Tinted(Theme::Green), Align::Left).Top(2).Height(24).Bind(widgets.UpgradeLevel),
            Bar({.Tint = Theme::Green, .Slant = Theme::Slant}).Left().Right().Bottom(8).Height(6).Bind(widgets.StepsBought),
        }).Left(60).Right(ButtonSize.x + 2 * Gap).Bottom(Gap).Height(ButtonSize.y),
        Group({
            PrimaryButton({.Icon = Sprites::Cash, .TextSize = 22, .Caption = &widgets.UpgradePrice})
                .Named(std::move(name)).Fill().OnClick(page, buy).Bind(widgets.UpgradeButton),
            Card({.Tint = Color::Hex(0x1B5A34), .Slant = Theme::Slant}, {Icon("check").Size(36)})
                .Named("Upgraded").Fill(-1).Hidden().Bind(widgets.UpgratedSprite),
        }).Right(Gap).Bottom(Gap).Size(ButtonSize.x, ButtonSize.y),
    });
}

// Each row joins the widgets of one upgrade to the handler that buys it. The two must name the
// same upgrade, or a row would show one price and buy something else.
Node Upgrades(UIGarage& page) {
    return Section("Upgrades", {Column({.Gap = Gap}, {
        UpgradeRow(page, "UpgradeEngine", MenuText::eEngine, "icon:engine", page.WidgetsOf(UIGarage::Upgrade::eEngine), &UIGarage::OnEngineUpgradeButtonClicked),
        UpgradeRow(page, "UpgradeBrakes", MenuText::eBrakes, BrakeIcon, page.WidgetsOf(UIGarage::Upgrade::eBrake), &UIGarage::OnBrakeUpgradeButtonClicked),
        UpgradeRow(page, "UpgradeHandling", MenuText::eHandling, "icon:steering", page.WidgetsOf(UIGarage::Upgrade::eHandling), &UIGarage::OnHandlingUpgradeButtonClicked),
    })});
}

// The value is any node, so the same stepper carries a label or the gear ratio's bar. "Less" and
// "More" repeat in each stepper; only the outer name tells them apart.
Node Stepper(UIGarage& page, std::string name, MenuText::Id title, Node value, Handler less, Handler more) {
    // A button ends at 4 + 56 = 60 and the value starts at 56 + 12 = 68, so 8 stay free between
    // them on either side.
    constexpr float Side = 56;
    return Group({
        Art(Sprites::Rounded, {.Tint = Theme::Well}),
        IconButton("minus").Named("Less").Left(4).Size(Side).OnClick(page, less),
        IconButton("plus").Named("More").Right(4).Size(Side).OnClick(page, more),
        Text(Loc(title), Styles::Small.Sized(16)).Left(Side + Gap).Right(Side + Gap).Top(4).Height(22),
        value.Left(Side + Padding).Right(Side + Padding).Bottom(4).Height(34),
    }).Named(std::move(name));
}

Node Tuning(UIGarage& page) {
    // The text starts empty; the page writes the figure through the label bound here.
    const auto value = [](Ref<Label>& label) { return Text("", Styles::Money).Bind(label); };
    const TextStyle end = Styles::Small.Sized(14).Tinted(Theme::White);
    // The gear ratio has no figure: its bar shows the place between short and long, whose captions
    // take half of the width each.
    const Node ratio = Group({
        Bar().Left().Right().Top(5).Height(8).Bind(page.GearRatioTuneSlider),
        Text(Loc(MenuText::eShort), end, Align::Left).SpanX(0, 0.5f).Bottom().Height(18),
        Text(Loc(MenuText::eLong), end, Align::Right).SpanX(0.5f, 1).Bottom().Height(18),
    });
    return Section("Tuning", {Column({.Gap = Gap}, {
        Stepper(page, "GearRatio", MenuText::eGearRatio, ratio,
                &UIGarage::OnDecreaseGearRatioButtonClicked, &UIGarage::OnIncreaseGearRatioButtonClicked),
        Stepper(page, "RideHeight", MenuText::eRideHeight, value(page.RideHeightTuneLabel),
                &UIGarage::OnDecreaseRideHeightButtonClicked, &UIGarage::OnIncreaseRideHeightButtonClicked),
        Stepper(page, "FrontCamber", MenuText::eFrontCamber, value(page.FrontCamberTuneLabel),
                &UIGarage::OnDecreaseFrontCamberButtonClicked, &UIGarage::OnIncreaseFrontCamberButtonClicked),
        Stepper(page, "RearCamber", MenuText::eRearCamber, value(page.RearCamberTuneLabel),
                &UIGarage::OnDecreaseRearCamberButtonClicked, &UIGarage::OnIncreaseRearCamberButtonClicked),
    })});
}

/// Saved paints are places on a picker of the spectrum's own size, so it is scaled rather than resized.
Node Picker(float width) {
    // Scaling by width / Size.x leaves the picker's inner coordinates as they are, so a thumb's
    // place means the same paint at a width of 280 and of 392. With a resize, places saved at one
    // width would point to other colours at the other.
    return NodeOf<QIVColorPicker>("Picker", {
        Photo({.Source = PaintSpectrum::Picture(), .Fit = PictureFit::eStretch, .CornerRadius = 8}),
        Art(Sprites::Disc, {}, {
            Art(Sprites::RingThin, {.Tint = Theme::Ink}).Fill(-5),
            Art(Sprites::Ring).Fill(-3),
        }).Named("Thumb").Size(36),
    }).Size(PaintSpectrum::Size.x, PaintSpectrum::Size.y).Scaled(width / PaintSpectrum::Size.x).Set<QIVColorPicker>([](QIVColorPicker& picker) {
        // The picture, the size and the colour lookup all come from PaintSpectrum and have to
        // agree, or the thumb would lie on a colour other than the one picked.
        picker.colorSpectrum = PaintSpectrum::At;
        // Found by the name given above, so the two strings must change together.
        picker.thumb = Inner(picker, "Thumb");
    });
}

/// The picker, the price, and the accept and reject buttons of one paint.
struct PaintWidgets {
    // References to the page's own members, so that one Paint function can bind the body's widgets
    // or the rims' directly.
    Ref<QIVColorPicker>& ColorPicker;
    Ref<Label>& PaintPrice;
    Ref<Widget>& ColorChangeButtons;
};

Node Paint(UIGarage& page, std::string name, bool isWide, const PaintWidgets& widgets, Handler accept, Handler reject) {
    constexpr float RowHeight = 64;
    constexpr float ButtonsWidth = 148;
    // The group takes the stretching that the layouts below ask for, while the picker inside keeps
    // its own size and scale.
    Node picker = Group({Picker(isWide ? 392 : 280).Bind(widgets.ColorPicker)});
    Node price = IconText(Sprites::Cash, "", Styles::Money).Height(RowHeight).Bind(widgets.PaintPrice);
    Node buttons = Row({.Gap = Gap}, {
        IconButton("close").Named("Reject").Size(56).OnClick(page, reject),
        PrimaryButton({.Icon = "icon:check"}).Named("Accept").Size(76, 56).OnClick(page, accept),
    }).Size(ButtonsWidth, RowHeight).Bind(widgets.ColorChangeButtons);
    // Constant, so each branch places a copy of it, made by Node(bill).
    const Node bill = Art(Sprites::Rounded, {.Tint = Theme::Well});
    // Wide: the bill is a block on the right, 148 wide and 2 * 64 + 8 = 136 high, with the price
    // above the buttons. The picker's group ends 148 + 12 = 160 from the right to clear it.
    if (isWide) {
        return Section(std::move(name), {
            picker.Left().Right(ButtonsWidth + Padding),
            Node(bill).Right().Size(ButtonsWidth, 2 * RowHeight + Gap).Add({price.Top(), buttons.Bottom(Gap)}),
        });
    }
    // Narrow: the bill is a strip 64 high along the bottom, with the price left of the buttons,
    // and the picker's group ends 64 + 12 = 76 above the bottom.
    return Section(std::move(name), {
        picker.Top().Bottom(RowHeight + Padding),
        Node(bill).Bottom().Height(RowHeight).Add({price.Left(Gap).Right(ButtonsWidth), buttons.Right()}),
    });
}

/// The input is dressed as the plate itself.
Node Plate(UIGarage& page) {
    // The input starts at 32 and the yellow badge is 40 wide, so they overlap by 8 and no gap
    // shows between them. The callback tints the input's first child, so it depends on the order
    // of the children that InputField makes.
    return Section("Plate", {
        Group({
            InputField({.MaxLength = PlateLetters, .Style = Styles::Caption.Sized(40).Tinted(Theme::Ink)})
                .Named("PlateInput").Fill().Left(32).Bind(page.PlateLabelInput)
                .On(&TextInput::OnChangeEvent, page, &UIGarage::OnPlateChanged)
                .On(&TextInput::OnSubmitEvent, page, &UIGarage::OnPlateSumbited)
                .Then([](Object& input) { WidgetsUnder(input).front()->SetTint(Color::Hex(0xEEF1F6)); }),
            Art(Sprites::Rounded, {.Tint = Theme::Yellow}, {Icon("pencil", Theme::Ink).Size(24)}).Left().Width(40),
        }).Size(280, 72),
    });
}

} // namespace

// Tabs and sections are matched by position alone: the first button belongs to the first section,
// and so on. Whoever adds, removes or moves one must do the same in the other list.
Node WorkshopPanel(UIGarage& page, bool isWide) {
    const auto tab = [](std::string name, std::string icon) {
        return TileButton({}, {Art(std::move(icon)).Size(32)}).Named(std::move(name));
    };
    const Nodes buttons{tab("UpgradesTab", "icon:engine"), tab("TuningTab", "icon:tune"), tab("PaintTab", "icon:spray"),
                        tab("RimsTab", RimIcon), tab("PlateTab", "icon:format-text")};
    // Both forms use the same buttons in the same order; only the direction and the strip's size
    // differ.
    Node tabs = isWide ? Column({.Gap = 6}, buttons).Left().Width(TabSize * 1.5f)
                           : Row({.Gap = 6}, buttons).Top().Height(TabSize);
    // The plate needs little room, so in a narrow panel it keeps to 120 at the top; in a wide one
    // it fills the area as the other sections do.
    Node sections = Group({
        Upgrades(page),
        Tuning(page),
        Paint(page, "Paint", isWide, {page.BodyColorPicker, page.BodyPaintPrice, page.BodyColorChangeButtons}, &UIGarage::OnAcceptBodyColorButtonClicked, &UIGarage::OnRejectBodyColorButtonClicked),
        Paint(page, "Rims", isWide, {page.RimColorPicker, page.RimPaintPrice, page.RimColorChangeButtons}, &UIGarage::OnAcceptRimColorButtonClicked, &UIGarage::OnRejectRimColorButtonClicked),
        isWide ? Plate(page) : Plate(page).Top().Height(120),
    }).Named("Sections").Fill();
    // Moves one edge of the filled area past the tabs: 84 + 8 = 92 from the left beside a column,
    // or 56 + 8 = 64 from the top below a row.
    isWide ? sections.Left(TabSize * 1.5f + Gap) : sections.Top(TabSize + Gap);

    // By this name the tab control knows to open its last section whenever the panel comes back.
    return Group({tabs.Named("Tabs"), sections, Highlight().Size(TabSize)}).Named("GarageTuningMainMenu").Then([&page](Object& panel) {
        // Runs on the finished panel object, whose children it looks up by the names "Sections",
        // "Tabs" and "Highlight".
        auto& control = panel.Add<UITabControl>();
        control.SoundController = page.SoundController;
        // In child order, which is the order of the list of sections above.
        control.Widgets = WidgetsUnder(*panel.Child("Sections"));
        const auto& tabObjects = panel.Child("Tabs")->Children();
        control.ButtonTransforms.assign(tabObjects.begin(), tabObjects.end());
        control.CurrentActiveSprite = panel.Child("Highlight")->Get<Widget>();
        // The highlight was made 56 square, but the tabs share out the strip and may have another
        // shape, so it takes the size of the first one. This needs at least one tab.
        control.CurrentActiveSprite->SetSize(tabObjects.front()->Get<Widget>()->Size());
        ConnectTabs(control, *panel.Child("Tabs"));
    });
}
// clang-format on

} // namespace vx::screens::garage
