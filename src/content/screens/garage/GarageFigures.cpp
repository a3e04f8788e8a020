// The panels that describe the shown car: its rating, its measured and its factory figures, and its three bars.
#include "content/screens/Loc.h"
#include "content/screens/garage/GarageParts.h"
#include "menu/garage/UIGarage.h"
#include "ui/controls/UISliderMinMax.h"
#include "ui/controls/UITabControlType2.h"

namespace vx::screens::garage {

namespace {

// Sets no overflow rule, so a user chooses one: the captions of the test figures wrap, for
// example.
const TextStyle Note = {.Size = 15, .Tint = Theme::Muted, .Tracking = 0.01f, .Leading = 1.05f};
const TextStyle Figure = Styles::Heading.Fitted(Overflow::eOneLine);
const TextStyle Entry = Styles::Caption.Sized(19).Fitted(Overflow::eOneLine);

// clang-format off
Node Measured(Node caption, Node value) {
    // Caption and value are tied to opposite edges, so the values of neighbouring cells stay level
    // whether a caption takes one line or two. Two lines of Note need 2 × 15 × 1.05 = 31.5, which
    // just fits the height of 32; larger type would not.
    return Group({caption.Left().Right().Top().Height(32), value.Left().Right().Bottom().Height(34)});
}

Node TestSpecs(UIGarage& page) {
    const TextStyle caption = Note.Fitted(Overflow::eWrap);
    // The dash stands in until the page writes a figure to the bound label.
    const auto value = [](Ref<Label>& label) { return Text("-", Figure).Bind(label); };
    // The captions for acceleration and braking start empty and are bound, so the page supplies
    // them; the other two are fixed texts. The top speed is split in two labels: the number ends
    // at 57% of the cell and its unit begins at 60%, so they read as one while each keeps its own
    // style.
    return Row({.Gap = 6}, {
        Measured(Text("", caption).Bind(page.AccLabel), value(page.PerfAccTimeLabel)).Grow(1.15f),
        Measured(Text("", caption).Bind(page.BrakingLabel), value(page.PerfBrakeTimeLabel)),
        Measured(Text(Loc(MenuText::eHandlingCaption), caption), value(page.PerfHandlingLabel)).Grow(1.1f),
        Measured(Text(Loc(MenuText::eTopSpeedCaption), caption), Group({
            Text("-", Figure, Align::Right).SpanX(0, 0.57f).Bind(page.PerfTopSpeedLabel),
            Text("", Note, Align::Left).SpanX(0.6f, 1).Bottom(2).Bind(page.TopSpeedLabelPF),
        })),
    });
}

Node SheetLine(Ref<Label>& label, const TextStyle& style = Entry) {
    return Text("", style, Align::Left).Grow().Bind(label);
}

Node SheetColumn(Nodes lines) {
    return Group({
        Block(Theme::Yellow.WithAlpha(0.7f)).Left(4).Width(2).Top(4).Bottom(4),
        Column({.Gap = 0}, std::move(lines)).Left(Padding).Right(),
    });
}

Node FactorySpecs(UIGarage& page) {
    // The value has a fixed width of 62, so the revs of power and torque start at the same
    // distance from the left, whatever the length of the figures.
    const auto peak = [](Ref<Label>& value, Ref<Label>& revs) {
        return Row({.Gap = 4}, {Text("", Entry, Align::Left).Width(62).Bind(value), SheetLine(revs, Note)});
    };
    return Row({.Gap = 4}, {
        SheetColumn({peak(page.PowerLabel, page.PowerRPM), peak(page.TorqueLabel, page.TorqueRPM)}).Grow(1.3f),
        SheetColumn({
            SheetLine(page.EngineSizeLabel), SheetLine(page.EngineCylinderLabel, Note), SheetLine(page.EngineTypelabel, Note),
        }).Grow(1.25f),
        SheetColumn({
            SheetLine(page.MassLabel), SheetLine(page.DriveTerrainLabel, Note), SheetLine(page.TransmissionLabel, Note),
        }),
    });
}

/// White up to the car as sold, yellow for its upgrades, and a mark where they end.
Node LevelBar(MenuText::Id title, Ref<UISliderMinMax>& slider, const char* format) {
    // Each part that the Then step looks up is named here. The maximum takes the last 42 and the
    // value ends at 44, 2 before it. The standard part has its pivot at the left, so that end
    // stays in place when the width changes; the 8 given here is only a start.
    return Group({
        Text(Loc(title), Note.Tinted(Theme::White), Align::Left).SpanX(0, 0.6f).Top().Height(19),
        Text("", Entry.Sized(18), Align::Right).Named("Value").Right(44).Top().Size(64, 19),
        Text("", Note, Align::Right).Named("Max").Right().Top(1).Size(42, 19),
        Bar({.Slant = Theme::Slant}).Named("Bar").Left().Right().Bottom(2).Height(8).Add({
            Art(Sprites::Solid, {.Slant = Theme::Slant}).Named("Standard").Left().Width(8).Pivot(Align::Left),
            Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Named("Limit").Size(3, 12),
        }),
    }).Then([&slider, format](Object& row) {
        // Finds the parts by path: "Bar/Standard" works because Add placed that sprite under the
        // bar. A name changed above must be changed here as well.
        auto& bar = row.Add<UISliderMinMax>();
        bar.Slider = row.Child("Bar")->Get<ProgressBar>();
        bar.MinSprite = row.Child("Bar/Standard")->Get<Widget>();
        bar.MaxSprite = row.Child("Bar/Limit")->Get<Widget>();
        bar.ValueLabel = row.Child("Value")->Get<Label>();
        bar.MaxValueLabel = row.Child("Max")->Get<Label>();
        bar.LabelStringFormat = format;
        // The page's reference is set last, when the component has all its parts, so the page can
        // use it at once.
        slider = bar;
    });
}

} // namespace

Node RatingPanel(UIGarage& page) {
    return Card({.Tint = PanelTint, .Accent = Theme::Yellow}, {
        Text(Loc(MenuText::ePerformanceRatingCaption), Note.Fitted(Overflow::eWrap)).Fill(4, Gap).Left(10).Bottom(72),
        Text("-", Styles::Banner.Sized(60).Tinted(Theme::Yellow).Fitted(Overflow::eOneLine)).Named("Value")
            .Left(Padding).Right(Gap).Bottom(6).Height(68).Bind(page.PerformanceRatingValueLabel),
    }).Named("GarageRating").Blocking();
}

// The tabs and the sections must be listed in the same order, test figures first. The factory
// figures start hidden, which matches the first tab being the open one.
Node SpecsPanel(UIGarage& page) {
    const auto tab = [](MenuText::Id title) { return Tab({.Text = Loc(title), .TextSize = 18}).Height(36); };
    return Card({.Tint = PanelTint}, {
        Row({.Gap = 4}, {
            tab(MenuText::eTestSpecs).Named("TestSpecs"), tab(MenuText::eFactorySpecs).Named("FactorySpecs"),
        }).Named("Tabs").Left(Gap).Right(Gap).Top(6).Height(36),
        Group({TestSpecs(page), FactorySpecs(page).Hidden()}).Named("Sections").Fill(Gap, 6).Top(48),
    }).Named("GarageSpecs").Blocking().Then([&page](Object& panel) {
        auto& tabs = panel.Add<UITabControlType2>();
        // Copied when the panel is built, so the page must have its SoundController by then; one
        // set later would not reach the tabs.
        tabs.SoundController = page.SoundController;
        tabs.ActivatedColor = Color::Hex(0x4A5B82);
        tabs.DisabledColor = TabColors::Other.WithAlpha(0.45f);
        ConnectTabs(tabs, *panel.Child("Tabs"));
        // Buttons are gathered in the order of the children, and the sections below likewise, so
        // the first button lines up with the test figures and the second with the factory ones.
        // Anything else put in the row of tabs would join this list and shift the pairs.
        for (const Object* button : panel.Child("Tabs")->Children()) {
            tabs.Buttons.emplace_back(button->Get<Button>());
        }
        tabs.Widgets = WidgetsUnder(*panel.Child("Sections"));
    });
}

// Each call fills one of the page's slider references. Engine and brakes show whole numbers, while
// handling has a format with two decimals.
Node BarsPanel(UIGarage& page) {
    return Card({.Tint = PanelTint}, {
        Column({.Gap = 4}, {
            LevelBar(MenuText::eEngine, page.EngineLevelSlider, "0"),
            LevelBar(MenuText::eBrakes, page.BrakeLevelSlider, "0"),
            LevelBar(MenuText::eHandling, page.HandlingLevelSlider, "0.00"),
        }).Fill(Padding + 4, Gap),
    }).Named("GarageBars").Blocking();
}
// clang-format on

} // namespace vx::screens::garage
