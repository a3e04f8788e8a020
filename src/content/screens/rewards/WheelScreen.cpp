// The lucky wheel, and beside it the rev counter, the throttle and the prize.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "content/screens/rewards/PrizeArt.h"
#include "content/screens/rewards/Rewards.h"
#include "content/screens/rewards/WheelArt.h"
#include "content/vehicles/CarSounds.h"
#include "engine/core/Time.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/NamedSetters.h"
#include "menu/rewards/UILuckyWheel.h"
#include "menu/view/MenuManager.h"
#include "ui/output/OutputNode.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

namespace vx::screens {
namespace {

/// Is knocked aside by each peg that passes, and swings back.
class Flapper final : public Component {
public:
    // The wheel is only read here: its angle gives the segment under the pointer, and its state
    // tells whether it spins.
    explicit Flapper(Ref<UILuckyWheel> wheel) : mWheel(wheel) {}

    void OnAfterFrame() override {
        constexpr float KnockDegrees = -26, Recovery = 12;
        const int segment = WheelRules::SegmentAt(mWheel->WheelAngle());
        // The exchange stands first, so mSegment follows the wheel in every state. Were the state
        // tested first, the first spinning frame could compare with an old segment and knock the
        // flapper with no peg passing.
        const bool isKnocked =
            std::exchange(mSegment, segment) != segment && mWheel->State() == UILuckyWheel::WheelState::SPINNING;
        // A knock sets the full angle at once. Otherwise the angle decays by elapsed time,
        // whatever the frame rate: after 0.1 s, -26 has shrunk by e^-1.2 to about -7.8 degrees.
        mDegrees = isKnocked ? KnockDegrees : mDegrees * std::exp(-Recovery * Time::RealDelta());
        Owner().SetLocalEuler({0, 0, mDegrees});
    }

private:
    Ref<UILuckyWheel> mWheel;
    int mSegment = 0;
    float mDegrees = 0;
};

/// Throws confetti whenever its object appears.
class Celebration final : public Component {
public:
    void OnEnable() override { mIsDue = true; }
    // Enabling only raises the flag, and the next update throws. Clearing the flag in the same
    // step gives one burst each time the object is enabled.
    void OnUpdate() override {
        if (std::exchange(mIsDue, false)) {
            PrizeArt::ThrowConfetti(Owner());
        }
    }

private:
    bool mIsDue = false;
};

/// Fills while the throttle is held, and is full when letting go will spin the wheel.
class HoldMeter final : public Component {
public:
    void OnEnable() override { Owner().Get<Sprite>()->SetFillAmount(0); }
    void OnUpdate() override {
        // Needs a Sprite on its own object and a Button further up the tree, as the throttle in
        // Actions() provides.
        Sprite& meter = *Owner().Get<Sprite>();
        const bool isHeld = Owner().GetInParents<Button>()->IsPressed();
        // Keeps its own count from the button's state, and does not ask the wheel. Were RevSeconds
        // 2, a frame of 0.02 s would add 0.01; letting go empties the meter at once.
        meter.SetFillAmount(isHeld ? meter.FillAmount() + Time::RealDelta() / UILuckyWheel::RevSeconds : 0);
    }
};

// clang-format off
/// Upright when it is under the pointer.
Node SegmentPrize(UILuckyWheel& wheel, int index) {
    const auto [gold, cashFactor] = WheelRules::Segments[size_t(index)];
    Ref<Widget>& label = wheel.RewarLabels[size_t(index)];
    // A gold amount is itself the size of the heap. Cash gains a size for every 40 of its factor,
    // by whole division: 100 gives 1 + 2 = 3, held to LargestHeap.
    const int heap = gold > 0 ? gold : std::min(1 + cashFactor / 40, PrizeArt::LargestHeap);
    // Gold goes before cash, and a segment with neither gets a star and a picture. Its label is
    // then an Art and not a Text, so code that fills RewarLabels must go by the kind of segment.
    const Nodes prize = gold > 0 || cashFactor > 0
        ? Nodes{Art(gold > 0 ? PrizeArt::GoldHeap(heap) : PrizeArt::CashHeap(heap)).Size(84, 63).Y(134),
                Text("", Styles::Money.Sized(34).Tinted(Theme::White).Outlined(2, Colors::Black.WithAlpha(0.55f))).Size(100, 40).Y(182).Bind(label)}
        : Nodes{Art(Sprites::Glow, {.Tint = Theme::White}).Size(132).Y(168),
                Icon("star").Size(40).Y(118),
                Art("").Size(124, 62).Y(174).Bind(label)};
    // The prize is laid out above the hub, and the whole group is then turned about it into its
    // segment. With a centre at 45 degrees it leans by -45, and a wheel angle of 45 stands it
    // upright.
    return Group(prize).Rotated(-WheelRules::CentreOf(index));
}

/// Every other bulb of the rim; the two sets blink in turn.
Node Bulbs(int set) {
    return Group(Repeat(WheelArt::BulbCount / 2, [set](int i) {
        // Set 0 takes the even places and set 1 the odd ones, 18 degrees apart for 20 bulbs. Sine
        // for x and cosine for y count clockwise from the top: set 1 with i = 2 is place 5, at 90
        // degrees, which is (239, 0).
        const float angle = 2 * Pi * float(2 * i + set) / WheelArt::BulbCount;
        return Art(Sprites::Glow, {.Tint = Color::Hex(0xFFE27A)}, {Art(Sprites::Disc).Size(12)})
            .Size(44).At(std::sin(angle) * WheelArt::BulbRadius, std::cos(angle) * WheelArt::BulbRadius);
    })).Then([set](Object& bulbs) {
        // Set 0 fades from 0 to 1 while set 1 fades from 1 to 0. Both need the same duration and
        // curve to stay opposite.
        bulbs.Add<AlphaTween>(float(set), float(1 - set), TweenTiming{.Seconds = 0.45f, .Curve = Easing::eCubicInOut, .Repeat = TweenRepeat::eBackAndForth});
    });
}

Node Wheel(UILuckyWheel& wheel) {
    // The prizes are children of the face, which is bound to wheel.Wheel, so they turn with it.
    // The bezel, bulbs, hub icon and pointer are its siblings, and stay still.
    return Group({
        Art(WheelArt::Face, {}, Repeat(WheelRules::SegmentCount, [&wheel](int i) { return SegmentPrize(wheel, i); })).Bind(wheel.Wheel),
        Art(WheelArt::Bezel),
        Bulbs(0),
        Bulbs(1),
        Icon("steering", Theme::Yellow).Size(68),
        Art(WheelArt::Pointer).Size(56, 80).Top(-22).Pivot({0.5f, 0.68f}).Then([&wheel](Object& pointer) { pointer.Add<Flapper>(Ref(wheel)); }),
    }).Size(WheelArt::Diameter);
}

Node RevCounter() {
    // The OutputNode below finds this setter by the same two strings, so they must change
    // together. The sign is turned because NeedleAngle counts clockwise, and a positive turn about
    // z runs the other way.
    NamedSetters::Add<Sprite, float>("WheelNeedle", "Rpm", [](Sprite& needle, float rpm) {
        needle.Owner().SetLocalEuler({0, 0, -WheelArt::NeedleAngle(rpm)});
    });
    return Art(WheelArt::Dial, {}, {
        Text("RPM x1000", Styles::Small).Size(120, 24).Bottom(28),
        Art(WheelArt::Needle).Rotated(-WheelArt::NeedleAngle(0)).Then([](Object& needle) {
            needle.Add<OutputNode>(OutputBinding{.channel = OutputManager::EOutputChannel::TEN, .componentName = "WheelNeedle", .PropertyName = "Rpm"});
        }),
    }).Size(WheelArt::DialSize);
}

/// Covers the rev counter.
Node Earnings(Nodes prize) {
    // Celebration sits on the panel itself, so showing the panel is enough to set off the
    // confetti.
    return Art(Sprites::Rounded, {.Tint = PrizeArt::Purple, .FootTint = Color::Hex(0x605080)}, {
        Clip({PrizeArt::Rays(Color::Hex(0xFFD8A0)).Size(440).Y(24)}).Fill(2),
        Highlight(),
    }).Add(std::move(prize)).With<Celebration>();
}

// Returned as loose nodes, so that Earnings can lay them straight onto its panel. The text stays
// empty until the label is filled.
Nodes Amount(const std::string& heap, Ref<Label>& label) {
    return {Art(heap).Size(256, 192).Y(36), Text("", Styles::Money.Sized(72).Tinted(Theme::White).Shadowed(4)).Left(16).Right(16).Bottom(20).Height(80).Bind(label)};
}

// The negative top lifts the text out of its parent: it starts 76 above the upper edge and, being
// 64 high, ends 12 above it.
Node Hint(const Words& words) { return Text(words, Styles::Heading.Sized(24)).Left(8).Right(8).Top(-76).Height(64); }

Node Actions(UILuckyWheel& wheel) {
    // Takes its state from the wheel's two events, each subscribed with the button as its owner.
    const auto followVideo = [&wheel](Button& button) {
        wheel.VideoAdAvailable.Subscribe(&button, [&button] { button.SetInteractable(true); });
        wheel.VideoAdNotAvailable.Subscribe(&button, [&button] { button.SetInteractable(false); });
    };
    // These lie in the same place and are bound one by one, so that the wheel can show the one
    // that fits. The video hint shares a group with its button and is shown with it, while the
    // throttle's hint is bound by itself and can be hidden alone.
    return Group({
        Hint(Loc(MenuText::ePressThrottleToSpin)).Bind(wheel.ThrottleTutorial),
        PrimaryButton({.Text = Loc(MenuText::eSpin), .Icon = "icon:speedometer", .TextSize = 38, .Tint = Theme::Green}, {
            Art(Sprites::Solid, {.Tint = Theme::Ink.WithAlpha(0.25f)}, {
                Art(Sprites::Solid, {.Fill = FillMode::eRightwards}).With<HoldMeter>(),
            }).Left(24).Right(36).Bottom(8).Height(6),
        }).Named("Throttle").Fill(12, 0)
            .Bind(wheel.ThrottleButton).OnHold(wheel, &UILuckyWheel::OnThrottleButtonPressed, &UILuckyWheel::OnThrottleButtonReleased),
        Group({
            Hint(Loc(MenuText::eWatchAdToSpin)),
            PrimaryButton({.Text = Loc(MenuText::eWatchAd), .Icon = "icon:movie", .TextSize = 32, .Tint = Theme::Blue}).Named("WheelVideo").Fill(12, 0)
                .OnClick(wheel, &UILuckyWheel::OnWatchVideoButtonClicked).Set<Button>(followVideo),
        }).Bind(wheel.WatchVideoButton),
        PrimaryButton({.Text = Loc(MenuText::eGet), .TextSize = 38}).Named("WheelClaim").Fill(12, 0)
            .Bind(wheel.ClaimButton).OnClick(wheel, &UILuckyWheel::OnClaimButtonClicked),
        Card({.Tint = Theme::Well}, {
            Hint(Loc(MenuText::eComeLaterToSpin)),
            Text(Loc(MenuText::eResetTime), Styles::Small).Left(8).Right(8).Top(8).Height(24),
            IconText("icon:timer", "", Styles::Money.Sized(36)).Left(8).Right(8).Bottom(8).Height(44).Bind(wheel.NotAvailableTimeLabel),
        }).Bind(wheel.NotAvailablePanel),
    });
}

Node Console(UILuckyWheel& wheel) {
    // The count takes the top 48 and the actions the bottom 88; the group between keeps 12 and 16
    // clear of them. The earnings come after the rev counter in that group, and so are drawn over
    // it.
    return Group({
        Card({.Tint = Theme::Well}, {
            Text(Loc(MenuText::eSpinCount), Styles::Small.Sized(19), Align::Left).Fill(16, 4).Right(104),
            Text("", Styles::Money, Align::Right).Right(16).Size(88, 36).Bind(wheel.SpinCountLabel),
        }).Top().Height(48),
        Group({
            RevCounter().Top(28).Scaled(1.12f),
            Earnings(Amount(PrizeArt::CashHeap(PrizeArt::LargestHeap), wheel.CashLabel)).Bind(wheel.CashEarnings),
            Earnings(Amount(PrizeArt::GoldHeap(PrizeArt::LargestHeap), wheel.GoldLabel)).Bind(wheel.GoldEarnings),
            Earnings({Art("").Size(336, 168).Bind(wheel.CarSprite)}).Bind(wheel.CarEarnings),
        }).Top(60).Bottom(104),
        Actions(wheel).Bottom().Height(88),
    });
}
// clang-format on

} // namespace

void BuildLuckyWheel(const MenuHost& host) {
    WheelArt::AddSprites();
    // The controller has to exist before any node is built, since the nodes bind to its fields and
    // methods.
    auto& wheel = AddController<UILuckyWheel>(host);
    wheel.VechicleForEngineSound =
        AddShowcaseEngine(host.Controllers).Get<QIVVehicleController::VehicleControllerImpl>();
    const DialogDesc frame = Closable(Loc(MenuText::eLuckyWheel), wheel, &UILuckyWheel::OnSkipButtonClicked);
    // Both layouts share these rays. Each branch moves its own copy behind the wheel: up in
    // portrait, left in landscape.
    const Node rays = PrizeArt::Rays(Color::Hex(0x9A6BFF)).Size(860);
    // clang-format off
    BuildPopUp(host.PopUps, wheel, "LuckyWheel", host.Portrait
        ? Dialog(frame, {Clip({Node(rays).Y(258)}).Fill(-22), Wheel(wheel).Top(8), Console(wheel).Bottom().Size(448, 504)}).Size(NarrowSheet, 1168)
        : Dialog(frame, {Clip({Node(rays).X(-176)}).Fill(-22), Wheel(wheel).Left(8).Bottom(), Console(wheel).Right().Width(328)}).Size(WideSheet, 640));
    // clang-format on
    host.Menu.mUILuckyWheel = wheel;
}

} // namespace vx::screens
