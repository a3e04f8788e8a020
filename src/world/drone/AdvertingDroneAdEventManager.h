// Calls the drone in while an advertising network has something for its boards, and now and then asks again.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/timers/SignalBlocks.h"

#include <array>

namespace vx {

class AdvertingDrone;

class AdvertingDroneAdEventManager final : public Component {
public:
    /// The first network brings surfaces of its own; the second plays on the drone's two boards.
    enum class Placement { eFirst, eFirstWide, eSecondBox, eSecondLandscape };

    Ref<AdvertingDrone> Drone;
    Ref<Object> BoxBoardObject;
    Ref<Object> LandscapeBoardObject;

    // For the advertising networks.
    void OnPlaybackInitiated(Placement placement);
    void OnPlaybackEmpty(Placement placement) { SetHasContent(placement, false); }
    void OnPlaybackCompleted(Placement placement) { SetHasContent(placement, false); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    bool HasContent(Placement placement) const { return mHasContent[size_t(placement)]; }
    bool HasAnyContent() const;
    void SetHasContent(Placement placement, bool hasContent);
    void SwitchAds();
    Routine RefreshBoards();

    std::array<bool, 4> mHasContent{};
    QIVOnDelayTimer mOnDelayTimer{5};   ///< Seconds of idle waiting before the boards are refreshed.
    QIVOffDelayTimer mOffDelayTimer{2}; ///< Seconds that the drone stays after the content has gone.
    bool mIsRefreshBarred = false;
    int mRefreshesLeft = 4;
};

} // namespace vx
