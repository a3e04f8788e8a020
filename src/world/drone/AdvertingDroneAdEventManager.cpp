/*
 * Turns the playback reports of the advertising networks into the drone's Show flag and the places
 * of its two boards. Reports set a flag for each placement; every frame derives Show from the
 * flags through an off delay, while SwitchAds places the boards after the start delay, a flag
 * change or a refresh.
 */
#include "world/drone/AdvertingDroneAdEventManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "world/drone/AdvertingDrone.h"

#include <algorithm>

namespace vx {
namespace {

// A board is moved away instead of switched off, because a network loads only for boards that are active.
constexpr Vec3 Hidden{0, 1000, 0};
constexpr Vec3 BoxPlace{0, -1.125f, -0.098f};
constexpr Vec3 LandscapePlace{0, -1.092f, -0.098f};
constexpr float LoadingSeconds = 0.5f;
constexpr float StartSeconds = 2;
constexpr float RefreshStepSeconds = 2;

} // namespace

void AdvertingDroneAdEventManager::OnCreate() {
    BoxBoardObject->SetLocalPosition(Hidden);
    LandscapeBoardObject->SetLocalPosition(Hidden);
}

void AdvertingDroneAdEventManager::OnFirstFrame() {
    DelayedInvoke(this, StartSeconds, [this] {
        Drone->Show = HasAnyContent();
        SwitchAds();
    });
}

void AdvertingDroneAdEventManager::OnUpdate() {
    Drone->Show = mOffDelayTimer.Run(HasAnyContent(), Time::Delta());
    // The bar is tested first, so the idle timer does not run during a refresh, and no second
    // refresh starts over the first.
    if (!mIsRefreshBarred && mOnDelayTimer.Run(Drone->IsFar() && !Drone->Show, Time::Delta())) {
        StartRoutine(RefreshBoards());
    }
}

Routine AdvertingDroneAdEventManager::RefreshBoards() {
    mIsRefreshBarred = true;
    --mRefreshesLeft;
    for (const bool active : {false, true}) {
        BoxBoardObject->SetActive(active);
        LandscapeBoardObject->SetActive(active);
        co_await RealSeconds{RefreshStepSeconds};
    }
    SwitchAds();
    // Starting from 4, the count reaches 0 in the fourth refresh, and the bar then stays up.
    mIsRefreshBarred = mRefreshesLeft <= 0;
}

void AdvertingDroneAdEventManager::OnPlaybackInitiated(Placement placement) {
    DelayedInvoke(this, LoadingSeconds, [this, placement] { SetHasContent(placement, true); });
}

bool AdvertingDroneAdEventManager::HasAnyContent() const {
    return std::ranges::find(mHasContent, true) != mHasContent.end();
}

void AdvertingDroneAdEventManager::SetHasContent(Placement placement, bool hasContent) {
    mHasContent[size_t(placement)] = hasContent;
    SwitchAds();
}

void AdvertingDroneAdEventManager::SwitchAds() {
    // A board must not vanish before the player's eyes.
    if (!HasAnyContent() && !Drone->IsFar()) {
        // The old board stays in place; the SwitchAds at the end of a later refresh can hide it.
        return;
    }
    // The box board wins when both have content. Content of the first network alone calls the
    // drone but leaves both boards hidden.
    const bool showsBox = HasContent(Placement::eSecondBox);
    BoxBoardObject->SetLocalPosition(showsBox ? BoxPlace : Hidden);
    LandscapeBoardObject->SetLocalPosition(!showsBox && HasContent(Placement::eSecondLandscape) ? LandscapePlace
                                                                                                : Hidden);
}

} // namespace vx
