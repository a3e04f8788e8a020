/*
 * Checks how the interface fits the screen, how the screen may turn, and how sounds follow the
 * player's settings. Screen, ScreenSizeManager, SoundController and PlayerData are reached through
 * static calls or single instances, so the tests set them up and read them directly. Sizes go in
 * as pixels and come out as units of the widget root. The timed tests check shortly before and
 * shortly after a change is due, which leaves room for the length of a frame.
 */
#include "UiTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "foundation/config/Switches.h"
#include "player/PlayerData.h"
#include "ui/screen/IphoneXUI.h"
#include "ui/screen/PortraitBannerAnchor.h"
#include "ui/screen/ScreenSizeManager.h"
#include "ui/screen/UIRootUtils.h"
#include "ui/sound/SoundController.h"

namespace vx {
namespace {

// The screen of 2400 by 1080 pixels gives a root of 1600 by 720 units, so a unit is 1.5 pixels in
// the margins below. The page starts 10 units in from the left and right edges and level with the
// bottom and top.
class ScreenFittingTest : public UiTest {
protected:
    ScreenFittingTest() {
        Send(ResizeEvent{2400, 1080});
        Step();
        Page.SetAnchors({{{Root, 0, 10}, {Root, 1, -10}, {Root, 0, 0}, {Root, 1, 0}}});
    }
    template <class Fitter> Fitter& Fit() {
        // Covers both the adding of the fitter and the setting of its ParentAnchor.
        const BuildScope whole;
        auto& fitter = Page.Owner().Add<Fitter>();
        fitter.ParentAnchor = Page;
        return fitter;
    }
    float Offset(AnchorSide side) const { return Page.AnchorAt(side).Offset; }

    Widget& Page = Make();
};

TEST_F(ScreenFittingTest, TheRootIsMeasuredAgainAfterAResize) {
    Root.Owner().Add<UIRootUtils>();
    EXPECT_EQ(Vec2(UIRootUtils::Width(), UIRootUtils::Height()), Vec2(1600, 720));
    Send(ResizeEvent{1024, 768});
    Step();
    // The height stays at 720 units, so a unit is now 768 / 720 pixels and the width is 1024 * 720
    // / 768 = 960.
    EXPECT_EQ(UIRootUtils::Width(), 960);
}

TEST_F(ScreenFittingTest, MarginsFollowTheCutOutAndNeverPileUp) {
    Screen::SetSafeInsets({88, 0, 0, 0});
    Fit<IphoneXUI>();
    Step(2);
    // 88 pixels / 1.5 is 58.7, rounded to 59, and the page's own margin of 10 makes 69. The right
    // side has no cut-out and keeps its -10.
    EXPECT_EQ(Vec2(Offset(AnchorSide::eLeft), Offset(AnchorSide::eRight)), Vec2(69, -10));
    Screen::SetSafeInsets({0, 0, 88, 0});
    Step();
    // The cut-out has changed sides. The left margin returns to 10 instead of keeping the 59,
    // since margins are worked out from the page's first offsets.
    EXPECT_EQ(Vec2(Offset(AnchorSide::eLeft), Offset(AnchorSide::eRight)), Vec2(10, -69));
    EXPECT_EQ(Root.ManualWidth(), 960 + 59);
}

TEST_F(ScreenFittingTest, ABannerAddsToTheTopInset) {
    Screen::SetSafeInsets({0, 0, 0, 30});
    auto& banner = Fit<PortraitBannerAnchor>();
    banner.SetBannerHeightPixels(150);
    // The inset and the banner make 30 + 150 = 180 pixels, or 120 units, counted downwards from
    // the top edge.
    EXPECT_EQ(Offset(AnchorSide::eTop), -120);
    // The field is written directly, so the anchors have to be updated by hand. A negative height
    // counts as none, which leaves the inset: 30 / 1.5 = 20.
    banner.BannerHeightPixels = -5;
    WidgetRoot::UpdateAllAnchors();
    EXPECT_EQ(Offset(AnchorSide::eTop), -20);
}

using OrientationTest = EngineTest;

TEST_F(OrientationTest, FixedModesIgnoreRequests) {
    const std::tuple<const char*, ScreenOrientation, bool> modes[] = {
        {"LandscapeLeft", ScreenOrientation::eLandscapeLeft, false},
        {"Landscape", ScreenOrientation::eLandscapeLeft, true},
        {"Portrait", ScreenOrientation::ePortrait, false},
    };
    for (const auto& [mode, orientation, turns] : modes) {
        // The mode is read by Initialize, so the switch has to be set before it in each round.
        Config::OverrideSwitch(std::string("ActiveOrientationMode=") + mode);
        ScreenSizeManager::Initialize(true);
        ScreenSizeManager::SetAutoRotationEnabled(true, true);
        EXPECT_EQ(Screen::Orientation(), orientation) << mode;
        EXPECT_EQ(Screen::AllowedRotations().LandscapeRight, turns) << mode;
        EXPECT_FALSE(Screen::AllowedRotations().Portrait) << mode;
    }
}

TEST_F(OrientationTest, RotationWaitsForTheGraceAndForEachCooldown) {
    Config::OverrideSwitch("ActiveOrientationMode=Both");
    Config::OverrideSwitch("AutomaticOrientationEnabled=true");
    const auto rotates = [] { return Screen::AllowedRotations().Portrait; };
    ScreenSizeManager::Initialize(true);
    Wait(2.8f);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::ePortrait);
    // The grace ends between 2.8 and 3.2 seconds after Initialize, and rotation is not allowed
    // before that.
    EXPECT_FALSE(ScreenSizeManager::StartupGraceCompleted() || rotates());
    Wait(0.4f);
    EXPECT_TRUE(ScreenSizeManager::StartupGraceCompleted() && rotates());

    // The request comes soon after rotation was allowed, so it has to wait: still turning after
    // 2.5 seconds, locked by 3.
    ScreenSizeManager::SetAutoRotationEnabled(false, false);
    Wait(2.5f);
    EXPECT_TRUE(rotates());
    Wait(0.5f);
    EXPECT_FALSE(rotates());

    // The system may undo the lock while the game is in the background.
    Send(FocusEvent{false});
    Step();
    // Stands for the system's change: portrait is allowed again. The lock returns between 2.8 and
    // 3.2 seconds after the focus does.
    Screen::AllowedRotations() = {};
    Send(FocusEvent{true});
    Wait(2.8f);
    EXPECT_TRUE(rotates());
    Wait(0.4f);
    EXPECT_FALSE(rotates());
}

class SoundControllerTest : public EngineTest {
protected:
    // Gives the controller a source for one of its sounds, with a level of 0.5 that is multiplied
    // by the player's level. The clip is long beside the waits of these tests, so a sound that
    // stops was stopped by the controller.
    AudioSource& Give(Ref<AudioSource>& sound, float& level) {
        auto& source = Sounds.Owner().Add<AudioSource>(std::make_shared<AudioClip>("hum", 60, nullptr));
        sound = source;
        level = 0.5f;
        return source;
    }

    SoundController& Sounds = SoundController::Instance();
    PlayerData& Player = PlayerData::Instance();
};

TEST_F(SoundControllerTest, LevelsAreSavedAndSwitchAtTheirThresholds) {
    const AudioSource& music = Give(Sounds.MenuBackGroundMusic, Sounds.MenuBackGroundMusicLevel);
    const AudioSource& button = Give(Sounds.ButtonSoundEffect, Sounds.ButtonSoundLevel);
    Sounds.PlayButtonSound();
    EXPECT_FALSE(button.IsPlaying());
    Sounds.SetAudioState(true);
    EXPECT_TRUE(music.IsPlaying());

    // The same level of 0.05 switches music off but leaves effects on, so the two have different
    // thresholds.
    Sounds.SetMusicLevel(0.05f);
    Sounds.SetSoundEffectLevel(0.05f);
    Sounds.PlayButtonSound();
    EXPECT_FALSE(music.IsPlaying() || Player.MusicEnabled.Get());
    EXPECT_TRUE(button.IsPlaying() && Player.SoundEnabled.Get());
    // The player's 0.05 times the sound's own 0.5.
    EXPECT_EQ(button.Volume, 0.025f);

    Sounds.SetSoundEffectLevel(0.04f);
    EXPECT_EQ(button.Volume, 0);
    // The level is saved as it was set, although it is low enough to silence the effects.
    EXPECT_EQ(Player.SoundLevel.Get(), 0.04f);
}

TEST_F(SoundControllerTest, SwitchingOffRemembersTheListenersVolume) {
    std::string states;
    Sounds.OnAudioStateChanged.Subscribe([&](bool on) { states += on ? '1' : '0'; });
    AudioListener::SetVolume(0.7f);
    Sounds.SetAudioState(false);
    // Switching off twice must not replace the remembered 0.7 with the present 0, nor raise the
    // event again: three calls, two marks.
    Sounds.SetAudioState(false);
    EXPECT_EQ(AudioListener::Volume(), 0);
    Sounds.SetAudioState(true);
    EXPECT_EQ(AudioListener::Volume(), 0.7f);
    EXPECT_EQ(states, "01");
}

TEST_F(SoundControllerTest, TimedAndLoopedSoundsStopAndAbsentOnesAreSilent) {
    const AudioSource& cash = Give(Sounds.CashSound, Sounds.CashSoundLevel);
    const AudioSource& tick = Give(Sounds.TikTakSound, Sounds.TikTakSoundLevel);
    Sounds.SetAudioState(true);
    // These three sounds were given no source, and asking for them must do no harm.
    Sounds.PlayImpactSound();
    Sounds.PlayGoldSound(0.1f);
    Sounds.PlayCoinCountSound(true);

    Sounds.PlayCashSound(1);
    Sounds.PlayLoopedTikTakSound(true);
    Wait(0.8f);
    // A second call to a running loop changes its volume to 0.5 * 0.5 = 0.25 but does not start it
    // again; its position shows that.
    Sounds.PlayLoopedTikTakSound(true, 0.5f);
    EXPECT_GT(tick.Position(), 0.5f);
    EXPECT_EQ(tick.Volume, 0.25f);
    EXPECT_TRUE(cash.IsPlaying());
    Wait(0.3f);
    // A level of 0 stops the loop, even though the first argument still asks for it. The cash
    // sound, asked for 1 second, has ended by itself at 1.1.
    Sounds.PlayLoopedTikTakSound(true, 0);
    EXPECT_FALSE(cash.IsPlaying() || tick.IsPlaying());
}

} // namespace
} // namespace vx
