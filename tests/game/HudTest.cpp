#include "content/screens/hud/RaceHud.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/pointer/Pointing.h"
#include "foundation/config/Menu.h"
#include "game/hud/StartTimer.h"
#include "game/hud/UICarrierMultiplayerGauge.h"
#include "game/hud/UIShiftUpDownPopUp.h"
#include "game/hud/controls/SteeringSticks.h"
#include "game/hud/controls/UIDragDetector.h"
#include "game/hud/gauges/Meters.h"
#include "game/hud/gauges/RPMMeterCircular.h"
#include "game/hud/offers/UIBuyNitro.h"
#include "game/hud/offers/UIGameOverContinue.h"
#include "game/hud/offers/UIWaitForAds.h"
#include "support/EngineTest.h"
#include "toolkit/screens/Kit.h"
#include "ui/output/OutputNode.h"
#include "ui/screen/UIRootUtils.h"
#include "vehicle/cockpit/AnalogGauge.h"

namespace vx {
namespace {

using namespace screens;

class HudTest : public EngineTest {
protected:
    // Root is already made here: its member initializer runs after the base class constructor and
    // before this body.
    HudTest() { Root.Add<UIRootUtils>(); }

    // The component is added before its widgets, because Bind needs the component's fields to
    // fill. The build scope covers both steps and ends with the function, so the caller gets a
    // finished offer.
    UIGameOverContinue& BuildOffer() {
        const BuildScope whole;
        auto& offer = Root.Add<UIGameOverContinue>();
        Build(Root,
              Nodes{Group().Size(100).Bind(offer.GameOverContinueWidget),
                    Group().Size(100).Bind(offer.GameOverContinueVideoWidget),
                    RingMeter().Bind(offer.TimeOutAnimationSprite),
                    RingMeter().Bind(offer.TimeOutAnimationSpriteWatchVideo), Text("").Bind(offer.CoinPriceLabel)});
        return offer;
    }

    // Each callback leaves its own letter in Answers, in the order the menu takes them. In the
    // tests below 'a' comes from the accept button and 't' from the 3.5 seconds running out. The
    // inner lambda keeps its own copy of the letter, so it outlives this call.
    void Show(UIGameOverContinue& offer) {
        const auto note = [this](char answer) { return [this, answer] { Answers += answer; }; };
        offer.ShowGameOverContinueMenu(3.5f, 1, true, false, note('a'), note('r'), note('v'), note('t'));
    }

    // The sizes matter to the tests: each part is 300 wide, which turns shares of a race into
    // round widths and positions.
    UICarrierMultiplayerGauge& BuildGauge() {
        const BuildScope whole;
        auto& gauge = Root.Add<UICarrierMultiplayerGauge>();
        for (Ref<Widget>* part :
             {&gauge.RaceProgressWidget, &gauge.CheckPointRace, &gauge.TimeRace, &gauge.OvertakeRace,
              &gauge.PointBasedRace, &gauge.MultiplayerRace, &gauge.TimeAdded, &gauge.RaceInfoWidget,
              &gauge.PlayerVehicle, &gauge.OpponentVehicle, &gauge.DistanceSprite, &gauge.PlayerCarSprite}) {
            Build(Root, Group().Size(300, 150).Bind(*part));
        }
        for (Ref<Label>* label :
             {&gauge.RaceInfoLabel, &gauge.TimeRaceRemainingDistance, &gauge.TimeRaceRemainingTime}) {
            Build(Root, Text("").Bind(*label));
        }
        // Four marks, one more than the three checkpoints of the test below, so that a surplus
        // mark can be seen to hide.
        Build(Root, Repeat(4, [&gauge](int) { return Group().Size(8).Bind(gauge.MarkSprites); }));
        return gauge;
    }

    UIShiftUpDownPopUp& BuildShiftHints() {
        const BuildScope whole;
        auto& hints = Root.Add<UIShiftUpDownPopUp>();
        Build(Root, Nodes{Group().Size(100).Bind(hints.ShiftUpPopUp), Group().Size(100).Bind(hints.ShiftDownPopUp)});
        return hints;
    }

    /// Ticks the hints as the race does, and says whether the shift-up hint stands by the end. Counts the frames in
    /// which both stood.
    bool DriveFor(UIShiftUpDownPopUp& hints, float seconds, bool needsShiftUp, bool needsShiftDown = false) {
        // Rounded, since the quotient may fall just short of a whole number and a plain cast would
        // then lose a frame.
        for (int frame = 0; frame < int(std::round(seconds / FrameSeconds)); ++frame) {
            hints.Tick(needsShiftUp, needsShiftDown, FrameSeconds);
            Step();
            // Looked at after the frame has been stepped, when both hints have answered this
            // tick's needs. One frame with both up is enough to fail a test that expects 0.
            FramesWithBothHints += int(hints.ShiftUpPopUp->Owner().IsActive() && IsShiftingDown(hints));
        }
        // Tells of the shift-up hint alone, so a false result says nothing of the other. Tests ask
        // IsShiftingDown for that.
        return hints.ShiftUpPopUp->Owner().IsActive();
    }
    static bool IsShiftingDown(const UIShiftUpDownPopUp& hints) { return hints.ShiftDownPopUp->Owner().IsActive(); }

    Object& Root = CreateRoot("Hud");
    std::string Answers;
    int FramesWithBothHints = 0;
};

// What the car reports as it happens shows on the HUD: the oncoming lane, nitro that is ready, high speed.
TEST_F(HudTest, TheRaceHudShowsWhatTheCarReportsAsItHappens) {
    screens::BuildRaceHud();
    Step(2);
    using enum OutputManager::EOutputChannel;
    for (const OutputManager::EOutputChannel channel : {SIXTEEN, EIGHTEEN, NINETEEN}) {
        std::vector<Widget*> shown;
        for (OutputNode* node : Scenes::FindComponents<OutputNode>(Search::eAll)) {
            if (node->channel == channel && node->Owner().Get<Widget>()) {
                shown.push_back(node->Owner().Get<Widget>());
            }
        }
        // Without this, a channel that no widget listens to would pass, as the loops below would
        // have nothing to check.
        ASSERT_FALSE(shown.empty()) << int(channel);
        for (const bool value : {true, false}) {
            // No frame is stepped between the report and the check: the widgets must change within
            // this call. Sending true and then false makes each of them go both ways.
            OutputManager::Instance().SetData(channel, value);
            for (const Widget* widget : shown) {
                EXPECT_EQ(widget->Alpha(), value ? 1 : 0) << int(channel);
            }
        }
    }
}

TEST_F(HudTest, AnOfferTakesOnlyItsFirstAnswerEvenAtTheLastMoment) {
    UIGameOverContinue& offer = BuildOffer();
    Show(offer);
    // This is 0.1 s past the offer's 3.5 s, yet its time-out has not answered by then, so the
    // accept that follows must still win.
    Wait(3.6f);
    offer.OnAcceptButtonClicked();
    offer.OnAcceptButtonClicked();
    offer.OnWatchVideoButtonClicked();
    // The reject comes a little after the accept, when the time-out would also be due. Neither may
    // add a letter, so "a" is all that is left.
    Wait(0.15f);
    offer.OnRejectButtonClicked();
    Wait(1);
    EXPECT_EQ(Answers, "a");
    EXPECT_FALSE(offer.IsActive());
}

TEST_F(HudTest, AnOfferRunsOutEvenIfTheOneBeforeItWasLeftPaused) {
    UIGameOverContinue& offer = BuildOffer();
    Show(offer);
    Wait(1);
    offer.Pause();
    // Five seconds are more than the whole offer lasts, so a pause that did not hold the time-out
    // would leave a 't' here.
    Wait(5);
    EXPECT_EQ(Answers, "");
    // Hidden without a Resume on purpose: the next Show has to clear the pause by itself.
    offer.HideGameOverContinueMenu(0, 0);

    Show(offer);
    // Half of 3.5 s is 1.75 s, so a half-full ring now means that it began to empty about 0.09 s
    // after Show. The tolerance of 0.02 allows for 0.07 s.
    Wait(1.84f);
    EXPECT_NEAR(offer.TimeOutAnimationSprite->FillAmount(), 0.5f, 0.02f);
    // Now 3.74 s have passed since Show and the time-out has answered, so the accept comes too
    // late. Had the old pause lived on, the answer would be "a".
    Wait(1.9f);
    offer.OnAcceptButtonClicked();
    Wait(1);
    EXPECT_EQ(Answers, "t");
}

TEST_F(HudTest, TheWaitForAnAdCanBeSkippedOnceAfterItsTimeOut) {
    // Declared outside the inner block, so that the build scope can close before the panel is
    // shown while the callbacks, which hold this variable by reference, can still use it.
    Ref<UIWaitForAds> wait;
    {
        const BuildScope whole;
        wait = Root.Add<UIWaitForAds>();
        Build(Root, Nodes{Group().Size(100).Bind(wait->WaitForAdsWidget), Group().Size(100).Bind(wait->Progress),
                          Group().Size(100).Bind(wait->SkipButton), Text("").Bind(wait->GameoverInfoLabel)});
    }
    // As the race does it: the skip hides the panel, and goes on when that is gone.
    wait->ShowWidget(9, {}, [&] { wait->HideWidget(0.18f, 0, [this] { Answers += 's'; }); });
    // The button is not out yet at nine seconds, but is 0.3 s later, when the bar has filled to
    // more than 99 of its 100.
    Wait(9);
    EXPECT_FALSE(wait->SkipButton->Owner().IsActive());
    Wait(0.3f);
    EXPECT_TRUE(wait->SkipButton->Owner().IsActive());
    EXPECT_GT(wait->Progress->Width(), 99);
    wait->OnSkipButtonClicked();
    // A second click while the panel is hiding must not run the skip callback again, which would
    // make the answer "ss".
    wait->OnSkipButtonClicked();
    Wait(1);
    EXPECT_EQ(Answers, "s");
    // The bar is emptied as well, so that a later wait does not open with a full one.
    EXPECT_EQ(wait->Progress->Width(), 0);
}

TEST_F(HudTest, TheNitroOffersRingEmptiesAfterItsTimeOutEvenWhenLongFramesHeldItBack) {
    Ref<UIBuyNitro> offer;
    {
        const BuildScope whole;
        offer = Root.Add<UIBuyNitro>();
        Build(Root,
              Nodes{Group().Size(100).Bind(offer->BuyNitroWidget), Group().Size(100).Bind(offer->BuyNitroWithAdsWidget),
                    RingMeter().Bind(offer->TimeOutAnimationSprite), Group().Bind(offer->NitroPriceWidget),
                    Group().Bind(offer->FreeNitroWidget)});
    }
    // The time-out is 2 s and answers by the clock, while the ring goes by the shortened frames.
    // The two therefore part in this test.
    offer->ShowBuyNitroMenu(true, 2, {}, {}, [this] { Answers += 't'; });
    // Twenty frames a second: each takes no more than 0.032 s off the ring.
    constexpr float LongFrame = 0.05f;
    // About 46 frames, or 2.3 s of clock time, which is enough for the time-out. The ring has lost
    // at most 46 * 0.032 = 1.472 s of its 2 s, so at least 0.264 of it is left.
    Step(int(2.3f / LongFrame), LongFrame);
    EXPECT_EQ(Answers, "t");
    EXPECT_GT(offer->TimeOutAnimationSprite->FillAmount(), 0.25f);
    // Forty more frames could take off another 1.28 s, more than the ring has left. The offer
    // stays up until the ring is empty, and closes then.
    Step(int(2 / LongFrame), LongFrame);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_EQ(offer->TimeOutAnimationSprite->FillAmount(), 0);
}

TEST_F(HudTest, TheProgressPanelScalesItsTracksAndWarnsOfTheTime) {
    UICarrierMultiplayerGauge& gauge = BuildGauge();
    // Three checkpoints 1000 apart make a track of 3000. The second mark stands at two thirds of
    // the 300 wide track, which is 200.
    gauge.SetGaugeMode(false, false, CarrierInfo::ECarrierInfoType::eCheckPoint, "", "", 1000, 30, 3);
    EXPECT_FLOAT_EQ(gauge.MarkSprites[1]->Owner().LocalPosition().x, 200);
    EXPECT_FALSE(gauge.MarkSprites[3]->Owner().IsActive());
    // 1500 of 3000 fills half of the track, 150 of 300. The 2500 that remain are written in
    // thousands, as "02.50".
    gauge.UpdateCheckpointRace(1500, 2500, 10);
    EXPECT_EQ(gauge.PlayerCarSprite->Width(), 150);
    EXPECT_EQ(gauge.TimeRaceRemainingDistance->Text(), "02.50");
    gauge.UpdateTimeRace(0, 9.9f);
    EXPECT_EQ(gauge.TimeRaceRemainingTime->Tint(), Config::Menu::RedColor);
    gauge.UpdateTimeRace(0, 10.2f);
    EXPECT_EQ(gauge.TimeRaceRemainingTime->Tint(), Colors::White);
    // A goal of a kind that it does not know leaves the layouts as they were.
    gauge.SetGaugeMode(false, false, CarrierInfo::ECarrierInfoType(7), "", "", 1000, 30, 3);
    // A checkpoint race shows both layouts, so both have to be still there after the unknown kind
    // 7.
    EXPECT_TRUE(gauge.CheckPointRace->Owner().IsActive());
    EXPECT_TRUE(gauge.TimeRace->Owner().IsActive());

    gauge.SetGaugeMode(true, false, CarrierInfo::ECarrierInfoType::eCheckPoint, "", "", 3000, 100, 10);
    // The track is centred on 0 and runs from -150 to 150. At 1500 of 3000 the player is in the
    // middle, x = 0, and the sideways 7 becomes -70. The opponent, at 0, stands at the left end.
    gauge.UpdateMultiplayerRace({1500, 7}, {0, 0});
    EXPECT_NEAR(glm::distance(gauge.PlayerVehicle->Owner().LocalPosition(), Vec3(0, -70, 0)), 0, 0.01f);
    EXPECT_FLOAT_EQ(gauge.OpponentVehicle->Owner().LocalPosition().x, -150);
}

TEST_F(HudTest, TheClockTurnsRedOnlyBelowTenSecondsAndStaysSoAtTen) {
    UICarrierMultiplayerGauge& gauge = BuildGauge();
    gauge.SetGaugeMode(false, false, CarrierInfo::ECarrierInfoType::eTime, "", "", 1000, 30, 0);
    // The order of the rows counts, since one label goes through them all. Ten seconds stay white
    // when reached from 10.5 and red when reached from 9.9, so a time that wavers round ten does
    // not make the clock flicker.
    const std::pair<float, Color> steps[] = {{10.5f, Colors::White},
                                             {10, Colors::White},
                                             {9.9f, Config::Menu::RedColor},
                                             {10, Config::Menu::RedColor},
                                             {10.2f, Config::Menu::WhitColor}};
    for (const auto& [seconds, tint] : steps) {
        gauge.UpdateTimeRace(500, seconds);
        EXPECT_EQ(gauge.TimeRaceRemainingTime->Tint(), tint) << seconds;
    }
}

TEST_F(HudTest, TheCountdownGoesOnAfterAPauseAndSaysGoOnlyAtItsEnd) {
    Ref<StartTimer> timer;
    {
        const BuildScope whole;
        timer = Root.Add<StartTimer>();
        Build(Root, Nodes{Group().Size(100).Bind(timer->Widget), Text("").Bind(timer->timeLabel)});
    }
    int completions = 0;
    // Subscribed before the first Run, so that the count covers the timer's whole life.
    timer->OnComplete.Subscribe(timer.Get(), [&completions] { ++completions; });
    Step();
    timer->Run();
    EXPECT_EQ(timer->timeLabel->Text(), "03");
    Wait(2.9f); // 0.32 of the count is left.
    timer->Pause();
    // Far longer than the 0.32 left, so a count that went on during the pause would have finished
    // by now.
    Wait(2);
    timer->Run();
    // A second Run while it is counting must change nothing. At double speed the 0.32 left would
    // be gone after 0.16 s, and the check at 0.2 s would find a completion.
    timer->Run();
    EXPECT_EQ(timer->timeLabel->Text(), "01");
    Wait(0.2f);
    EXPECT_EQ(completions, 0);
    Wait(0.2f);
    EXPECT_EQ(timer->timeLabel->Text(), "GO");
    EXPECT_EQ(completions, 1);
    Wait(1.2f);
    EXPECT_FALSE(timer->Widget->Owner().IsActive());
    // After it has finished, Run starts a whole new count, unlike the Run after a pause.
    timer->Run();
    EXPECT_EQ(timer->timeLabel->Text(), "03");
}

TEST_F(HudTest, AHiddenProgressPanelDoesNotArriveAfterItsGoalText) {
    UICarrierMultiplayerGauge& gauge = BuildGauge();
    gauge.Hide(0, 0);
    gauge.Show(0.27f, 1.7f, 1.2f);
    // Longer than the three times given to Show together, which make 3.17 s.
    Wait(3.6f);
    gauge.Hide(0.18f, 0);
    // Gives whatever Show may have left pending the time to bring the panel back before the check.
    Wait(3);
    EXPECT_FALSE(gauge.RaceProgressWidget->Owner().IsActive());
}

TEST_F(HudTest, TheRevCounterFollowsAtALimitedRateRoundItsBend) {
    auto& meter = Root.Add<RPMMeterCircular>();
    Build(Root, RingMeter().Bind(meter.FilledSprites));
    meter.maxValue = 10000;
    meter.midValue = 2000;
    meter.midFill = 0.5f;
    // The meter moves toward its value by one frame's share per call, so SetValue has to be called
    // in every frame and not just once.
    const auto rev = [&](float rpm, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            meter.SetValue(rpm);
        }
    };
    // 25 frames bring it to 4000, which is 160 a frame. Another 25 would make 8000, but it stops
    // at the 6000 asked for.
    rev(6000, 25);
    EXPECT_NEAR(meter.ShownValue(), 4000, 1);
    rev(6000, 25);
    // The scale bends at 2000, where the ring is half full. 6000 is halfway from there to 10000,
    // so it adds half of the other half: 0.75.
    EXPECT_FLOAT_EQ(meter.FilledSprites[0]->FillAmount(), 0.75f);
    // Sixty frames are time enough for 9600, so what stops the meter is its own limit, 500 past
    // its maximum of 10000.
    rev(20000, 60);
    EXPECT_FLOAT_EQ(meter.ShownValue(), 10500);
}

TEST_F(HudTest, TheRevCounterNeedleBendsAtItsMiddleAndItsFiguresStopAtTheNearestThousand) {
    auto& meter = Root.Add<RPMMeterCircular>();
    meter.needle = Root.AddChild("Needle");
    Build(Root, RingMeter().Bind(meter.NumberSprite));
    meter.midAngle = 0;
    // So fast that the needle reaches each value in a single call, and the angles can be checked
    // without waiting.
    meter.MaxSpeed = 1e6f;
    Step();
    // The middle value, 50, points to the middle angle, 0. 25 is halfway to it, so its angle is
    // half of 135. 105 lies past the scale, and the needle rests at -135.
    for (const auto& [rpm, angle] : {std::pair{25.0f, 67.5f}, {50.0f, 0.0f}, {105.0f, -135.0f}}) {
        Step();
        meter.SetValue(rpm);
        // Compared as a signed difference from 0, so that an angle read as 225 still counts as
        // -135.
        EXPECT_NEAR(Math::AngleBetween(0, meter.needle->LocalEuler().z), angle, 0.01f) << rpm;
    }
    meter.maxValue = 10000;
    // The figures are uncovered up to half a thousand past the limit, rounded to the even thousand on a tie.
    for (const auto& [limit, fill] : {std::pair{7500.0f, 0.7646f}, {6500.0f, 0.6134f}, {7400.0f, 0.6890f}}) {
        // 7500 is a tie and goes to the even 8000, and half a thousand more makes 8500. That is
        // 3500 past the middle of 5000, or 0.7 of the upper half: 0.5 + 0.7 * (0.5 - 0.122) =
        // 0.7646. 6500 goes down to 6000 and ends at 6500, which gives 0.6134.
        meter.SetRMPLimitNumber(limit, 5000, 0.5f, 0.122f);
        EXPECT_NEAR(meter.NumberSprite->FillAmount(), fill, 1e-4f) << limit;
    }
}

TEST_F(HudTest, TheShiftUpHintComesOnlyForANeedThatLasts) {
    UIShiftUpDownPopUp& hints = BuildShiftHints();
    // The first tick has to pass without a need, because a need at the very first tick shows its
    // hint at once and would spoil the waits below.
    EXPECT_FALSE(DriveFor(hints, 1, false));
    EXPECT_FALSE(DriveFor(hints, 0.9f, true));
    EXPECT_FALSE(DriveFor(hints, 2, false));
    // A gap shorter than the hint's patience does not break the need.
    EXPECT_FALSE(DriveFor(hints, 0.6f, true));
    EXPECT_FALSE(DriveFor(hints, 0.3f, false));
    // 0.6, 0.3 and 0.2 s make 1.1 s, enough to bring the hint, where 0.9 s was not. Had the gap
    // broken the need, only 0.2 s would count.
    EXPECT_TRUE(DriveFor(hints, 0.2f, true));
    EXPECT_TRUE(DriveFor(hints, 0.6f, false));
    // The hint outlives its need: it still stands after 0.6 s and is gone by 0.9 s.
    EXPECT_FALSE(DriveFor(hints, 0.3f, false));
}

// The two hints stand in one place: the one whose need comes takes it, once the other has slid out, and never while
// the other lingers after its own need.
TEST_F(HudTest, TheShiftHintsTakeTheirPlaceInTurn) {
    UIShiftUpDownPopUp& hints = BuildShiftHints();
    // The need is there from the first tick, so the hint comes without its usual wait.
    EXPECT_TRUE(DriveFor(hints, 1.5f, true));
    // Shifted up too far: the car asks for a lower gear at once.
    EXPECT_FALSE(DriveFor(hints, 1.5f, false, true));
    EXPECT_TRUE(IsShiftingDown(hints));
    // And back, before the lower gear's hint has left by itself.
    EXPECT_TRUE(DriveFor(hints, 1.5f, true));
    EXPECT_FALSE(IsShiftingDown(hints));
    EXPECT_EQ(FramesWithBothHints, 0);
    // A hint put aside comes back only with a new need, as after a pause.
    EXPECT_FALSE(DriveFor(hints, 0.5f, false, true));
    EXPECT_TRUE(IsShiftingDown(hints));
    // With no need left, the shift-down hint goes within half a second, and the shift-up hint that
    // it pushed out must not come back in its place.
    EXPECT_FALSE(DriveFor(hints, 0.5f, false));
    EXPECT_FALSE(IsShiftingDown(hints));
    EXPECT_EQ(FramesWithBothHints, 0);
}

TEST_F(HudTest, AShiftNeedAtTheFirstTickShowsItsHintAtOnce) {
    UIShiftUpDownPopUp& hints = BuildShiftHints();
    // One frame's worth of seconds rounds to exactly one tick.
    EXPECT_TRUE(DriveFor(hints, FrameSeconds, true));
}

// The shift lamps' scale begins well above 0, and they flash only past the red line.
TEST_F(HudTest, TheShiftLampsFillFromTheirFirstLampAndFlashPastTheRedLine) {
    AnalogGaugeLCD* lamps = nullptr;
    {
        const BuildScope whole;
        lamps = &Root.Add<AnalogGaugeLCD>();
        Build(Root, Nodes{RingMeter().Bind(lamps->FilledSprite), Block(Colors::Clear).Bind(lamps->EffectSprite1)});
        lamps->EffectColor1 = Theme::Red;
    }
    lamps->minValue = 6000;
    lamps->maxValue = 8000;
    lamps->effectValue = 7840;
    // High enough for the shown value to arrive within the ten frames of each run.
    lamps->MaxSpeed = 100000;
    // Returns the number of frames in which the effect was red, so 0 means that it never lit
    // during the run.
    const auto rev = [&](float rpm, int frames) {
        int flashes = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            lamps->SetValue(rpm);
            flashes += lamps->EffectSprite1->Tint() == Theme::Red ? 1 : 0;
        }
        return flashes;
    };
    EXPECT_EQ(rev(3000, 10), 0);
    EXPECT_FLOAT_EQ(lamps->FilledSprite->FillAmount(), 0);
    // 7000 is halfway from 6000 to 8000 and fills half the lamps. 3000, below the scale, fills
    // none rather than a negative share.
    EXPECT_EQ(rev(7000, 10), 0);
    EXPECT_FLOAT_EQ(lamps->FilledSprite->FillAmount(), 0.5f);
    // Past 7840 the effect is lit for about half of the frames, 60 of 120.
    EXPECT_NEAR(rev(9000, 120), 60, 8);
    EXPECT_FLOAT_EQ(lamps->FilledSprite->FillAmount(), 1);
    // Straight after the flashing, not one of the ten frames may be red, so the effect has to go
    // out with the first value below 7840.
    EXPECT_EQ(rev(7000, 10), 0);
}

TEST_F(HudTest, TheTopZoneOfAMeterBlinks) {
    auto& meter = Root.Add<RPMMeter>();
    Build(Root, Block(Colors::Black).Bind(meter.Effect));
    meter.color3 = Theme::Red;
    int lit = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        meter.SetValue(100);
        lit += meter.Effect->Tint() == Theme::Red ? 1 : 0;
    }
    // The blink is uneven: the effect is red for about two thirds of the 180 frames.
    EXPECT_NEAR(lit, 120, 12);
}

TEST_F(HudTest, TheStickGivesFullThrottleBeforeTheEndOfItsTravel) {
    // The stick stands on no object, which is enough here, since ThrottleBrake is asked directly
    // and no touch is sent.
    UISteeringStickFourAxis stick;
    EXPECT_EQ(stick.ThrottleBrake(0), 0);
    EXPECT_NEAR(stick.ThrottleBrake(0.32f), 0.5946f, 1e-4f);
    // 0.7 of the travel already gives the full value. With InvertY the same push changes only its
    // sign.
    EXPECT_EQ(stick.ThrottleBrake(-0.7f), -1);
    stick.InvertY = true;
    EXPECT_EQ(stick.ThrottleBrake(-0.7f), 1);
}

// A stick that no root draws cannot map a touch onto itself: it says which, and takes nothing.
TEST_F(HudTest, AStickOutsideEveryRootWarnsAndStaysCentred) {
    for (const auto& [make, name] : std::initializer_list<std::pair<std::function<void(Object&)>, std::string>>{
             {[](Object& loose) { loose.Add<UISteeringStick>(); }, "UISteeringStick"},
             {[](Object& loose) { loose.Add<UISteeringStickFourAxis>(); }, "UISteeringStickFourAxis"}}) {
        // Made beside the fixture's root and not under it, so that no root draws the stick.
        Object& loose = Object::Create("Loose");
        make(loose);
        Send(PointerEvent{PointerEvent::Kind::ePress, {640, 360}});
        Step(2);
        Send(PointerEvent{PointerEvent::Kind::eRelease, {640, 360}});
        Step();
        const std::vector<std::string> warnings = TakeWarnings();
        // Stops the test here if there is no warning, as front() must not be called on an empty
        // vector.
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.front(), name + ": No valid camera found for raycasting.");
        // The first stick has to be gone before the second pass, or it would answer that press too
        // and its warning could come first.
        loose.Destroy();
        Step();
    }
}

// A surface that takes the pointer passes its drags on, as though they had begun on no widget at all.
TEST_F(HudTest, ADragOverADetectingSurfaceTurnsWhatTurnsWithDrags) {
    {
        const BuildScope whole;
        Build(Root, Group().Size(300).Blocking().Set<Widget>(UIDragDetector::Attach));
    }
    std::vector<DragGesture> drags;
    // Subscribed before the press, so that a drag reported too early would be caught as well.
    Pointing::OnDragging().Subscribe(&Root, [&drags](const DragGesture& drag) { drags.push_back(drag); });
    Send(PointerEvent{PointerEvent::Kind::ePress, {640, 360}});
    Step();
    Send(PointerEvent{PointerEvent::Kind::eMove, {670, 350}});
    Step();
    Send(PointerEvent{PointerEvent::Kind::eRelease, {670, 350}});
    Step();
    // Just one drag for the three events: neither the press nor the release may report one of its
    // own.
    ASSERT_EQ(drags.size(), 1U);
    // The pointer went from y 360 to 350, yet the drag is +10: pointer events count y downward,
    // and drags count it upward.
    EXPECT_EQ(drags[0].Delta, Vec2(30, 10));
    EXPECT_EQ(drags[0].FingerCount, 1);
    EXPECT_FALSE(drags[0].IsMouse);
}

} // namespace
} // namespace vx
