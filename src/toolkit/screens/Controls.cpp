/*
 * Composes the toggles, sliders, lists, text fields and meters out of plain parts. Where a widget
 * has to drive one of its layers, that layer is named here and a step finds it by path once Build
 * has made the tree, so names and paths must change together. Steps of one node run in the order
 * they were queued, which Switch relies on to finish what ToggleOf began. ScrollList differs in
 * that it rewrites the placing of the items it is given before wrapping them.
 */
#include "toolkit/screens/Controls.h"

#include "toolkit/screens/NodeData.h"

namespace vx::screens {
namespace {

constexpr Color Trough = Color::Hex(0x414C66);
constexpr Color Field = Color::Hex(0x0D111B, 0.85f);
constexpr ButtonColors FieldColors{Field, Color::Hex(0x273047, 0.9f), Color::Hex(0x05070C, 0.9f),
                                   Field.WithAlpha(0.4f)};
constexpr Color FieldEdge = Color::Hex(0xFFFFFF, 0.22f);

// The shadow comes first so that the disc covers it. Its margins of -1 make it one unit larger on
// each side, and it sits 2 lower, so only a soft rim shows.
Node Knob(float size) {
    // clang-format off
    return Group({
        Art(Sprites::Disc, {.Tint = Colors::Black.WithAlpha(0.35f)}).Fill(-1).Y(-2),
        Art(Sprites::Disc, {.FootTint = Color::Hex(0xCDD3E0)}),
    }).Named("Knob").Size(size);
    // clang-format on
}

// The face must contain a part named "Mark"; its own name is set here. The value is set last, when
// the toggle already has its mark and colours.
Node ToggleOf(std::string name, bool on, const ButtonColors& colors, Node face) {
    return NodeOf<Toggle>(std::move(name), {face.Named("Face")}).Set<Toggle>([=](Toggle& toggle) {
        toggle.Face = Inner(toggle, "Face");
        toggle.Content = toggle.Face;
        toggle.Mark = Inner(toggle, "Face/Mark");
        toggle.SetStateColors(colors);
        toggle.SetValue(on);
    });
}

// The name is what the steps of SliderBar and Bar look up. The round-ended pill serves only the
// upright form; a slanted one uses the plain sprite.
Node Filling(Color tint, float slant) {
    return Art(slant == 0 ? Sprites::Pill : Sprites::Solid,
               {.Tint = tint, .FootTint = Color::Hex(0xF0D2C8), .Slant = slant, .Fill = FillMode::eRightwards})
        .Named("Foreground");
}

/// Lays items out from their holder's origin, rightwards or downwards, and gives the first one's length.
float LineUp(Nodes& items, const ListDesc& desc) {
    constexpr float DefaultLength = 160;
    const float direction = desc.Vertical ? -1 : 1;
    std::optional<float> first;
    float edge = 0;
    for (Node& item : items) {
        Placing& placing = desc.Vertical ? item.Data().Up : item.Data().Across;
        // Read before the placing is cleared below, which drops margins, spans and natural size
        // along the list. Placing across the list is left alone.
        const float length = placing.Length().value_or(DefaultLength);
        first = first.value_or(length);
        placing = {};
        placing.Size = length;
        // A part with only a size is centred in the holder, which is as long as the first item, so
        // the shift is between centres. Lengths 100 and 200 with a gap of 16 give shifts 0 and 116
        // + 50 = 166, and the second item starts at 116. Downwards is negative, as the vertical
        // axis points up.
        placing.Shift = (edge + (length - *first) / 2) * direction;
        edge += length + desc.Gap;
    }
    // An empty list gives 0, and so a holder without length.
    return first.value_or(0);
}

} // namespace

Node Switch(bool on) {
    constexpr Vec2 Track{72, 36};
    // clang-format off
    return ToggleOf("Switch", on, Theme::StatesOf(Trough), Art(Sprites::Pill, {}, {
        Art(Sprites::Pill, {.Tint = Theme::Yellow, .FootTint = Color::Hex(0xFFD2B0)}).Named("Mark"),
        Knob(Track.y - 8),
    }).Size(Track.x, Track.y)).Natural(80, 48).Set<Toggle>([=](Toggle& toggle) {
        toggle.Knob = Inner(toggle, "Face/Knob");
        // Half of 72 - 36 is 18, the distance from the track's middle to the centre of either
        // round end. The knob is 28 across, which leaves 4 around it there.
        toggle.KnobTravel = (Track.x - Track.y) / 2;
        // ToggleOf has already set the value, but before the knob and its travel were known, so it
        // is set again.
        toggle.SetValue(on);
    });
    // clang-format on
}

// The tick is a child of the yellow plate, so the toggle drives both as one mark.
Node CheckBox(bool on) {
    // clang-format off
    return ToggleOf("CheckBox", on, FieldColors, Art(Sprites::Rounded, {}, {
        Art(Sprites::Frame, {.Tint = Theme::Muted}),
        Art(Sprites::Rounded, {.Tint = Theme::Yellow}, {Icon("check", Theme::Ink)}).Named("Mark"),
    }).Size(36)).Natural(48, 48);
    // clang-format on
}

// Trough and filling are inset by half a knob, 15 on each side, so a knob centred on either end
// stays inside the slider: at 280 across, the trough runs from 15 to 265.
Node SliderBar(float value, int steps) {
    constexpr float KnobSize = 30;
    constexpr float Thickness = 10;
    // clang-format off
    return NodeOf<Slider>("Slider", {
        Art(Sprites::Pill, {.Tint = Trough}).Left(KnobSize / 2).Right(KnobSize / 2).Height(Thickness),
        Filling(Theme::Yellow, 0).Left(KnobSize / 2).Right(KnobSize / 2).Height(Thickness),
        Knob(KnobSize),
    }).Natural(280, 48).Set<Slider>([=](Slider& slider) {
        slider.Foreground = Inner<Sprite>(slider, "Foreground");
        slider.Thumb = Inner(slider, "Knob");
        slider.Steps = steps;
        // Comes last so that the slider already has its parts and steps when it takes the value.
        slider.SetValue(value);
    });
    // clang-format on
}

// The later Right(48) replaces the right margin of 18 set by Fill: the chevron takes 10 + 32 = 42,
// which keeps the caption 6 clear of it.
Node Dropdown(const Words& items) {
    const Color hover = Theme::White.WithAlpha(0.14f);
    // clang-format off
    return NodeOf<PopupList>("Dropdown", {
        Art(Sprites::Rounded, {}, {
            Art(Sprites::Frame, {.Tint = FieldEdge}),
            Text("", Styles::Caption, Align::Left).Named("Caption").Fill(18, 6).Right(48),
            Icon("chevron-down", Theme::Yellow).Right(10),
        }).Named("Face"),
    }).Natural(280, 56).Set<PopupList>([=](PopupList& list) {
        list.Face = Inner(list, "Face");
        list.Content = list.Face;
        list.Caption = Inner<Label>(list, "Face/Caption");
        // At scale 1 the face keeps its size when pressed.
        list.PressedScale = 1;
        list.SetStateColors(FieldColors);
        list.Look = {.SpriteName = Sprites::Rounded,
                     .SheetTint = Color::Hex(0x323D57),
                     .RowColors = {hover.WithAlpha(0), hover, hover.WithAlpha(0.25f), hover.WithAlpha(0)},
                     .RowStyle = Styles::Caption,
                     .ChosenTint = Theme::Yellow};
        // Written last, when the list has its caption and look.
        items.WriteTo(list);
    });
    // clang-format on
}

Node InputField(const InputDesc& desc) {
    // Whatever style the caller passes, the text is held to one line.
    const TextStyle style = desc.Style.Fitted(Overflow::eOneLine);
    // clang-format off
    return NodeOf<TextInput>("Input", {
        Art(Sprites::Rounded, {.Tint = Field}),
        Art(Sprites::Frame, {.Tint = FieldEdge}),
        Art(Sprites::Frame, {.Tint = Theme::Yellow}).Named("Focus").Alpha(0),
        Text(desc.Placeholder, style.Tinted(Theme::Muted.WithAlpha(0.6f))).Named("Placeholder").Fill(16, 4),
        BoundTo(desc.Caption, Text("", style).Named("Caption").Fill(16, 4)),
        Block(Theme::Yellow).Named("Caret").Size(2, style.Size * 1.1f).Alpha(0),
    }).Natural(360, 64).Set<TextInput>([maxLength = desc.MaxLength](TextInput& input) {
        input.Caption = Inner<Label>(input, "Caption");
        // What the player types is shown literally instead of being read as markup. The caption
        // has to be found first.
        input.Caption->SetReadsMarkup(false);
        input.Placeholder = Inner(input, "Placeholder");
        input.Caret = Inner(input, "Caret");
        input.FocusMark = Inner(input, "Focus");
        input.MaxLength = maxLength;
    });
    // clang-format on
}

// Track and filling choose their sprite by the same slant test, so their outlines match. Only the
// height is natural; the width comes from the outline.
Node Bar(const MeterDesc& desc) {
    // clang-format off
    return NodeOf<ProgressBar>("Bar", {
        Art(desc.Slant == 0 ? Sprites::Pill : Sprites::Solid, {.Tint = Theme::White.WithAlpha(0.16f), .Slant = desc.Slant}),
        BoundTo(desc.Foreground, Filling(desc.Tint, desc.Slant)),
    }).Natural(0, 12).Set<ProgressBar>([value = desc.Value](ProgressBar& bar) {
        bar.Foreground = Inner<Sprite>(bar, "Foreground");
        bar.SetValue(value);
    });
    // clang-format on
}

// There is no controlling widget: the value is the sprite's fill amount, so later changes go
// through the sprite bound to desc.Foreground.
Node RingMeter(const MeterDesc& desc) {
    Node ring = Art(Sprites::Ring, {.Tint = desc.Tint, .Fill = FillMode::eClockwise, .Amount = desc.Value},
                    {Art(Sprites::Ring, {.Tint = Theme::White.WithAlpha(0.12f)})});
    return BoundTo(desc.Foreground, ring.Named("Ring").Natural(96, 96));
}

Node ScrollList(const ListDesc& desc, Nodes items) {
    const float first = LineUp(items, desc);
    // Overlays join after LineUp, so they keep their own placing, and behind the items in the
    // list, so they are drawn in front.
    Node holder = Group(std::move(items)).Add(desc.Overlays).Named("Items");
    // Pinned to the starting edge at the first item's length, which puts that item, with its shift
    // of 0, exactly over the holder.
    desc.Vertical ? holder.Top().Height(first) : holder.Left().Width(first);
    const Node view = NodeOf<ScrollView>("View", {holder}, [vertical = desc.Vertical](ScrollView& scroll) {
        scroll.MovesHorizontally = !vertical;
        scroll.MovesVertically = vertical;
    });
    // Sizes and margins that the caller adds go to this outer group, and the view fills it.
    return Group({BoundTo(desc.View, view)}).Named("List").Blocking();
}

} // namespace vx::screens
