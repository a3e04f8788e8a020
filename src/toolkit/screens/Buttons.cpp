// The buttons of Controls.h. Each is a Button over a "Face", which takes the state's colour and holds the "Content".
#include "engine/widgets/SpriteLibrary.h"
#include "toolkit/screens/Controls.h"
#include "toolkit/screens/NodeData.h"

namespace vx::screens {
namespace {

constexpr Color Lip = Color::Hex(0x000000, 0.4f);
// The lip moves sideways by this times the slant as well as down, so it stays in line with a
// slanted face; at slant 0 it drops straight down.
constexpr float LipDepth = 4;
constexpr Color Shaded = Color::Hex(0xB4B4BE);
/// Turns yellow towards orange instead of towards mud.
constexpr Color WarmShaded = Color::Hex(0xFFC4B0);
constexpr Color SecondaryTint = Color::Hex(0x39455F, 0.94f);

// The layers must hold a part named "Face" with a "Content" directly inside it, because the step
// looks both up by these paths. The colours and the scale are captured by copy, as the step runs
// long after this call has returned.
Node ButtonOf(std::string name, const ButtonColors& colors, Nodes layers, float pressedScale = 0.95f) {
    return NodeOf<Button>(std::move(name), std::move(layers)).Set<Button>([=](Button& button) {
        button.Face = Inner(button, "Face");
        button.Content = Inner(button, "Face/Content");
        button.PressedScale = pressedScale;
        button.SetStateColors(colors);
    });
}

/// A raised plate: a dark lip under it, light on its upper edge, and shade towards its foot.
Node RaisedButton(std::string name, Color tint, float slant, Nodes content, float pressedScale = 0.95f) {
    // Strong red with little blue counts as warm: 0xD98A00 has red 0.85 and blue 0, so it gets the
    // warm foot.
    const bool isWarm = tint.R > 0.8f && tint.B < 0.3f;
    // Faces bright enough to carry dark text need a stronger gleam for the edge to show.
    const float gleam = Theme::TextOn(tint) == Theme::Ink ? 0.6f : 0.24f;
    // clang-format off
    return ButtonOf(std::move(name), Theme::StatesOf(tint), {
        Art(Sprites::Rounded, {.Tint = Lip, .Slant = slant}).At(-LipDepth * slant, -LipDepth),
        Art(Sprites::Rounded, {.FootTint = isWarm ? WarmShaded : Shaded, .Slant = slant}, {
            Art(Sprites::Frame, {.Tint = Theme::White.WithAlpha(gleam), .FootTint = Theme::White.WithAlpha(0.2f), .Slant = slant}),
            Group(std::move(content)).Named("Content"),
        }).Named("Face"),
    }, pressedScale);
    // clang-format on
}

Node CaptionOf(const ButtonDesc& desc, Color tint) {
    constexpr float SideMargin = 18;
    Node caption = IconText(desc.Icon, desc.Text, Styles::Heading.Sized(desc.TextSize).Tinted(tint));
    // Queued behind the steps that the caption already has, so this icon setting is the last one
    // applied. The name is copied, since desc may be gone when the step runs.
    if (desc.IconTrails) {
        caption.Set<Label>([icon = desc.Icon](Label& label) { label.SetIcon({.SpriteName = icon, .Trails = true}); });
    }
    return BoundTo(desc.Caption, caption.Named("Caption").Fill(SideMargin, 6));
}

Node CaptionedButton(const ButtonDesc& desc, Color tint, Nodes children) {
    // Put first so that the caller's children are drawn over the caption.
    children.insert(children.begin(), CaptionOf(desc, Theme::TextOn(tint)));
    return RaisedButton("Button", tint, Theme::Slant, std::move(children)).Natural(240, 64);
}

/// A pictogram that takes that part of its parent.
Node ScalingIcon(std::string_view name, Color tint, float part) {
    // A part of 0.58 spans 0.21 to 0.79 of the parent, about 37 units on a 64 button, and scales
    // with it. Fill is needed: its two margins make the icon stretch over the span instead of
    // keeping its natural 32.
    const float from = (1 - part) / 2;
    return Icon(name, tint).Fill().SpanX(from, 1 - from).SpanY(from, 1 - from);
}

} // namespace

Node PrimaryButton(const ButtonDesc& desc, Nodes children) {
    return CaptionedButton(desc, desc.Tint.value_or(Theme::Yellow), std::move(children));
}

Node SecondaryButton(const ButtonDesc& desc, Nodes children) {
    return CaptionedButton(desc, desc.Tint.value_or(SecondaryTint), std::move(children));
}

Node IconButton(std::string_view icon, std::optional<Color> tint) {
    const Color face = tint.value_or(SecondaryTint);
    // The pictogram's name also becomes the object's name, so two buttons with one icon need Named
    // to be told apart.
    return RaisedButton(std::string(icon), face, 0, {ScalingIcon(icon, Theme::TextOn(face), 0.58f)}).Natural(64, 64);
}

Node RoundButton(std::string_view icon, Color accent) {
    const Color glass = Theme::Glass.WithAlpha(0.5f);
    // The states are one glass colour, mixed 14% and 50% towards the accent, then faded. A white
    // accent therefore just lightens it.
    const ButtonColors colors{glass, Math::Lerp(glass, accent, 0.14f), Math::Lerp(glass, accent, 0.5f),
                              glass.WithAlpha(0.3f)};
    // clang-format off
    return ButtonOf(std::string(icon), colors, {
        Art(Sprites::Disc, {}, {
            Group({
                Art(Sprites::RingThin, {.Tint = accent.WithAlpha(0.85f), .FootTint = Theme::White.WithAlpha(0.4f)}),
                ScalingIcon(icon, accent, 0.54f),
            }).Named("Content"),
        }).Named("Face"),
    }, 0.92f).Natural(112, 112);
    // clang-format on
}

Node TileButton(const TileDesc& desc, Nodes children) {
    // Has no natural size, so it fills its parent or takes a share of a row unless the outline
    // sizes it.
    return RaisedButton("Tile", desc.Tint, desc.Slant, std::move(children), 0.97f);
}

Node BareButton(Nodes children) {
    // The nested groups draw nothing; they are there because ButtonOf looks up "Face" and
    // "Face/Content".
    return ButtonOf("Button", {}, {Group({Group(std::move(children)).Named("Content")}).Named("Face")});
}

Node Tab(const ButtonDesc& desc) {
    ButtonDesc smaller = desc;
    // Caps the text without enlarging it: the default 28 becomes 24, while 20 stays 20. The
    // natural width is 0, meaning none, so tabs in a row share its room.
    smaller.TextSize = std::min(desc.TextSize, 24.0f);
    // clang-format off
    return ButtonOf("Tab", Theme::StatesOf(desc.Tint.value_or(TabColors::Other)), {
        Art(Sprites::Rounded, {.FootTint = Color::Hex(0xE6D2D2), .Slant = Theme::Slant}, {
            Group({CaptionOf(smaller, Theme::White)}).Named("Content"),
        }).Named("Face"),
    }, 0.97f).Natural(0, 56);
    // clang-format on
}

} // namespace vx::screens
