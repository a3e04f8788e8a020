// What one race tells analytics: its start and end, and how far a new player gets.
#pragma once

#include <string>
#include <string_view>

namespace vx {

class CarrierInfo;

class RaceAnalytics {
public:
    RaceAnalytics() = default;
    RaceAnalytics(const CarrierInfo* stage, bool isInitialRace) : mStage(stage), mIsInitialRace(isInitialRace) {}

    // Each of these three reports once, however often it is called.
    void SendLevelStartEvent();
    void SendFirstRaceStartedEventIfNeeded();
    void SendMenuReturnFunnelEventIfNeeded(bool goalWasMet);

    void SendLevelComplete(int value) const;
    void SendLevelFail(std::string_view reason);
    /// After the count of games played has gone up.
    static void SendRacesPlayed();

private:
    bool IsFirstSessionUnfinishedRace() const;
    /// The career's stage, or else the road.
    std::string Level() const;

    const CarrierInfo* mStage = nullptr;
    bool mIsInitialRace = false;
    bool mLevelStartSent = false;
    bool mFirstRaceStartedEventSent = false;
    bool mMenuReturnFunnelEventSent = false;
    bool mTutorialFailedTimeoutEventSent = false;
};

} // namespace vx
