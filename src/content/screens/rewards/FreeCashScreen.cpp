// The page of free rewards: a video, and a first visit to each social page.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "content/screens/rewards/PrizeArt.h"
#include "content/screens/rewards/Rewards.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/rewards/GiftsController.h"
#include "menu/view/MenuManager.h"
#include "ui/controls/ToggleOnOff.h"

namespace vx::screens {
namespace {

// The fixed part of a tile. Its toggle and rewards are passed to Offer separately, because they
// are tied to the controller.
struct OfferDesc {
    const char* Name;
    const char* Pictogram;
    Color Tint;
    MenuText::Id Caption;
    MenuText::Id Unavailable; ///< Written over it while its toggle is on.
};

// clang-format off
Node Reward(const std::string& heap, Node amount) {
    // Art of 102 and an amount of 40 leave a gap of 2 in the height of 144.
    return Group({Art(heap).Size(136, 102).Top(), amount.Left().Right().Bottom().Height(40)}).Bottom(12).Height(144);
}

// Returned as a node so that a caller can still bind it, as the video tile does to change its
// amount later.
Node Amount(const std::string& text) { return Text(text, Styles::Money.Sized(34).Shadowed()); }

// Makes the tile without a click handler, which the caller adds to the node it gets back. The
// blocking cover lies over the whole offer and carries the text for when it cannot be taken.
Node Offer(const OfferDesc& desc, Ref<ToggleOnOff>& toggle, Nodes rewards) {
    return TileButton({.Tint = Color::Hex(0x33436B)}, {
        Art(Sprites::Disc, {.Tint = desc.Tint, .FootTint = Color::Hex(0xB0B0C0)}, {Icon(desc.Pictogram).Size(48)}).Size(80).Top(20),
        Text(Loc(desc.Caption), Styles::Heading.Sized(23)).Left(8).Right(8).Top(108).Height(72),
        Group(std::move(rewards)),
        Art(Sprites::Rounded, {.Tint = Theme::Night.WithAlpha(0.6f)}, {
            Art(Sprites::Rounded, {.Tint = Theme::Night}, {Text(Loc(desc.Unavailable), Styles::Heading.Sized(24).Tinted(Theme::Green)).Fill(8, 2)})
                .Left(8).Right(8).Bottom(8).Height(56),
        }).Blocking().Then([&toggle](Object& cover) {
            // The toggle sits on the cover and is given that same cover's widget to switch, so
            // turning it on covers the tile.
            toggle = cover.Add<ToggleOnOff>();
            toggle->ToggleSprite = cover.Get<Widget>();
        }),
    }).Named(desc.Name);
}

// The amount follows GiftsController::SocialReward, but the heap stays at size 2 whatever the
// amount.
Node Visit(const OfferDesc& desc, Ref<ToggleOnOff>& toggle) {
    return Offer(desc, toggle, {Reward(PrizeArt::CashHeap(2), Amount("+" + std::to_string(GiftsController::SocialReward)))});
}

} // namespace

// The video and the close button report to the menu, the social tiles to the gifts controller. The
// video tile holds a cash and a gold reward in one place, with gold hidden at first. Four tiles
// make two rows upright and one row flat, hence the two heights.
void BuildFreeCashPage(const MenuHost& host) {
    using enum MenuText::Id;
    auto& hub = host.Controllers.Add<GiftsController>();
    // Filled while the page is built, through the pointer in frame.Heading.
    Ref<Label> title;
    DialogDesc frame = Closable("", host.Menu, &MenuManager::OnCloseGiftsButtonClicked);
    frame.Heading = &title;
    Object& page = Build(host.Overlays, Dialog(frame, {
        Grid({.Columns = host.Portrait ? 2 : 4}, {
            Offer({"FreeVideo", "movie", Theme::Green, eWatchVideoAdvertisement, eLoadingAd}, hub.WatchVideoOnOff, {
                Reward(PrizeArt::CashHeap(2), Amount("").Bind(hub.DollarValueLabel)).Bind(hub.WatchVideoCashRewards),
                Reward(PrizeArt::GoldHeap(1), Amount("+1")).Hidden().Bind(hub.WatchVideoGoldRewards),
            }).OnClick(host.Menu, &MenuManager::OnWatchVideoButtonClicked),
            Visit({"Like", "thumb-up", Color::Hex(0x2C6BF0), eLikeUs, eTaken}, hub.FacebookOnOff).OnClick(hub, &GiftsController::OnFacebookClicked),
            Visit({"Follow", "message-text", Theme::Blue, eFollowUs, eTaken}, hub.TwitterOnOff).OnClick(hub, &GiftsController::OnTwitterClicked),
            Visit({"Subscribe", "play-circle", Theme::Red, eSubscribeUs, eTaken}, hub.YoutubeOnOff).OnClick(hub, &GiftsController::OnYoutubeClicked),
        }),
    }).Named("GiftsMenu").Size(host.Portrait ? NarrowSheet : WideSheet, host.Portrait ? 824 : 464).Bind(host.Menu.GiftsMenu));
    // Captures title by value, since the local is gone by the time the page is shown. The copy has
    // to be made after Build, as before it there is no label to copy.
    WhenShown([title] { title->SetText(LocalizedStringBuilder::WatchAdvertisementForFreeCash(true)); })(page);
}
// clang-format on

} // namespace vx::screens
