/*
 * Shows how far a race has come, in a layout chosen by its goal. ChooseLayout must run before the
 * updates of checkpoint and online races, because it works out mBarScale and mTrackScale, which
 * turn metres into widget units. The update methods then write the figures and move the sprites,
 * and those with a clock share ShowTime and its one warning flag. A checkpoint race uses the time
 * layout as well as its own bar.
 */
#include "game/hud/RaceProgressGauge.h"

#include "engine/widgets/Label.h"
#include "foundation/NumberText.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/Menu.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/PlayerData.h"
#include "ui/animation/Slides.h"
#include "vehicle/Units.h"

namespace vx {

namespace {

using Goal = CarrierInfo::ECarrierInfoType;

constexpr float WarningSeconds = 10;
/// The metres of road that the online track's height stands for.
constexpr float RoadWidth = 15;

} // namespace

void RaceProgressGauge::OnCreate() {
    mRaceProgressAE = Slides::ToTop(RaceProgressWidget);
    mTimeAddedAE = ScaleAnimatedEnable(TimeAdded, Folded);
    // Read once, so a change of units shows only in a gauge created afterwards.
    mUsesMiles = PlayerData::Instance().Units.Get() == 1;
    mTimeAddedAE.Hide(0, 0);
}

void RaceProgressGauge::ShowPanel(float duration, float delay, Action onComplete) {
    Slides::In(mRaceProgressAE, duration, delay, std::move(onComplete));
}

void RaceProgressGauge::HidePanel(float duration, float delay) {
    Slides::Out(mRaceProgressAE, duration, delay);
    mTimeAddedAE.Hide(0, 0);
}

void RaceProgressGauge::ChooseLayout(bool multiplayer, Goal mode, int distance, int count) {
    const bool isKnown =
        mode == Goal::eCheckPoint || mode == Goal::eTime || mode == Goal::eOvertake || mode == Goal::ePointBased;
    // An unknown goal leaves the present layout as it is. Online the goal is ignored, since the
    // lambda below is then false for each one.
    if (!multiplayer && !isKnown) {
        return;
    }
    const auto is = [=](Goal goal) { return !multiplayer && mode == goal; };
    CheckPointRace->Owner().SetActive(is(Goal::eCheckPoint));
    TimeRace->Owner().SetActive(is(Goal::eCheckPoint) || is(Goal::eTime));
    OvertakeRace->Owner().SetActive(is(Goal::eOvertake));
    PointBasedRace->Owner().SetActive(is(Goal::ePointBased));
    MultiplayerRace->Owner().SetActive(multiplayer);
    if (multiplayer) {
        InitMultiplayerRace(float(distance), RoadWidth);
    } else if (mode == Goal::eCheckPoint) {
        InitCheckPointRace(distance, count);
    }
}

void RaceProgressGauge::InitCheckPointRace(int distance, int count) {
    const float length = DistanceSprite->Width();
    for (int i = 0; i < int(MarkSprites.size()); ++i) {
        Object& mark = MarkSprites[size_t(i)]->Owner();
        mark.SetActive(i < count);
        if (i < count) {
            // Marks stand at the end of each section: with a bar 200 wide and 4 checkpoints they
            // are at 50, 100, 150 and 200 from the bar's position.
            mark.SetLocalPosition(DistanceSprite->Owner().LocalPosition() +
                                  Axis::Right * (length / float(count) * float(i + 1)));
        }
    }
    PlayerCarSprite->SetWidth(0);
    // The distance is that of one section, so 4 sections of 500 m on a bar 200 wide give 0.1 units
    // a metre. The lower bound of 1 prevents a division by zero.
    mBarScale = length / float(std::max(distance * count, 1));
}

void RaceProgressGauge::InitMultiplayerRace(float length, float width) {
    mTrackScale = MultiplayerRace->Size() / Vec2{length, width};
}

void RaceProgressGauge::ShowTime(Label& label, float remainingTime) {
    // The tint changes only when the time crosses the limit, in either direction, so added time
    // can turn it back to white. At exactly 10 s neither test holds and the colour stays.
    if (mIsShortOfTime ? remainingTime > WarningSeconds : remainingTime < WarningSeconds) {
        mIsShortOfTime = !mIsShortOfTime;
        const Color color = mIsShortOfTime ? Config::Menu::RedColor : Config::Menu::WhitColor;
        label.SetTint(color);
        label.SetOutlineTint(color);
    }
    label.SetText(QIVUtils::FloatToTime(std::max(remainingTime, 0.0f)));
}

void RaceProgressGauge::UpdateCheckpointRace(int drivenDistance, int remainingDistance, float remainingTime) {
    // Cut to whole units and clamped: at 0.1 units a metre, 1234 m gives a width of 123, and
    // driving past the end cannot overfill the bar.
    PlayerCarSprite->SetWidth(
        Math::Clamp(std::trunc(mBarScale * float(drivenDistance)), 0.0f, DistanceSprite->Width()));
    UpdateTimeRace(remainingDistance, remainingTime);
}

void RaceProgressGauge::UpdateTimeRace(int remainingDistance, float remainingTime) {
    // Converted to float before dividing, so 2500 m gives 2.5 km, or about 1.55 miles.
    const float distance = float(std::max(remainingDistance, 0)) / 1000 / (mUsesMiles ? KilometresPerMile : 1);
    TimeRaceRemainingDistance->SetText(FormatNumber(distance, "00.00"));
    ShowTime(*TimeRaceRemainingTime, remainingTime);
}

void RaceProgressGauge::UpdateOvertakeRace(int remainingOvertake, float remainingTime) {
    OvertakeRaceRemainingOvertake->SetText(std::to_string(remainingOvertake));
    ShowTime(*OvertakeRaceRemainingTime, remainingTime);
}

void RaceProgressGauge::UpdatePointBasedRace(int remainingPoint, float remainingTime) {
    PointBasedRaceRemainingPoint->SetText(std::to_string(remainingPoint));
    ShowTime(*PointBasedRaceRemainingTime, remainingTime);
}

void RaceProgressGauge::PlaceCars(Vec2 player, Vec2 opponent) const {
    // Distances count from the left edge. On a track 300 wide for 1000 m the start is -150 and the
    // scale 0.3, so a car at 500 m stands at 0. The sideways place is negated, so a larger y puts
    // the marker lower.
    const float start = -std::trunc(MultiplayerRace->Width() / 2);
    for (const auto& [marker, place] : {std::pair{PlayerVehicle, player}, std::pair{OpponentVehicle, opponent}}) {
        marker->Owner().SetLocalPosition({start + place.x * mTrackScale.x, -place.y * mTrackScale.y, 0});
    }
}

void RaceProgressGauge::AddTime(float duration, float delay, int time) {
    TimeAddedLabel->SetText("+" + std::to_string(time));
    mTimeAddedAE.Show(duration, 0,
                      [=, this] { DelayedInvoke(this, delay, [=, this] { mTimeAddedAE.Hide(duration, 0); }); });
}

} // namespace vx
