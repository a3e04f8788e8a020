// The menu's one door to rewarded videos: it plays one for whichever page asks, and hands that page the result.
// It also pays the menu's own free reward, and a reward for the first visit to each of the game's social pages.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/store/Saved.h"

#include <vector>

namespace vx {

class Label;
class ToggleOnOff;
class Widget;

class GiftsController final : public Component {
public:
    enum class RewardedVideoType { ForCashOnMenu, ForDailyBonus, ForVehicleTest, ForLuckyWheel };

    static constexpr int SocialReward = 1000;

    Ref<ToggleOnOff> FacebookOnOff, TwitterOnOff, YoutubeOnOff; ///< On once paid.
    Ref<ToggleOnOff> WatchVideoOnOff;                           ///< On while no video is ready.
    std::vector<Ref<Widget>> WatchVideoGoldRewards, WatchVideoCashRewards;
    Ref<Label> DollarValueLabel;

    // For the listener to add to the player's.
    Event<int> OnCashAdded, OnGoldAdded;
    // A video of that kind has closed; true when it was watched to its end.
    Event<bool> OnDailyBonusReceived, OnTestCarVidoeWathced, OnLuckyWheelVideoWatched, OnFreeCashVideoWatched;
    /// Whether one is ready, and whether the free reward is gold.
    Event<bool, bool> OnVideoAvailableEvent;

    /// The ad manager's name for a kind.
    static const char* Placement(RewardedVideoType type);
    void OnWatchVideoClicked(RewardedVideoType type);
    int CashReward() const { return mCashReward; }
    void SetCashReward(int cash);
    bool IsVideoBonusGold() const { return mIsVideoBonusGold; }
    void SetVideoAvailable(bool available);
    void OnVidoeReady() { SetVideoAvailable(true); }
    void OnVideoWatched(bool watched);

    void OnFacebookClicked();
    void OnTwitterClicked();
    void OnYoutubeClicked();

    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnFreeVideoClosed(bool watched);
    Routine OpenFacebookPage();
    void Visit(const char* linkSetting, Saved<bool>& paid, Ref<ToggleOnOff> mark);
    void PayVisitSoon(Saved<bool>& paid, Ref<ToggleOnOff> mark);

    RewardedVideoType mRewardedVideoType = RewardedVideoType::ForCashOnMenu;
    int mCashReward = 1000;
    bool mIsVideoBonusGold = false;
    bool mLeftAppToFacebook = false;
    bool mCheckLeftAppToFacebook = false;
};

} // namespace vx
