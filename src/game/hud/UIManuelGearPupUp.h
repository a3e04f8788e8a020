// Asks once, after the tutorial, whether the gearbox is to be manual or automatic. The race waits for the answer.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "ui/animation/PositionAnimatedEnable.h"

namespace vx {

class IVehicleControlInterface;
class UIManager;

class UIManuelGearPupUp final : public Component {
public:
    /// On a keyboard these answer, as the caps on the two buttons say.
    static constexpr Key AutomaticKey = Key::e1;
    static constexpr Key ManualKey = Key::e2;

    Ref<Widget> MainWidget;

    /// Before this, Show and Hide do nothing.
    void Init(UIManager& uiManager, IVehicleControlInterface& vehicle);
    void Show(float duration, float delay, Action done = {});
    void Hide(float duration, float delay);
    bool Shown() const { return mShown; }
    void SetShown(bool shown) { mShown = shown; }
    /// From the showing until the answer: nothing else may pause the race or let it go on meanwhile.
    bool IsAsking() const { return mIsAsking; }
    /// Gives the car and the HUD the saved choice.
    void UpdateGear() const;

    void OnManuelButtonClicked() { Choose(false); }
    void OnAutomaticButtonClicked() { Choose(true); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Choose(bool automatic);

    Ref<UIManager> mUIManager;
    Ref<IVehicleControlInterface> mVehicle;
    PositionAnimatedEnable mMainWidgetAE;
    Action mDone;
    bool mShown = false;
    bool mIsAsking = false;
};

} // namespace vx
