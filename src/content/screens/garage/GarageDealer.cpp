// Choosing a car, and the two ways of getting one: its price, or videos for a test drive.
#include "content/screens/Loc.h"
#include "content/screens/garage/GarageParts.h"
#include "menu/garage/GarageCarCard.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/UIGarage.h"
#include "menu/view/MenuWidgets.h"
#include "player/GameScenario.h"
#include "toolkit/screens/NodeData.h"
#include "ui/controls/UIScrolClickItem.h"
#include "ui/controls/UIScrollClickItemManager.h"

namespace vx::screens::garage {

namespace {

// Both the cards and the highlight around the chosen one take this size, so the frame fits
// whichever card it surrounds.
constexpr Vec2 CardSize{144, 88};

// clang-format off
Node CarCard(UIScrollClickItemManager& bar, UIGarage& page, const std::string& key, int index) {
    // The marks and the price share the strip at the card's bottom and would overlap if shown
    // together. None is hidden here; GarageCarCard gets a reference to each.
    const auto mark = [](std::string_view icon, Color tint, std::string name) {
        return Icon(icon, tint).Named(std::move(name)).Bottom(4).Size(20);
    };
    // The names given to these parts are looked up again in the Then step below, so renaming one
    // here means changing it there too. The key and the index are captured by value, because the
    // step runs when the card is built, after this function has returned.
    return Card({.Tint = Color::Hex(0x27324A)}, {
        Art(Sprites::Glow, {.Tint = Theme::White.WithAlpha(0.22f), .Stretches = true}).Fill(4).Bottom(12),
        Art(key).Top(-2).Size(136, 68),
        IconText(Sprites::Cash, "", Styles::Money.Sized(18)).Named("Price").Left(4).Right(4).Bottom(4).Height(22),
        mark("check", Theme::Green, "Owned"),
        mark("steering", Theme::Blue, "OnTest"),
        mark("gift", Theme::Yellow, "Gift"),
        mark("lock", Theme::Muted, "NotForSale"),
    }).Named(key).Size(CardSize.x, CardSize.y).Then([&bar, &page, key, index](Object& object) {
        // Manager, name and ID are set before the item is added, so the bar never receives a
        // half-filled one. The ID is the car's position in the vehicle list, and the key is its
        // name.
        auto& item = object.Add<UIScrolClickItem>();
        item.Manager = bar;
        item.ItemName = key;
        item.ID = index;
        // The bar is asked for the race car before it has ever been shown.
        bar.Add(item);

        auto& card = object.Add<GarageCarCard>();
        card.Key = key;
        card.Price = Inner<Label>(card, "Price");
        card.OwnedMark = object.Child("Owned");
        card.OnTestMark = object.Child("OnTest");
        card.GiftMark = object.Child("Gift");
        card.NotForSaleMark = object.Child("NotForSale");
        // Each card refreshes itself whenever the page reports a change to the cars. The key and
        // the marks are assigned first, since Refresh is a method of the card that holds them.
        page.OnCarsChangedEvent.Subscribe(&card, &GarageCarCard::Refresh);
    });
}

} // namespace

Node CarBar(UIScrollClickItemManager& bar, UIGarage& page) {
    const std::vector<std::string>& cars = GameScenario::Instance().GetVehicleList();
    // The frame is an overlay of the list and not one of its cards, so it takes no place in the
    // row; the bar reaches it through CurrentActiveSprite.
    const Node highlight = Highlight().Size(CardSize.x, CardSize.y).Bind(bar.CurrentActiveSprite);
    return ScrollList({.Gap = Gap, .Overlays = {highlight}}, Repeat(int(cars.size()), [&](int index) {
        return CarCard(bar, page, cars[size_t(index)], index);
    })).Named("CarBar");
}

// The arrows call the garage, but their references go to the menu's widgets and the loading card's
// to the page, so three objects take part. The group has no size of its own here; the caller
// places it.
Node CarArrows(GarageManager& garage, UIGarage& page, MenuWidgets& menu) {
    return Group({
        IconButton("chevron-left").Named("PrevCar").Left()
            .OnClick(garage, &GarageManager::OnPrevCarClicked).Bind(menu.GarageChangePrevButton),
        IconButton("chevron-right").Named("NextCar").Right()
            .OnClick(garage, &GarageManager::OnNextCarClicked).Bind(menu.GarageChangeNextButton),
        Card({.Slant = Theme::Slant}, {Text(Loc(MenuText::eLoading)).Fill(Padding, 4)}).Size(224, 44)
            .Bind(page.VehiceIsLoadingWidget),
    }).Named("CarArrows");
}

// Two contents fill the same card: the offer, and the note that the car is not for sale, which
// starts hidden. Within the offer, the price and the gift also share one place, with the gift
// hidden at first. Whoever shows one of a pair must hide the other. The unlock button serves price
// and gift alike.
Node UnlockPanel(UIGarage& page) {
    // Gives price and gift the same area and keeps the lowest 72 free for the button.
    const auto offer = [](Node label) { return label.Fill(0, 0).Bottom(72); };
    return Card({.Tint = PanelTint}, {
        Group({
            offer(IconText(Sprites::Cash, "", Styles::Money.Sized(48))).Named("Price").Bind(page.VehiclePriceLabel),
            offer(IconText("icon:gift", Loc(MenuText::eDailyGift), Styles::Money.Sized(30))).Hidden().Bind(page.DailyGiftsLabel),
            PrimaryButton({.Text = Loc(MenuText::eUnlock), .Icon = "icon:lock-open"}).Named("BuyCar")
                .Bottom().Width(272).OnClick(page, &UIGarage::OnPurchaseVehicleButtonClicked),
        }).Fill(Padding).Bind(page.StoreInitiatedUnlock),
        Column({.Gap = Gap}, {
            Icon("lock", Theme::Muted).Size(64),
            Text(Loc(MenuText::eNotForSale), Styles::Heading.Tinted(Theme::Muted)).Height(36),
        }).Fill(Padding).Hidden().Bind(page.NotForSaleMark),
    }).Named("GarageUnlockMenu").Blocking();
}

// The button carries its own texts. Ready and loading occupy the same place, with loading hidden
// at first, so the two must be switched together. The count stands apart at the right: it takes 16
// + 36 = 52, and the captions stop at 56, so it can stay visible in either state.
Node TestDrivePanel(UIGarage& page, MenuWidgets& menu) {
    const TextStyle caption = Styles::Heading.Sized(24);
    return Card({.Tint = PanelTint}, {Group({
        Column({.Gap = 0}, {
            Text(Loc(MenuText::eWatchAdForFreeTrial), Styles::Caption.Sized(20).Fitted(Overflow::eWrap)).Grow(2),
            Text("", Styles::Small.Fitted(Overflow::eWrap)).Grow(1.2f).Bind(menu.GarageTestVehicleExplanation),
        }).Top().Bottom(68),
        SecondaryButton({.Tint = Color::Hex(0x1479C9)}, {
            IconText("icon:movie", Loc(MenuText::eWatchAd), caption).Fill(16, 4).Right(56).Bind(menu.GarageTestVehicleAdReadyWidget),
            Text(Loc(MenuText::eLoadingAd), caption).Fill(16, 4).Right(56).Hidden().Bind(menu.GarageTestVehicleLoadingAdWidget),
            Text("", caption.Tinted(Theme::Yellow)).Right(16).Width(36).Bind(menu.GarageTestVehicleAdCount),
        }).Named("TestDrive").Bottom().Width(272)
            .OnClick(page, &UIGarage::OnTestVehicleButtonClicked).Bind(menu.GarageTestVehicleButton),
    }).Fill(Padding)}).Named("GarageTestVehicleMenu").Blocking();
}
// clang-format on

} // namespace vx::screens::garage
