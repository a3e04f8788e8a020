// The house ads: the full-screen card and the banner, each with one of the game's cars.
#include "content/models/Showroom.h"
#include "content/screens/platform/PlatformKit.h"
#include "engine/core/Random.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdCard.h"
#include "player/GameScenario.h"

namespace vx::screens::platform {
namespace {

constexpr Color Paints[] = {Color::Hex(0xE0261C), Color::Hex(0x1673E6), Color::Hex(0xFF8A00), Color::Hex(0x1FB85A),
                            Color::Hex(0x8B3DF0)};
constexpr Color Rims = Color::Hex(0xC9CED6);
constexpr int SloganCount = 3;
// The card asks for its photo at 1.5 times this, 1320 by 660, and shows it at this size, which
// leaves detail to spare as the car grows.
constexpr Vec2 CarSize{880, 440};

struct Offer {
    std::string Car;
    Color Paint;
    std::string Slogan;
};

/// One of the dearer half of the garage. It has a stream of its own, so that an ad never changes a race.
Offer NextOffer() {
    // A type local to this function is one no other code can name, so PerEngine is asked for a
    // stream that nothing else shares. The seed is the clock's seconds when it is built.
    struct Rotation : RandomStream {
        Rotation() : RandomStream(uint64_t(Clock::UtcNow().Seconds)) {}
    };
    RandomStream& random = PerEngine<Rotation>();
    const std::vector<std::string>& cars = GameScenario::Instance().GetVehicleList();
    // The sizes are passed as they are, so Range must leave out its upper end: 9 cars give indices
    // 4 to 8, and the slogans run from Slogan0 to Slogan2. The list must not be empty, and its
    // upper half is the dearer one only while it is ordered by price. The braces fix the order of
    // the draws: car, paint, slogan.
    return {cars[random.Range(int(cars.size()) / 2, int(cars.size()))], Paints[random.Range(0, int(std::size(Paints)))],
            Say(fmt::format("Slogan{}", random.Range(0, SloganCount)))};
}

Node Stripe(Color tint, float x, float width) {
    return Art(Sprites::FadeUp, {.Tint = tint, .Slant = 2 * Theme::Slant, .Stretches = true}).Width(width).X(x);
}

void LayOutCard(ads::AdCard& card) {
    // Drawn once for the whole card, so that the glow, the first stripe and the car share one
    // paint.
    const Offer offer = NextOffer();
    Ref<Sprite> ring;
    Ref<Label> seconds;
    Ref<Object> car;
    // clang-format off
    Show(card, {
        Block(Theme::Night, {
            Art(Sprites::Glow, {.Tint = offer.Paint.WithAlpha(0.55f), .Stretches = true}).Size(1500, 900).Y(-40),
            Stripe(offer.Paint.WithAlpha(0.5f), 200, 280),
            Stripe(Theme::White.WithAlpha(0.16f), 392, 56),
            Stripe(Theme::Yellow.WithAlpha(0.7f), 452, 16),
            Art(Sprites::FadeUp, {.Tint = Theme::Night, .Stretches = true}).Bottom().Height(280),
            Photo({.Source = Showroom::Thumbnail(offer.Car, offer.Paint, Rims, CarSize * 1.5f)}).Size(CarSize.x, CarSize.y).Y(-56).Bind(car),
            Text(offer.Slogan, Styles::Banner).Size(880, 88).Y(200),
            Text(Say("InTheGarage"), Styles::Heading.Tinted(Theme::Yellow)).Size(880, 40).Y(140),
            TitleBar("VORTAXA").Left(Theme::Margin).Top(Theme::Margin).Width(240),
            Badge(Say("Ad"), Theme::Muted).Left(272).Top(38),
            RingMeter({.Value = 1}).Size(64).Right(104).Top(Theme::Margin).Bind(ring),
            Text("", Styles::Digits.Sized(28)).Size(64).Right(104).Top(Theme::Margin).Named("AdCountdown").Bind(seconds),
            IconButton("close").Named("AdClose").Right(Theme::Margin).Top(Theme::Margin).OnClick(card, &ads::AdCard::Back),
            IconText("icon:gift", Say("WatchToTheEnd")).Size(880, 40).Bottom(32).Hidden(!card.IsRewarded()),
        }).Blocking(),
    });
    // clang-format on
    const auto showCountdown = [&card, ring, seconds, car] {
        // The refs are captured by value, because the locals end with this function while the
        // handler stays subscribed. `left` is the fraction of time remaining, from 1 down to 0.
        const float left = card.SecondsLeft() / ads::AdCard::Seconds;
        ring->SetFillAmount(left);
        // Rounded up, so 0.2 seconds left still reads 1, and 0 appears only at the end.
        seconds->SetText(std::to_string(int(std::ceil(card.SecondsLeft()))));
        // The car grows as time runs out: its scale is 0.96 at the start, 1 halfway and 1.04 at
        // the end.
        car->SetLocalScale(Vec3{Math::Lerp(1.04f, 0.96f, left)});
    };
    card.OnCountdown.Subscribe(&card, showCountdown);
    // Called once by hand, so that the number, ring and scale are right before the first countdown
    // event.
    showCountdown();
}

void LayOutBanner(ads::AdBanner& banner) {
    using ads::AdBanner;
    const Offer offer = NextOffer();
    // clang-format off
    Node strip = Block(Theme::Night, {
        Art(Sprites::FadeRight, {.Tint = offer.Paint.WithAlpha(0.6f), .Stretches = true}),
        Group({
            Photo({.Source = Showroom::Thumbnail(offer.Car, offer.Paint, Rims)}).Left(8).Size(128, 64),
            Text(offer.Slogan, Styles::Heading.Sized(24), Align::Left).Left(144).Right(16).Top(6).Height(32),
            Text(Say("Ad") + "  ·  VORTAXA", Styles::Small.Sized(15), Align::Left).Left(144).Right(16).Bottom(6).Height(20),
        }).Width(AdBanner::Width),
        Block(Theme::Yellow).Bottom().Height(2),
    }).Top().Height(AdBanner::Height).Blocking();
    // clang-format on
    if (banner.Place() != ads::BannerPlace::eTopFullWidth) {
        // The photo and texts sit in a group of this same width, so on a full-width banner just
        // the background and the yellow line stretch. At the other places the whole strip is
        // narrowed to match.
        strip.Width(AdBanner::Width);
    }
    if (banner.Place() == ads::BannerPlace::eTopRight) {
        strip.Right();
    }
    Show(banner, {strip}, {.Depth = Depth - 1, .MinSize = glm::ivec2(int(AdBanner::ScreenUnits))});
}

} // namespace

void AddAdScreens() {
    ScreenLayout<ads::AdCard>::Set(LayOutCard);
    ScreenLayout<ads::AdBanner>::Set(LayOutBanner);
}

} // namespace vx::screens::platform
