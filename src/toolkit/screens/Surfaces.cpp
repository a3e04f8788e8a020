/*
 * Composes the themed containers as trees of nodes: sprites, texts and groups are placed in a
 * parent, which is then named and, in most cases, given a natural size that its user can override
 * by placing it. Callers' children go in after the decoration or into a group of their own.
 * Optional Ref pointers go through BoundTo, which leaves the node unbound when the pointer is
 * null. A part may be built from others here, as a chip is from a card.
 */
#include "toolkit/screens/Surfaces.h"

#include "toolkit/screens/Controls.h"
#include "toolkit/screens/NodeData.h"

namespace vx::screens {
namespace {

// 120 - 2 * 24 = 72. Dialog's body starts at 72 + 24 and ends 24 above the bottom, so strip and
// margins add up to DialogChrome again; change them together.
constexpr float StripHeight = DialogChrome - 2 * Theme::Margin;

/// The two slanted strokes that lead a title.
Node Slashes() {
    // clang-format off
    return Group({
        Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Left().Width(10),
        Art(Sprites::Solid, {.Tint = Theme::Yellow.WithAlpha(0.55f), .Slant = Theme::Slant}).Right().Width(5),
    }).Size(20, 32);
    // clang-format on
}

} // namespace

Node Card(const CardDesc& desc, Nodes children) {
    Nodes trim{
        Art(Sprites::Frame, {.Tint = Theme::Hairline, .FootTint = Theme::White.WithAlpha(0.4f), .Slant = desc.Slant})};
    if (desc.Accent) {
        trim.push_back(Art(Sprites::Rounded, {.Tint = *desc.Accent, .Slant = desc.Slant}).Left().Width(5));
    }
    // The trim is passed at construction, ahead of the caller's children, so content comes after
    // the frame and the stripe.
    return Art(Sprites::Rounded, {.Tint = desc.Tint, .Slant = desc.Slant}, std::move(trim))
        .Named("Card")
        .Add(std::move(children));
}

Node Highlight(float slant) {
    return Art(Sprites::FrameBold, {.Tint = Theme::Yellow, .Slant = slant}).Named("Highlight");
}

Node Dimmer() {
    // A fixed size instead of a fill, which would stop at the parent's edges.
    constexpr float LargerThanAnyScreen = 12000;
    return Block(Theme::Dim).Named("Dimmer").Size(LargerThanAnyScreen).Blocking();
}

Node Dialog(const DialogDesc& desc, Nodes children) {
    constexpr float ShadowReach = 24;
    constexpr float CloseRoom = 80;
    // The close button takes 52 + 12 = 64 units at the right, so a room of 80 keeps the heading
    // and the chequers 16 clear of it. Without a button they run up to the ordinary margin.
    const float titleEnd = desc.OnClose ? CloseRoom : Theme::Margin;
    // clang-format off
    Node dialog = Group({
        Art(Sprites::Shadow, {.Tint = Colors::Black.WithAlpha(0.5f)}).Fill(-ShadowReach),
        Art(Sprites::RoundedLarge, {.Tint = Theme::Sheet.WithAlpha(1), .FootTint = Color::Hex(0x9CA0AE)}),
        Art(Sprites::Chequers, {.Tint = Theme::White.WithAlpha(0.06f)}).Right(titleEnd).Top(12).Size(192, 48),
        Art(Sprites::FadeRight, {.Tint = Theme::Yellow}).Left().Right().Top(StripHeight - 2).Height(2),
        Art(Sprites::FrameLarge, {.Tint = Theme::Hairline}),
        BoundTo(desc.HeadingMark, Group({
            Slashes().Left(),
            BoundTo(desc.Heading, Text(desc.Title, Styles::Title.Sized(34), Align::Left).Named("Title").Fill(0, 8).Left(34)),
        }).Left(Theme::Margin + 4).Right(titleEnd).Top().Height(StripHeight)),
        Group(std::move(children)).Named("Body").Fill(Theme::Margin).Top(StripHeight + Theme::Margin),
    }).Named("Dialog").Natural(640, 400).Blocking();
    // clang-format on
    if (desc.OnClose) {
        // Added after the body, and inside the strip: it ends at 8 + 52 = 60 of 72. An empty
        // OnClose leaves the dialog without the button.
        dialog.Add({IconButton("close").Named("Close").Size(52).Right(12).Top(8).OnClick(desc.OnClose)});
    }
    return dialog;
}

Node TitleBar(const Words& title, Ref<Label>* label) {
    // The slashes end at 2 + 20 = 22, which leaves 14 before the text, the same gap as in a
    // dialog's heading.
    const Node text = Text(title, Styles::Title.Shadowed(), Align::Left).Named("Title").Fill().Left(36);
    return Group({Slashes().Left(2), BoundTo(label, text)}).Named("TitleBar").Natural(400, 56);
}

Node SectionTitle(const Words& title) {
    return Group({Text(title, Styles::Small.Tinted(Theme::Yellow), Align::Left).Fill().Bottom(4), Rule().Bottom()})
        .Named("Section")
        .Natural(0, 32);
}

// A natural width of 0 counts as none in Placing::Length, so only the height is the rule's own and
// its width must come from where it is placed.
Node Rule() { return Block(Theme::Hairline).Named("Rule").Natural(0, 2); }

Node Chip(const ChipDesc& desc) {
    // A pictogram takes the chip's tint and is inset by 9, so it is 30 high on a plate that starts
    // at 0. Other sprites keep their own colours under a white tint, use the full 48, and stick
    // out 20 to the left of the plate.
    const bool isPictogram = desc.Icon.starts_with("icon:");
    // clang-format off
    return Group({
        Card({.Slant = Theme::Slant}).Fill(0, 3).Left(isPictogram ? 0 : 20),
        Art(desc.Icon, {.Tint = isPictogram ? desc.Tint : Theme::White}).Named("Emblem").Left().Width(56).Top(isPictogram ? 9 : 0).Bottom(isPictogram ? 9 : 0),
        BoundTo(desc.Value, Text(desc.Text, Styles::Money.Tinted(desc.Tint), Align::Right).Named("Value").Fill(16, 4).Left(60)),
    }).Named("Chip").Natural(176, 48);
    // clang-format on
}

Node Badge(const Words& words, Color tint, Ref<Label>* label) {
    // TextOn picks dark or white words from the plate's tint, so a new tint needs no text colour
    // of its own.
    const Node text = Text(words, Styles::Heading.Sized(19).Tinted(Theme::TextOn(tint))).Fill(8, 2);
    return Art(Sprites::Rounded, {.Tint = tint, .Slant = Theme::Slant}, {BoundTo(label, text)})
        .Named("Badge")
        .Natural(96, 28);
}

Node SettingRow(const Words& caption, Node control) {
    return Row({}, {Text(caption, Styles::Caption, Align::Left).Fill(0, 4), control}).Named("Setting").Natural(0, 64);
}

} // namespace vx::screens
