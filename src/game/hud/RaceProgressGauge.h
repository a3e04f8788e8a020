// The panel at the top of a career or online race: the time and what is left of the goal, or both cars on a track.
#pragma once

#include "engine/scene/Component.h"
#include "player/CarrierInfo.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "ui/animation/ScaleAnimatedEnable.h"

#include <string>

namespace vx {

class Label;

class RaceProgressGauge : public Component {
public:
    Ref<Widget> RaceProgressWidget;
    /// A checkpoint stage shows TimeRace too.
    Ref<Widget> CheckPointRace, TimeRace, OvertakeRace, PointBasedRace, MultiplayerRace;
    Ref<Widget> TimeAdded;
    /// The markers inside MultiplayerRace.
    Ref<Widget> PlayerVehicle, OpponentVehicle;
    /// The checkpoints' track, and the bar that grows along it. Both have their pivot at the left.
    Ref<Widget> DistanceSprite, PlayerCarSprite;
    std::vector<Ref<Widget>> MarkSprites;
    Ref<Label> TimeRaceRemainingDistance, TimeRaceRemainingTime;
    Ref<Label> OvertakeRaceRemainingOvertake, OvertakeRaceRemainingTime;
    Ref<Label> PointBasedRaceRemainingPoint, PointBasedRaceRemainingTime;
    Ref<Label> TimeAddedLabel;

    void InitCheckPointRace(int distance, int count);
    /// The road's size in metres.
    void InitMultiplayerRace(float length, float width);

    // Metres and seconds.
    void UpdateCheckpointRace(int drivenDistance, int remainingDistance, float remainingTime);
    void UpdateTimeRace(int remainingDistance, float remainingTime);
    void UpdateOvertakeRace(int remainingOvertake, float remainingTime);
    void UpdatePointBasedRace(int remainingPoint, float remainingTime);
    /// Shows "+N" for `delay` seconds.
    void AddTime(float duration, float delay, int time);

    void OnCreate() override;

protected:
    /// Folds a widget flat.
    static constexpr Vec3 Folded{1, 0, 1};

    /// A goal of a kind unknown to it leaves the layouts as they are.
    void ChooseLayout(bool multiplayer, CarrierInfo::ECarrierInfoType mode, int distance, int count);
    void PlaceCars(Vec2 player, Vec2 opponent) const;
    void ShowPanel(float duration, float delay, Action onComplete = {});
    void HidePanel(float duration, float delay);

private:
    void ShowTime(Label& label, float remainingTime);

    PositionAnimatedEnable mRaceProgressAE;
    ScaleAnimatedEnable mTimeAddedAE;
    Vec2 mTrackScale{1}; ///< Units for a metre along the road, and across it.
    float mBarScale = 1;
    bool mUsesMiles = false;
    bool mIsShortOfTime = false;
};

/// The panel alone, with no goal text before it. No HUD of this game has one.
class UICarrierMultiplayerGauge2 final : public RaceProgressGauge {
public:
    void Show(float duration) { ShowPanel(duration, 0); }
    void Hide(float duration, float delay) { HidePanel(duration, delay); }
    /// Without a goal text, it has no use for raceInfo.
    void SetGaugeMode(bool multiplayer, CarrierInfo::ECarrierInfoType mode, const std::string& /*raceInfo*/,
                      const std::string& /*playerVehicleSpriteName*/, int distance, int /*time*/, int count) {
        ChooseLayout(multiplayer, mode, distance, count);
    }
    void UpdateMultiplayerRace(Vec2 player, Vec2 opponent) const { PlaceCars(player, opponent); }
};

} // namespace vx
