// The result screen's counting: the table's lines all at once, then each bonus in turn.
#include "game/results/UIGameOverManager.h"

#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/race/GameOverInfo.h"
#include "player/PlayerData.h"
#include "ui/animation/PointsCounter.h"
#include "ui/animation/Slides.h"
#include "ui/sound/IMenuSoundInterface.h"
#include "vehicle/Units.h"

namespace vx {

namespace {

using Config::Game::GameOverInfo;
using enum PointsCounter::EPointsCounterFormat;

// Waited out before every bonus, the first included; pace.Delay then comes on top for the slide
// and the sound.
constexpr float SecondsBeforeRaise = 0.6f;
/// Where the opposite lane's seconds stand in their line, left of the unit.
constexpr float OppositeLineSecondsX = -9;

} // namespace

// All the counters get the same countTime, so a long line and a short one finish together. The
// total's counter alone carries a callback, and that leads on to the bonuses and in the end to
// onComplete.
void UIGameOverManager::CountMoney(Pace pace, float countTime, const Action& onComplete) {
    const GameOverInfo& info = GameOverInfo::Instance();
    const auto count = [countTime](const Ref<Label>& label, PointsCounter::EPointsCounterFormat format, float value) {
        PointsCounter("Line", label, format, 0, value, countTime);
    };
    // With Units at 1 the kilometres become miles: 16.09 of them count up to about 10.00.
    const float unit = PlayerData::Instance().Units.Get() == 1 ? KilometresPerMile : 1;
    count(DistanceMeterLabel, TWO_DECIMAL_DIGIT, info.DistanceTraveled / unit);
    count(SpeedingMeterLabel, ONE_DECIMAL_DIGIT, info.SpeedingSeconds);
    count(CloseOvertakeLabel, INTEGER, float(info.CloseOvertakes));
    count(DistanceMeterMoneyLabel, INTEGER, float(info.DistanceTravelledMoney));
    count(SpeedingMeterMoneyLabel, INTEGER, float(info.SpeedingMoney));
    count(CloseOvertakeMoneyLabel, INTEGER, float(info.CloseOvertakeMoney));
    count(MissionCompletedMoneyLabel, INTEGER, float(info.MissionCompletedMoney));

    // The seconds stand left of their unit, and the dashes alone in the middle.
    const bool countsOppositeLane = info.OppositeLineSeconds >= 0;
    // Zero seconds still count as a figure, 0.0 with its unit; only a negative value brings the
    // dashes.
    OppositeLineLabelPF->SetText(countsOppositeLane ? "S" : "");
    Object& oppositeLine = OppositeLineLabel->Owner();
    const Vec3 at = oppositeLine.LocalPosition();
    oppositeLine.SetLocalPosition({countsOppositeLane ? OppositeLineSecondsX : 0, at.y, at.z});
    if (countsOppositeLane) {
        count(OppositeLineLabel, ONE_DECIMAL_DIGIT, info.OppositeLineSeconds);
        count(OppositeLineMoneyLabel, INTEGER, float(info.OppositeLineMoney));
    } else {
        OppositeLineLabel->SetText("--");
        OppositeLineMoneyLabel->SetText("0");
    }
    PlayCashSound(pace.Delay, countTime);
    // The starting total is fixed now, but Raises reads the record only once this count has ended.
    // Capturing by value copies onComplete itself, although it is a reference here, so it outlives
    // this call.
    CountTotal(0, info.TotalMoney, countTime,
               [=, this, total = info.TotalMoney] { CountRaises(Raises(), total, pace, countTime / 2, onComplete); });
}

// Each entry holds the new total, not the amount added, and the second bonus counts only if there
// is a first. A TotalMoney of 1000 with bonuses 1200 and 1500 and the doubler gives 1200, 1500,
// 3000; without the bonuses it gives just 2000.
std::vector<UIGameOverManager::Raise> UIGameOverManager::Raises() {
    const GameOverInfo& info = GameOverInfo::Instance();
    std::vector<Raise> raises;
    if (info.TotalMoneyBonus1 > 0) {
        raises.push_back({&mBonusLabel1AE, info.TotalMoneyBonus1});
        if (info.TotalMoneyBonus2 > 0) {
            raises.push_back({&mBonusLabel2AE, info.TotalMoneyBonus2});
        }
    }
    if (info.CashDoubler) {
        raises.push_back({&mCashDoublerLabel2AE, 2 * (raises.empty() ? info.TotalMoney : raises.back().Total)});
    }
    return raises;
}

// Takes the first raise and hands the rest to itself when that count ends, so the raises never
// overlap. An empty list calls onComplete at once.
void UIGameOverManager::CountRaises(std::vector<Raise> raises, int from, Pace pace, float countTime,
                                    const Action& onComplete) {
    if (raises.empty()) {
        onComplete();
        return;
    }
    const Raise raise = raises.front();
    // Erased before the lambda copies the list, or the same raise would repeat for ever.
    raises.erase(raises.begin());
    DelayedInvoke(this, SecondsBeforeRaise, [=, this] {
        Slides::In(*raise.Slide, pace.Duration, pace.Delay);
        PlayCashSound(pace.Delay, countTime);
        CountTotal(from, raise.Total, countTime,
                   [=, this] { CountRaises(raises, raise.Total, pace, countTime, onComplete); });
    });
}

// Works back from the raised record: 5000 earned at a multiplier of 5 counts from 1000 to 5000. A
// duration of 0.5 means one second's wait and one second's count, with the sound starting as the
// wait ends. A multiplier of 0 counts from 0 instead of dividing by it.
void UIGameOverManager::MultiplyEarnings(float duration, int multiplier) {
    const float seconds = 2 * duration;
    PlayCashSound(seconds, seconds);
    DelayedInvoke(this, seconds, [=, this] {
        const GameOverInfo& info = GameOverInfo::Instance();
        const int earned = info.TotalMoneyEarned;
        CountTotal(multiplier != 0 ? earned / multiplier : 0, earned, seconds);
        // The extra money has raised the driver points too.
        LevelLabel->SetText(std::to_string(info.DriverScore));
    });
}

void UIGameOverManager::CountTotal(int from, int to, float seconds, Action onComplete) const {
    PointsCounter("Total", TotalMoneyEarnedLabel, INTEGER, float(from), float(to), seconds, std::move(onComplete));
}

// mSound is looked at when the delay ends, so an interface set in the meantime is still used.
void UIGameOverManager::PlayCashSound(float delay, float seconds) {
    DelayedInvoke(this, delay, [this, seconds] {
        if (mSound) {
            mSound->PlayCashSound(seconds);
        }
    });
}

} // namespace vx
