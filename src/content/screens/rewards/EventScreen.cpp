// The poster of the timed event: its car, and the time to its start or its end.
#include "content/screens/dialogs/PopUpParts.h"
#include "content/screens/rewards/PrizeArt.h"
#include "content/screens/rewards/Rewards.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "menu/rewards/FormulaEventMenu.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {
namespace {

constexpr const char* PosterCar = "event-poster-car";
// The car's coordinates are written out for this size and do not scale with it: the front wing
// reaches x = 556, so a narrower poster would no longer hold it.
constexpr Vec2 PosterSize{560, 200};
constexpr Color Carbon = Color::Hex(0x151923);

// Works from the outside in, each smaller disc covering the middle of the one before, so the order
// of the fills matters. Sizes are shares of the radius, which lets one drawing serve both wheels.
void DrawSlick(Canvas& canvas, Vec2 hub, float radius) {
    canvas.Circle(hub, radius).Fill(Brush::Radial(hub, radius, {{0.7f, Color::Hex(0x2A2F3B)}, {1, Theme::Night}}));
    // Two arcs of 110 degrees, 200 to 310 and 20 to 130, lie opposite each other with gaps of 70
    // degrees between them.
    for (const float from : {200.0f, 20.0f}) {
        canvas.Arc(hub, radius * 0.76f, from, from + 110).Stroke(Theme::Yellow, 3);
    }
    // Taking the radius from both coordinates, and adding it to both, runs the brush from corner
    // to corner of the tyre's square, for a slanting shine.
    canvas.Circle(hub, radius * 0.56f)
        .Fill(Brush::Linear(hub - radius, hub + radius, {{0.2f, Theme::White}, {0.8f, Color::Hex(0x4A556E)}}));
    canvas.Circle(hub, radius * 0.46f).Fill(Carbon);
    canvas.Circle(hub, radius * 0.13f).Fill(Theme::Red);
}

// Traces the outline without painting it, so that the caller can use the same shape once as a fill
// and once as a clip.
void AddHull(Canvas& canvas) {
    canvas.MoveTo({84, 166}).LineTo({84, 124}).CurveTo({150, 112}, {196, 62}, {256, 56}).LineTo({268, 58});
    canvas.LineTo({264, 104}).LineTo({330, 108}).LineTo({344, 100}).CurveTo({420, 100}, {500, 122}, {546, 150});
    canvas.CurveTo({548, 158}, {536, 158}, {528, 156}).CurveTo({470, 142}, {410, 146}, {380, 166}).Close();
}

/// A single-seater from its side, at speed.
void DrawPosterCar(Canvas& canvas) {
    // Set in the poster's coordinates rather than a part's own, so the rear wing and the hull
    // share one run of light from top to bottom.
    const Brush paint =
        Brush::Linear({0, 56}, {0, 168}, {{0, Color::Hex(0xFF7A5C)}, {0.5f, Theme::Red}, {1, Color::Hex(0x8E0F1C)}});
    canvas.Ellipse({300, 182}, {256, 9}).Fill(Colors::Black.WithAlpha(0.45f));
    for (const float y : {44.0f, 128.0f, 152.0f}) {
        canvas.Line({0, y}, {190, y})
            .Stroke(
                Brush::Linear({0, 0}, {190, 0}, {{0, Theme::White.WithAlpha(0)}, {1, Theme::White.WithAlpha(0.7f)}}),
                3);
    }
    // The strut goes in before the wing and the hull, which then cover its two ends.
    canvas.Line({76, 100}, {100, 140}).Stroke(Carbon, 10);
    canvas.Polygon({{34, 56}, {104, 64}, {108, 96}, {82, 116}, {44, 108}}).Fill(paint);
    canvas.Line({38, 68}, {103, 75}).Stroke(Theme::White, 6, Canvas::Cap::eButt);
    // The helmet reaches down to y = 112, but the hull's edge runs at about 105 there. Painting
    // the hull later sinks the driver into the cockpit.
    canvas.Circle({288, 94}, 18).Fill(Theme::Yellow);
    canvas.RoundedRect({288, 86, 19, 9}, 4).Fill(Carbon);
    canvas.MoveTo({266, 74}).CurveTo({300, 68}, {330, 76}, {352, 102}).Stroke(Carbon, 5);
    AddHull(canvas);
    canvas.Fill(paint);
    // Traced again as a clip, which trims the stripe and the shading to the body: the stripe runs
    // on to x = 550, while the hull ends near 546.
    AddHull(canvas);
    canvas.Save().Clip();
    canvas.MoveTo({84, 134}).CurveTo({220, 96}, {420, 104}, {550, 150}).Stroke(Theme::White, 8);
    canvas.MoveTo({170, 166})
        .CurveTo({220, 134}, {280, 126}, {338, 126})
        .LineTo({324, 166})
        .Fill(Colors::Black.WithAlpha(0.3f));
    canvas.Polygon({{338, 126}, {348, 128}, {338, 154}, {328, 154}}).Fill(Carbon);
    // The clip has to end here, since the floor and the front wing below stick out of the hull.
    canvas.Restore();
    canvas.Text("1", {232, 88}, {.Size = 34, .Font = Canvas::Face::eBoldItalic}).Fill(Theme::White);
    canvas.RoundedRect({70, 163, 330, 9}, 4).Fill(Carbon);
    canvas.Polygon({{492, 148}, {524, 158}, {556, 164}, {556, 174}, {492, 174}}).Fill(Carbon);
    canvas.Line({496, 169}, {553, 169}).Stroke(Theme::Yellow, 3);
    // The wheels come last, over body and floor. Both stand on the same ground, 140 + 42 = 144 +
    // 38 = 182, which is also the middle of the shadow.
    DrawSlick(canvas, {128, 140}, 42);
    DrawSlick(canvas, {442, 144}, 38);
}

} // namespace

void BuildEventPage(const MenuHost& host) {
    // Registered under the name that the page's art uses further down.
    SpriteLibrary::Add(PosterCar, {.Size = PosterSize, .Draw = DrawPosterCar});
    auto& page = AddController<FormulaEventMenu>(host);
    DialogDesc frame = Closable("", page, &FormulaEventMenu::OnCloseButtonClicked);
    // Points at the controller's own reference, so that the page can write the title itself. For
    // this, page has to stay a reference and not become a copy.
    frame.Heading = &page.MainLabel;
    // clang-format off
    BuildPopUp(host.PopUps, page, "EventPage", Dialog(frame, {
        Art(Sprites::Rounded, {.Tint = Color::Hex(0x2C5BF0), .FootTint = Color::Hex(0x404068)}, {
            Clip({PrizeArt::Rays(Theme::Blue).Size(720)}).Fill(2),
            Art(PosterCar).Size(PosterSize.x, PosterSize.y).Top(24),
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
