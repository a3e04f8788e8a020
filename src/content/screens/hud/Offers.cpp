// The cards that interrupt a race: nitro, a continue, the extra life, the wait for an ad and the choice of gearbox.
#include "content/screens/LoadingScreen.h"
#include "content/screens/Loc.h"
#include "content/screens/hud/ControlArt.h"
#include "content/screens/hud/HudParts.h"
#include "game/hud/Hud.h"
#include "game/hud/gauges/UICircularLoadingAnim.h"
#include "game/hud/offers/UIExtraLife.h"
#include "game/hud/offers/UIWaitForAds.h"

namespace vx::screens::hud {

namespace {

// The question cards take this width, and the ad wait uses it for its own sheet and bar: 600 - 64
// leaves a bar of 536, with 32 free at each side. A change here moves all of them.
constexpr float CardWidth = 600;
constexpr float CardHeight = 192;

// clang-format off
Node Sheet(Nodes children) {
    // The frame goes in first and the caller's children follow it through Add, so a caller passes
    // only its own content.
    return Art(Sprites::RoundedLarge, {.Tint = Theme::Sheet, .FootTint = Color::Hex(0x9CA0AE)}, {
        Art(Sprites::FrameLarge, {.Tint = Theme::Hairline}),
    }).Add(std::move(children)).Blocking();
}

/// An emblem inside the ring that counts the offer down.
Node Emblem(const std::string& sprite, Color accent, Ref<Sprite>& ring, float side) {
    // The icon takes 0.55 of the side: 79.2 of 144 on a question card, 44 of 80 on the nitro card.
    // The ring starts full, at 1, and is bound to the caller's reference, through which the
    // offer's controller reaches it.
    return Group({
        Art(Sprites::Glow, {.Tint = accent.WithAlpha(0.3f)}),
        RingMeter({.Tint = accent, .Value = 1}).Fill().Bind(ring),
        Art(sprite, {.FootTint = accent}).Size(side * 0.55f),
    }).Size(side);
}

/// A question with its two answers.
Node Question(Node emblem, const Words& title, Node decline, Node accept) {
    // The text column starts at 188, which is the emblem's inset of 24, its side of 144 and a gap
    // of 20, so an emblem of another size needs another number here. Within the column the refusal
    // spans 4 to 124 and the acceptance starts at 140.
    return Sheet({
        emblem.Left(24),
        Group({
            Text(title, Styles::Title, Align::Left).Left(8).Right().Top().Bottom(72),
            decline.Named("Decline").Left(4).Bottom().Width(120),
            accept.Left(140).Right(4).Bottom(),
        }).Fill(24, 20).Left(188),
    }).Size(CardWidth, CardHeight);
}

// Carries no handler of its own; each offer attaches the rejection of its own controller.
Node No() { return SecondaryButton({.Text = Loc(GameText::eNo)}); }

// Two nodes end up with this name, one in the nitro offer and one on the free continue card, so
// the name alone does not tell them apart.
Node VideoButton(GameText::Id text) {
    return PrimaryButton({.Text = Loc(text), .Icon = "icon:movie", .TextSize = 24, .Tint = Theme::Blue}).Named("WatchVideo");
}

// The card and the video button are separate nodes bound to separate references, so the controller
// can show either without the other. Inside the button the price and the word for free lie over
// each other and are bound apart in the same way.
Nodes NitroOffer(const Host& host) {
    auto& offer = host.Root.Add<UIBuyNitro>();
    host.Hud.mButNitroMenu = offer;
    const TextStyle price = Figures.Sized(34).Tinted(Theme::Ink);
    return {
        Sheet({
            Emblem(ControlArt::Nitro, Theme::Blue, offer.TimeOutAnimationSprite, 80).Left(14),
            Text(Loc(GameText::eBuyNitro), Styles::Title.Sized(34), Align::Left).Fill(8, 12).Left(108).Right(172),
            PrimaryButton({}, {
                IconText(Sprites::Coin, "1", price).Fill(8).Bind(offer.NitroPriceWidget),
                Text(Loc(GameText::eFree), price.Sized(28)).Fill(12, 8).Bind(offer.FreeNitroWidget),
            }).Named("BuyNitro").Right(22).Width(140).OnClick(offer, &UIBuyNitro::OnAcceptButtonClicked),
        }).Size(480, 104).Top(host.IsPortrait ? 160 : 24).Bind(offer.BuyNitroWidget),
        VideoButton(GameText::eFreeNitro).Size(256, 60).Bottom(host.IsPortrait ? 280 : 20).Bind(offer.BuyNitroWithAdsWidget)
            .OnClick(offer, &UIBuyNitro::OnWatchVideoButtonClicked),
    };
}

// Both cards belong to one controller, but each has its own widget and its own ring, so either can
// stand alone.
Nodes ContinueOffer(const Host& host) {
    using Continue = UIGameOverContinue;
    auto& offer = host.Root.Add<Continue>();
    host.Hud.mGameOverContinue = offer;
    // Serves both cards: Question takes its nodes by value, so each card gets a copy with the same
    // rejection handler.
    const Node no = No().OnClick(offer, &Continue::OnRejectButtonClicked);
    // 192 / 2 + 8 = 104. With the cards' centres at 104 and -104, each edge stays 8 from the
    // middle and the gap between them is 16.
    const float apart = CardHeight / 2 + 8;
    // Bind and the price's Caption pointer lead into members of the controller, which is why the
    // component is added before the nodes are described.
    return {
        Question(Emblem("icon:play", Theme::Yellow, offer.TimeOutAnimationSprite, 144), Loc(GameText::eContinue), no,
                 PrimaryButton({.Text = "1", .Icon = Sprites::Coin, .TextSize = 38, .Caption = &offer.CoinPriceLabel})
                     .Named("Continue").OnClick(offer, &Continue::OnAcceptButtonClicked))
            .Named("GoldOffer").Y(apart).Bind(offer.GameOverContinueWidget),
        Question(Emblem("icon:movie", Theme::Blue, offer.TimeOutAnimationSpriteWatchVideo, 144), Loc(GameText::eContinueForFree), no,
                 VideoButton(GameText::eWatchAd).OnClick(offer, &Continue::OnWatchVideoButtonClicked))
            .Named("VideoOffer").Y(-apart).Bind(offer.GameOverContinueVideoWidget),
    };
}

// A single question, so it needs no partner's distance and sits just off the middle. Its
// controller goes on the root, while only the card is bound as the widget to show or hide.
Node ExtraLifeOffer(const Host& host) {
    auto& offer = host.Root.Add<UIExtraLife>();
    host.Hud.mExtraLifeMenu = offer;
    return Question(Emblem("icon:heart", Theme::Red, offer.TimeOutAnimationSprite, 144), Loc(GameText::eUseExtraLife),
                    No().OnClick(offer, &UIExtraLife::OnRejectButtonClicked),
                    PrimaryButton({.Text = Loc(GameText::eYes)}).Named("UseExtraLife").OnClick(offer, &UIExtraLife::OnAcceptButtonClicked))
        .Y(24).Bind(offer.ExtraLifeWidget);
}

/// Before a restart it stands over the loading overlay, where its button must still be in reach.
Node AdWait(const Host& host) {
    auto& wait = host.Root.Add<UIWaitForAds>();
    host.Hud.mUIWaitForAds = wait;
    // The yellow bar is built at its full 536 with its pivot on the left, so scaling it keeps the
    // left end in place. The spinner looks up the ring's sprite on its own object. The skip button
    // hangs below the sheet through its negative inset, yet remains its child and vanishes with
    // it; its own binding lets it be hidden while the sheet stays.
    return Sheet({
        Text("", Styles::Title.Sized(44).Tinted(Theme::Yellow)).Left(32).Right(32).Top(20).Height(56).Bind(wait.GameoverInfoLabel),
        Art(Sprites::Ring, {.Fill = FillMode::eClockwise}).Left(32).Top(90).Size(32).With<UICircularLoadingAnim>(
            [](UICircularLoadingAnim& spinner) { spinner.Sprite = spinner.Owner().Get<Sprite>(); }),
        Text(Loc(GameText::ePleaseWaitForAds), Styles::Caption, Align::Left).Left(80).Right(32).Top(88).Height(36),
        Block(Theme::Well, {Block(Theme::Yellow).Left().Width(CardWidth - 64).Pivot(Align::Left).Bind(wait.Progress)})
            .Bottom(32).Size(CardWidth - 64, 10),
        SecondaryButton({.Text = Loc(GameText::eNext), .Icon = "icon:skip-next", .IconTrails = true}).Named("SkipAd").Bottom(-84)
            .Bind(wait.SkipButton).OnClick(wait, &UIWaitForAds::OnSkipButtonClicked),
    }).Size(CardWidth, 184).Y(24).Depth(2 * LoadingDepth).Bind(wait.WaitForAdsWidget);
}

/// With a keyboard the answer's key stands under it, as under the driving buttons (UIManuelGearPupUp's keys).
Node Answer(const Host& host, Node button, const char* key) {
    // The cap is 24 high, so at -12 half of it hangs below the button. It is only a label:
    // changing the text does not change which key is read. The button itself comes back either
    // way, so a name, width or handler chained on afterwards lands on it and not on the cap.
    return host.HasKeys ? button.Add({KeyCap(key).Bottom(-12)}) : button;
}

Node GearboxChoice(const Host& host) {
    auto& choice = host.Root.Add<UIManuelGearPupUp>();
    host.Hud.ManuelGearPupUp = choice;
    // From the top, the two lines of text fill 0 to 80 and the buttons 104 to 168; a key cap
    // reaches down to 180, which the note at the bottom has to stay clear of.
    return Dialog({.Title = Loc(GameText::eChooseYourGear)}, {
        Text(Loc(GameText::eManualIsMoreFun), Styles::Heading).Left().Right().Top().Height(40),
        Text(Loc(GameText::eEarnsMore), Styles::Heading).Left().Right().Top(40).Height(40),
        Row({}, {
            Answer(host, SecondaryButton({.Text = Loc(GameText::eAutomatic)}), "1").Named("Automatic").Width(272)
                .OnClick(choice, &UIManuelGearPupUp::OnAutomaticButtonClicked),
            Answer(host, PrimaryButton({.Text = Loc(GameText::eManual)}), "2").Named("Manual").Width(272)
                .OnClick(choice, &UIManuelGearPupUp::OnManuelButtonClicked),
        }).Top(104).Height(64),
        Text(Loc(GameText::eChangeInSettings), Styles::Small).Left().Right().Bottom().Height(28),
    }).Size(640, 336).Y(24).Bind(choice.MainWidget);
}
// clang-format on

} // namespace

// A braced list is evaluated from left to right, so the controllers join the root in this order.
// The nitro and continue offers each return several nodes, and a Group makes one of them.
Nodes Offers(const Host& host) {
    return {Group(NitroOffer(host)), Group(ContinueOffer(host)), ExtraLifeOffer(host), AdWait(host),
            GearboxChoice(host)};
}

} // namespace vx::screens::hud
