// The tutorials' bubbles: one that shows keys, for a player who has them, and otherwise one that points at buttons.
#include "content/screens/Loc.h"
#include "content/screens/hud/HudParts.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/UITutorialWebGL.h"

namespace vx::screens::hud {

namespace {

// clang-format off
Node TouchBubble(UITutorial& tutorial) {
    // A square turned by 45 degrees inside an upright group, so that Left and Right place an
    // unturned box. At -14 its middle lies 2 inside the bubble's edge, and about 20 of its corner
    // sticks out as the arrow.
    const auto arrow = [] { return Group({Art(Sprites::Rounded, {.Tint = Theme::Yellow}).Size(32).Rotated(45)}).Size(32); };
    return Group({
        arrow().Left(-14).Bind(tutorial.LeftArrow),
        arrow().Right(-14).Bind(tutorial.RightArrow),
        Art(Sprites::RoundedLarge, {.Tint = Theme::Yellow}),
        Text("", Styles::Heading.Sized(30).Tinted(Theme::Ink).Fitted(Overflow::eWrap)).Fill(20, 10).Bind(tutorial.TutorialLabel),
    }).Size(360, 104).Bind(tutorial.TutorialWidget);
}

/// A control's two keys.
Node Keys(const char* first, const char* second) {
    // Two caps of 56 and the gap of 10 make the 122. The second is fainter, as the alternative.
    return Row({.Gap = 10}, {KeyCap(first, 56), KeyCap(second, 56).Alpha(0.55f)}).Size(122, 56);
}

Node ArrowKeys(const char* letter, const char* icon) {
    // The second cap is built with no text, and the icon is put into it once the row has its
    // children; it is the last of them.
    return Keys(letter, "").Then([icon](Object& row) { Build(*row.Children().back(), Icon(icon, Theme::Ink).Size(36)); });
}

Node KeyBubble(UITutorialWebGL& tutorial) {
    // Most of the key groups share the middle, one over another, so they are readable only one at
    // a time. Left and right stand 84 to either side and can show together, with 46 between them.
    // The skip button hangs 12 below the card.
    return Group({
        Card({.Tint = Theme::Sheet, .Accent = Theme::Yellow}, {
            Text("", Styles::Title.Sized(32).Fitted(Overflow::eWrap)).Left(28).Right(28).Top(12).Height(76).Bind(tutorial.TutorialLabel),
            Group({
                ArrowKeys("W", "arrow-up").Bind(tutorial.ThrottleSprite),
                ArrowKeys("S", "arrow-down").Bind(tutorial.BrakeSprite),
                ArrowKeys("A", "arrow-left").X(-84).Bind(tutorial.LeftSprite),
                ArrowKeys("D", "arrow-right").X(84).Bind(tutorial.RightSprite),
                Keys("E", "H").Bind(tutorial.SelectorSprite),
                Keys("F", "N").Bind(tutorial.NitroSprite),
                KeyCap("C", 56).Bind(tutorial.CameraSprite),
            }).Bottom(20).Height(56),
            SecondaryButton({.Text = Loc(GameText::eSkipTutorial), .TextSize = 20}).Named("SkipTutorial").Size(224, 44).Bottom(-56)
                .OnClick(tutorial, &UITutorialWebGL::SkipTutorial),
        }).Bind(tutorial.TutorialSubWidget),
    }).Size(440, 172).Top(64).Bind(tutorial.TutorialWidget);
}
// clang-format on

} // namespace

// Sets just one of the two tutorial fields. Tutorial and TaughtAt rely on it, so it has to run
// before them.
void AddTutorial(const Host& host) {
    if (host.HasKeys) {
        host.Hud.mTutorialWebGl = host.Root.Add<UITutorialWebGL>();
    } else {
        host.Hud.mTutorial = host.Root.Add<UITutorial>();
    }
}

Node Tutorial(const Host& host) {
    return host.HasKeys ? KeyBubble(*host.Hud.mTutorialWebGl) : TouchBubble(*host.Hud.mTutorial);
}

Node::Step TaughtAt(const Host& host, Lesson lesson) {
    return [&hud = host.Hud, lesson](Object& object) {
        if (UITutorial* touch = hud.mTutorial.Get()) {
            // Indexed by the lesson's value, so the order here must follow the Lesson enum, with
            // RightGauges in the place of eEnd.
            const std::array lists{&touch->ThrottleButton, &touch->BrakeButton,  &touch->NitroButton,
                                   &touch->SelectorButton, &touch->CameraButton, &touch->RightGauges};
            lists[size_t(lesson)]->emplace_back(object);
        } else if (lesson == Lesson::eEnd) {
            // The tutorial with keys has no buttons to point at, so other lessons are passed over.
            hud.mTutorialWebGl->RightGauges.emplace_back(object);
        }
    };
}

} // namespace vx::screens::hud
