// Gives a scene the interface root of the layout in force. In a build that follows the device, it also swaps a race's
// two roots when the device turns, or asks the menu to load itself anew.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace vx {

class UIRootSpawner final : public Component {
public:
    using RootBuilder = std::function<Object&(bool portrait)>;

    /// A turn is put off until the race has allowed it for this long.
    static constexpr float GameplayOrientationUnlockStabilitySeconds = 0.35f;
    static constexpr float GameplayUIStartTimeoutSeconds = 2;

    // One of these, while the scene is being built.
    void SpawnRace(const RootBuilder& build);
    /// `requestOrientation` is asked in every frame in which the screen has the other shape, until it agrees.
    void SpawnMenu(const RootBuilder& build, std::function<bool(bool portrait)> requestOrientation);

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void ChooseOrientation();
    bool HasTurned() const;
    Object& RootFor(bool portrait) const { return portrait ? *mPortraitRoot : *mLandscapeRoot; }
    Routine WatchMenu();
    Routine WatchRace();
    Routine Switch();
    void Activate(bool portrait) const;

    Ref<Object> mLandscapeRoot, mPortraitRoot;
    std::function<bool(bool)> mRequestOrientation;
    RoutineId mSwitch{};
    bool mActivePortrait = false;
    bool mSwapsRoots = false;
};

} // namespace vx
