// The race's progress panel, which announces the goal once before it first slides in.
#pragma once

#include "foundation/scheduling/DelayedInvoke.h"
#include "game/hud/RaceProgressGauge.h"
#include "multiplayer/IMultiplayerGauge.h"

namespace vx {

class UICarrierMultiplayerGauge final : public RaceProgressGauge, public IMultiplayerGauge {
public:
    Ref<UICarrierMultiplayerGauge2> RightGauges; ///< Held for a layout that has one; nothing drives it.
    Ref<Widget> CenterGaugesParent, RightGaugesParent;
    Ref<Widget> RaceInfoWidget;
    Ref<Label> RaceInfoLabel;

    /// The goal comes after delay1 and stays for delay2. onComplete2 runs only the first time, once the panel is in.
    void Show(float duration, float delay1, float delay2, Action onComplete1 = {}, Action onComplete2 = {});
    void ShowAfterOrientationChange();
    void Hide(float duration, float delay);

    void SetGaugeMode(bool multiplayer, bool initialRaceMode, CarrierInfo::ECarrierInfoType mode,
                      const std::string& raceInfo, const std::string& playerVehicleSpriteName, int distance, int time,
                      int count) override;
    void UpdateMultiplayerRace(Vec2 player, Vec2 opponent) override { PlaceCars(player, opponent); }
    void ChangeRaceProgressPosition(bool down) const;
    void SetRightGauges(bool enabled) { mRightGaugesEnabled = enabled; }
    bool RightGaugesEnabled() const { return mRightGaugesEnabled; }

    void OnCreate() override;

private:
    void DropGoalText();

    ScaleAnimatedEnable mRaceInfoAE;
    DelayedInvoke mNextStep;
    bool mRaceInfoShown = false;
    bool mRightGaugesEnabled = false;
};

} // namespace vx
