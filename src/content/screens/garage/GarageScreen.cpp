/*
 * Registers the garage's sprites, creates its controllers and lays one set of panels out for
 * landscape or portrait. BuildGarage runs in a fixed order: the controllers come before the
 * panels, because the panel functions take references to them. The finished panels travel in one
 * struct to Landscape or Portrait, which give them their places and the bindings that depend on
 * the arrangement. The resulting nodes then go to the host's pages in a single Build.
 */
#include "content/screens/garage/GarageScreen.h"

#include "content/screens/garage/CarSprites.h"
#include "content/screens/garage/GarageParts.h"
#include "content/screens/menu/MenuHost.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/UIGarage.h"
#include "menu/rewards/DailyGiftsControllerNoAds.h"
#include "menu/rewards/GiftsController.h"
#include "menu/view/MenuManager.h"
#include "ui/controls/UIScrollClickItemManager.h"

namespace vx::screens {

namespace {

using namespace garage;
using Theme::Margin;

constexpr float FiguresHeight = 120;
constexpr float RatingWidth = 144;
constexpr float CarBarHeight = 96;

// Rating and Bars arrive here unbound, because the two arrangements bind them differently. The
// other six are bound to their menu widgets before they are stored.
struct Panels {
    Node Rating, Specs, Bars, Workshop, Unlock, TestDrive, Cars, Arrows;
};

// Spreads points evenly round the centre of a 64 by 64 picture, starting at the top; y grows
// downwards, hence the minus before the cosine. Index 2 of 8 at radius 16 has the angle pi / 2 and
// gives {48, 32}.
Vec2 OnCircle(float radius, int index, int count) {
    const float angle = glm::two_pi<float>() * float(index) / float(count);
    return Vec2{32} + Vec2{std::sin(angle), -std::cos(angle)} * radius;
}

void AddPictograms() {
    SpriteLibrary::Add(RimIcon, {.Draw = [](Canvas& canvas) {
                           canvas.Circle({32, 32}, 26).Stroke(Colors::White, 6);
                           // The spokes end at 24, within the ring's stroke, which is 6 wide
                           // around 26, so they meet the ring without crossing it.
                           for (int spoke = 0; spoke < 5; ++spoke) {
                               canvas.Line({32, 32}, OnCircle(24, spoke, 5)).Stroke(Colors::White, 7);
                           }
                       }});
    SpriteLibrary::Add(BrakeIcon, {.Draw = [](Canvas& canvas) {
                           canvas.Circle({32, 32}, 25).Stroke(Colors::White, 5);
                           canvas.Circle({32, 32}, 7).Stroke(Colors::White, 5);
                           // Radius 16 is halfway between the inner ring at 7 and the outer one at
                           // 25.
                           for (int hole = 0; hole < 8; ++hole) {
                               canvas.Circle(OnCircle(16, hole, 8), 2.4f).Fill(Colors::White);
                           }
                       }});
}

/// The figures run along the top and the shop down the right, which leaves the car one large area at any width.
Nodes Landscape(Panels panels, MenuWidgets& menu) {
    constexpr float Top = 88;
    constexpr float ShopWidth = 304;
    // 88 + 120 + 8 = 216. The workshop and the first offer both start here, since they take the
    // same place on the screen; the two offers with their gap need 184 + 8 + 184 = 376 of the
    // workshop's 384.
    constexpr float ShopTop = Top + FiguresHeight + Gap;
    constexpr float BesideShop = Margin + ShopWidth + Gap;
    constexpr float OfferHeight = 184;
    return {
        panels.Rating.Left(Margin).Top(Top).Size(RatingWidth, FiguresHeight).Bind(menu.GaragePerformanceRating),
        panels.Specs.Left(Margin + RatingWidth + Gap).Right(BesideShop).Top(Top).Height(FiguresHeight),
        panels.Bars.Right(Margin).Top(Top).Size(ShopWidth, FiguresHeight).Bind(menu.GarageUpMenu),
        panels.Workshop.Right(Margin).Top(ShopTop).Size(ShopWidth, 384),
        panels.Unlock.Right(Margin).Top(ShopTop).Size(ShopWidth, OfferHeight),
        panels.TestDrive.Right(Margin).Top(ShopTop + OfferHeight + Gap).Size(ShopWidth, OfferHeight),
        panels.Cars.Left(248).Right(BesideShop).Bottom(8).Height(CarBarHeight),
        panels.Arrows.Left(Margin).Right(BesideShop + Gap).Bottom(120).Height(64),
    };
}

/// The figures stand above the car, and the shop and the car bar below it.
Nodes Portrait(Panels panels, MenuWidgets& menu) {
    constexpr float Top = 96;
    constexpr float CarBarBottom = 128;
    // 128 + 96 + 8 = 232, one gap above the car bar.
    constexpr float ShopBottom = CarBarBottom + CarBarHeight + Gap;
    constexpr float ShopHeight = 312;
    // (312 - 8) / 2 = 152, so the two offers and the gap between them fill exactly the workshop's
    // height.
    constexpr float OfferHeight = (ShopHeight - Gap) / 2;
    // Rating and bars form one row here, so GarageUpMenu is bound to the row, where Landscape
    // binds it to the bars alone.
    Node figures = Row({.Gap = Gap}, {panels.Rating.Width(RatingWidth), panels.Bars.Grow()});
    Nodes nodes{
        figures.Top(Top).Height(FiguresHeight).Bind(menu.GarageUpMenu),
        panels.Specs.Top(Top + FiguresHeight + Gap).Height(FiguresHeight),
        panels.Workshop.Bottom(ShopBottom).Height(ShopHeight),
        panels.Unlock.Bottom(ShopBottom).Height(OfferHeight),
        panels.TestDrive.Bottom(ShopBottom + OfferHeight + Gap).Height(OfferHeight),
        panels.Cars.Bottom(CarBarBottom).Height(CarBarHeight),
        panels.Arrows.Bottom(ShopBottom + ShopHeight + Gap).Height(64),
    };
    // Every portrait panel spans the width between the margins, so the list above sets only
    // heights and vertical places.
    for (Node& node : nodes) {
        node.Left(Margin).Right(Margin);
    }
    return nodes;
}

void ConnectRewards(UIGarage& page, GiftsController& videos, DailyGiftsControllerNoAds& dailyGifts) {
    // The request and its answer run in opposite directions: the page asks for the test drive's
    // video here, and the subscription below tells the page that it was watched.
    page.OnTestVideoWantedEvent.Subscribe(
        &videos, [&videos] { videos.OnWatchVideoClicked(GiftsController::RewardedVideoType::ForVehicleTest); });
    videos.OnTestCarVidoeWathced.Subscribe(&page, &UIGarage::TestCarVideoWathced);
    page.OnDailyGiftsWantedEvent.Subscribe(
        &dailyGifts, [&dailyGifts] { dailyGifts.FadeInUI(IMenuManager::MenuConfig::MenuTranstitionTime, 0); });
}

} // namespace

void BuildGarage(const MenuHost& host) {
    AddPictograms();
    AddCarSprites();

    auto& bar = host.Controllers.Add<UIScrollClickItemManager>();
    auto& page = host.Controllers.Add<UIGarage>();
    auto& manager = host.Controllers.Add<GarageManager>();
    manager.GarageUI = page;
    // The page needs its SoundController before the workshop panel is made, because the panel's
    // tab control takes it over from the page.
    manager.SoundController = page.SoundController = host.Sounds;

    MenuWidgets& menu = host.Menu;
    // Both controllers are dereferenced here, so they have to exist by now.
    ConnectRewards(page, *host.Controllers.Get<GiftsController>(), *menu.mDailyGiftsController);
    // The workshop gets its wide form in portrait, where it spans the screen; in landscape it is a
    // column 304 wide.
    const Panels panels{
        .Rating = RatingPanel(page),
        .Specs = SpecsPanel(page).Bind(menu.GarageLeftMenu),
        .Bars = BarsPanel(page),
        .Workshop = WorkshopPanel(page, host.Portrait).Bind(menu.GarageTuningMainMenu),
        .Unlock = UnlockPanel(page).Bind(menu.GarageUnlockMenu),
        .TestDrive = TestDrivePanel(page, menu).Bind(menu.GarageTestVehicleMenu),
        .Cars = CarBar(bar, page).Bind(menu.GarageDownMenu),
        .Arrows = CarArrows(manager, page, menu).Bind(menu.GarageChangeCarButtons),
    };
    Build(host.Pages, host.Portrait ? Portrait(panels, menu) : Landscape(panels, menu));
}

} // namespace vx::screens
