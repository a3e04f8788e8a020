/*
 * Builds the loading overlay on a root: a dark backdrop with glows and moving streaks, the title,
 * and a caption with a percentage and a bar. The UILoadingScene sits on the outer layer, while its
 * RootWidget is the group inside. The percentage and the bar both listen to one output channel, so
 * a single number from 0 to 100 drives them together.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/Loc.h"
#include "engine/tween/PropertyTween.h"
#include "foundation/config/GameUtils.h"
#include "localisation/LabelIds.h"
#include "toolkit/screens/Kit.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/output/OutputNode.h"

namespace vx::screens {

namespace {

constexpr Color Dusk = Color::Hex(0x1C2C55);
constexpr Color Ember = Color::Hex(0xFF5A1F);

/// A trail of light that flies leftwards across the screen, again and again.
struct Streak {
    float Y;
    float Length;
    float Thickness;
    float Seconds; ///< For one crossing.
    float Phase;   ///< How far across it starts, from 0 to 1.
    Color Tint;
};

// No Y lies between -48 and 144, which keeps the streaks off the title, nor between -228 and -172,
// where the caption and the bar are. The thickest crosses in 0.9 seconds and the slowest thin one
// in 2.3, so that thick ones look nearer.
constexpr Streak Streaks[] = {
    {288, 420, 2, 2.3f, 0.62f, Theme::White.WithAlpha(0.2f)},
    {232, 640, 3, 1.5f, 0.38f, Theme::Blue.WithAlpha(0.5f)},
    {184, 360, 4, 1.1f, 0.55f, Theme::Yellow.WithAlpha(0.8f)},
    {144, 520, 2, 1.9f, 0.7f, Theme::White.WithAlpha(0.3f)},
    {-48, 760, 5, 0.9f, 0.36f, Theme::Yellow},
    {-80, 560, 4, 1.3f, 0.66f, Ember.WithAlpha(0.9f)},
    {-112, 440, 2, 1.7f, 0.48f, Theme::White.WithAlpha(0.3f)},
    {-296, 600, 3, 2.1f, 0.6f, Ember.WithAlpha(0.4f)},
};
/// Beyond the edge of the widest screen.
constexpr float StreakReach = 1400;

Node StreakNode(int index) {
    const Streak& streak = Streaks[index];
    return Art(Sprites::FadeRight, {.Tint = streak.Tint, .Stretches = true})
        .Size(streak.Length, streak.Thickness)
        .Then([&streak](Object& object) {
            // Seeking spreads the streaks out from the first frame on, where otherwise all would
            // start together beyond the right edge. A phase of 0.62 starts at 1400 - 0.62 * 2800 =
            // -336.
            object
                .Add<PositionTween>(Vec3{StreakReach, streak.Y, 0}, Vec3{-StreakReach, streak.Y, 0},
                                    TweenTiming{.Seconds = streak.Seconds, .Repeat = TweenRepeat::eLoop})
                .Seek(streak.Phase);
        });
}

Node::Step ShowsProgress(OutputBinding binding) {
    // The binding is a copy, so the caller's channel is overwritten here and callers need to give
    // only the format or the property.
    binding.channel = OutputManager::EOutputChannel::TWENTY;
    return [binding](Object& object) { object.Add<OutputNode>(binding); };
}

} // namespace

UILoadingScene& BuildLoadingOverlay(Object& root) {
    const BuildScope whole;
    // The bar takes a fraction, but the channel carries a percentage: 45 becomes 0.45. Both names
    // must match those in the bar's binding below.
    NamedSetters::Add<ProgressBar, float>("ProgressBar", "Percent",
                                          [](ProgressBar& bar, float percent) { bar.SetValue(percent / 100); });
    Object& layer = Build(root, Group().Named("LoadingOverlay").Depth(LoadingDepth));
    auto& overlay = layer.Add<UILoadingScene>();
    // The menu scene takes its caption from the menu's text table, and other scenes from the
    // game's.
    const bool isMenu = Scenes::ActiveIndex() == Config::GameUtils::MenuSceneIndex();

    // clang-format off
    Build(layer, Group({
        Dimmer().Set<Sprite>([](Sprite& backdrop) { backdrop.SetTint(Theme::Night); }),
        Art(Sprites::Glow, {.Tint = Dusk, .Stretches = true}).Size(2000, 1000).Y(48),
        Art(Sprites::Glow, {.Tint = Ember.WithAlpha(0.3f), .Stretches = true}).Size(1200, 200).Y(-40),
        Group(Repeat(std::size(Streaks), StreakNode)),
        Text("VORTAXA", Styles::Banner.Sized(144)).Size(656, 160).Y(56),
        Group({
            Text(isMenu ? Loc(MenuText::eLoading) : Loc(GameText::eLoading), Styles::Heading, Align::Left)
                .Left(8).Right(120).Top(),
            Text("100%", Styles::Money, Align::Right).Right().Width(112).Top()
                .Then(ShowsProgress({.stringFormat = "0", .prefix = "%"})),
            Bar({.Value = 1, .Slant = Theme::Slant}).Bottom().Height(16)
                .Then(ShowsProgress({.componentName = "ProgressBar", .PropertyName = "Percent"})),
        }).Size(560, 56).Y(-200),
    }).Bind(overlay.RootWidget));
    // clang-format on
    return overlay;
}

} // namespace vx::screens
