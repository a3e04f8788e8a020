// The result screen's mini-game: rev an engine into a band of the dial, and a video multiplies the money by that band.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "vehicle/input/ThrottleKeys.h"

#include <array>

namespace vx {

class IMenuSoundInterface;
class Label;
class PropertyTween;
namespace QIVVehicleController {
class VehicleControllerImpl;
}

class UIGameOverVideoAdGame final : public Component {
public:
    /// The revs, bounds excluded, that give more than the least multiplier.
    struct Band {
        float From, To;
        int Multiplier;
    };
    static constexpr int LeastMultiplier = 2;
    static constexpr std::array<Band, 2> Bands{{{4900, 6100, 3}, {7360, 8000, 5}}};

    Ref<Widget> MainWidget;
    Ref<Label> MoneyLabel, MoneyValueLabel, MultiplyCoefficientLabel, MultiplyCoefficientCenterLabel;
    Ref<PropertyTween> MultiplyTween;
    Ref<Widget> ThrottleTutorial, WatchAdTutorial;
    Ref<QIVVehicleController::VehicleControllerImpl> VechicleForEngineSound;

    void SetSoundInterface(IMenuSoundInterface* sound);
    void Show(float duration, float delay, Action onShown, Action onWatchVideo, Action onClosed);
    /// An onComplete takes the place of Show's onClosed.
    void Hide(Action onComplete = {});
    int Coefficient() const { return mCoefficient; }

    void OnThrottleButtonPressed();
    void OnThrottleButtonReleased() { mThrottle = 0; }
    // The first press of either of these two ends the game.
    void OnWatchVideoButtonClicked();
    void OnSkipButtonClicked();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void WorkThrottle();
    void ShowCoefficient();
    void PauseEngine();

    PositionAnimatedEnable mMainWidgetAE;
    Action mOnWatchVideo, mOnClosed;
    Ref<IMenuSoundInterface> mSound;
    float mThrottle = 0;
    float mDemoSeconds = 0;
    float mTopBandHold = 0; ///< Seconds for which the top multiplier stays on show.
    int mCoefficient = LeastMultiplier;
    bool mHasRevved = false;
    ThrottleKeys mThrottleKeys;
    bool mEnginePaused = false;
};

} // namespace vx
