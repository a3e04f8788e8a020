/*
 * Builds the pieces that the menu's pages share: slanted cards and buttons, and the holder that
 * scales a page's design to its room. The cards' layers all use CardSlant, and LeanWithCard shifts
 * the ones that stand off the middle. LockCover and NitroOffer also bind a label or a toggle into
 * a Ref that the caller owns, which is how the view reaches them later.
 */
#include "content/screens/menu/MenuParts.h"

#include "content/screens/Loc.h"
#include "menu/connector/MenuManagerConnector.h"
#include "ui/controls/ToggleOnOff.h"

namespace vx::screens {

namespace {

class ScaledToFit final : public Widget {
public:
    float MaxScale = 1;

    // The tightest of width, height and MaxScale wins, so a design keeps its proportions. A 1200
    // by 392 design in a room of 900 by 392 gives 0.75, 1 and 1, and is drawn at 0.75.
    void Fit() {
        for (Object* child : Owner().Children()) {
            const Vec2 room = Size() / child->Get<Widget>()->Size();
            child->SetLocalScale(Vec3{std::min({room.x, room.y, MaxScale})});
        }
    }

protected:
    void HandleResize() override { Fit(); }
};

/// Shifts a part that lies above or below a slanted card's middle, so that their edges meet.
void LeanWithCard(Widget& part) {
    // Both sides take the same offset, so the part moves without changing its width. A part at y =
    // -100 moves 10 units to the left.
    const float lean = part.Owner().LocalPosition().y * CardSlant;
    part.SetAnchorOffset(AnchorSide::eLeft, lean);
    part.SetAnchorOffset(AnchorSide::eRight, lean);
}

} // namespace

Node Fitted(Vec2 size, Nodes children, Vec2 alignment, float maxScale) {
    Node design = Group(std::move(children)).Size(size.x, size.y).Pivot(alignment);
    if (alignment.x != Align::Centre.x) {
        alignment.x < Align::Centre.x ? design.Left() : design.Right();
    }
    const auto make = [](Object& object) -> Widget& { return object.Add<ScaledToFit>(); };
    // MaxScale has to be set before this first Fit, which would otherwise work with the default of
    // 1. Later fits come from HandleResize.
    return Node("Fitted", make, {design}).Set<ScaledToFit>([maxScale](ScaledToFit& holder) {
        holder.MaxScale = maxScale;
        holder.Fit();
    });
}

Node Loose(Node part) { return part.Set<Widget>(&Widget::ClearAnchors); }

Node PageArea(const MenuHost& host, Nodes children) {
    return Group(std::move(children)).Top(host.Portrait ? 336 : 208).Bottom(host.Portrait ? 208 : 120);
}

// `picture` must carry a Picture, since its slant is set here. The frame stands last so that it
// lies over the picture, the caption and the extras.
Node PictureCard(Node picture, const Words& caption, Nodes extras) {
    const Color shade = Theme::Night.WithAlpha(0.92f);
    // clang-format off
    return BareButton({
        picture.Set<Picture>([](Picture& photo) { photo.Slant = CardSlant; }).Set<Widget>(LeanWithCard),
        Art(Sprites::Solid, {.Tint = shade, .Slant = CardSlant}, {
            Text(caption, Styles::Heading.Sized(32)).Fill(16, 2),
        }).Bottom().Height(64).Set<Widget>(LeanWithCard),
        Group(std::move(extras)),
        Art(Sprites::Frame, {.Tint = Theme::White.WithAlpha(0.3f), .Slant = CardSlant}),
    }).Set<Button>([](Button& card) { card.PressedScale = 0.97f; });
    // clang-format on
}

Node LockCover(Ref<Label>& price) {
    // clang-format off
    return BareButton({
        Art(Sprites::Solid, {.Tint = Theme::Night.WithAlpha(0.25f), .Slant = CardSlant}),
        Art(Sprites::Disc, {.Tint = Theme::Glass}, {Icon("lock").Size(36)}).Size(56).At(8, 72),
        Art(Sprites::Rounded, {.Tint = Theme::Yellow, .Slant = Theme::Slant}, {
            IconText(Sprites::Cash, "0", Styles::Money.Tinted(Theme::Ink)).Fill(12, 4).Bind(price),
        }).Size(168, 48).At(2, 12),
    }).Set<Button>([](Button& cover) { cover.PressedScale = 0.97f; });
    // clang-format on
}

Node NitroOffer(const MenuHost& host, Ref<ToggleOnOff>& toggle) {
    // clang-format off
    return TileButton({.Slant = CardSlant}, {
        Art(Sprites::Rounded, {.Tint = Theme::Blue.WithAlpha(0.45f), .Slant = CardSlant}).Named("Lit"),
        Icon("fire", Theme::Blue).Left(12).Size(48),
        Text(Loc(MenuText::eDoubleEnginePower), Styles::Caption, Align::Left).Left(64).Right(76).Top(4).Bottom(4),
        IconText(Sprites::Coin, "1", Styles::Money).Right(12).Size(60, 40).Named("Price"),
        Icon("check").Right(20).Size(40).Named("Bought"),
    }).Named("Nitro").OnClick(*host.Controllers.Get<MenuManagerConnector>(), &MenuManagerConnector::SetNitro)
        .With<ToggleOnOff>([](ToggleOnOff& option) {
            // The parts are found by the names given to them above, so a name changed there has to
            // change here too.
            const auto part = [&option](const std::string& name) { return option.Owner().Child("Face/Content/" + name)->Get<Widget>(); };
            option.ToggleSprite = part("Lit");
            option.DisableList = {part("Price")};
            option.EnableList = {part("Bought")};
        }).Bind(toggle);
    // clang-format on
}

} // namespace vx::screens
