// Gives a scene the interface root of the layout in force: the landscape root that the scene was built with, or the
// portrait one made in its place. In a build that follows the device, it also swaps a race's two roots when the
// device turns, or asks the menu to load itself anew.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace vx {

class Camera;
class MenuManagerConnector;
class RTSCam;
class UIManager;

class UIRootSpawner final : public Component {
public:
    /// Hands a new menu root the scene's cameras, which outlive the roots.
    struct UIRootReferenceBinder {
        Ref<Camera> MenuCamera;
        Ref<RTSCam> MenuRtsCam;

        bool HasMenuReferences() const { return MenuCamera || MenuRtsCam; }
        /// The root's controller, inactive or not; nothing for no root.
        static UIManager* FindUIManager(const Object* root);
        static MenuManagerConnector* FindMenuConnector(const Object* root);
        /// Sets the cameras that it has on the root's menu controller, if the root has one.
        void BindMenuRoot(const Object* root) const;
    };

    static constexpr float GameplayUIStartTimeoutSeconds = 2;
    /// A turn is put off until the race has allowed it for this long.
    static constexpr float GameplayOrientationUnlockStabilitySeconds = 0.35f;

    /// Built with the scene, except in a layout that is upright for good.
    Ref<Object> BakedLandscapeRoot;
    /// Makes the portrait root, which takes the landscape one's name. A scene without it stays in landscape.
    std::function<Object&()> PortraitVariantPrefab;
    /// The menu scene's; empty in a race.
    Ref<Camera> MenuCamera;
    Ref<RTSCam> MenuRtsCam;

    /// Chooses the root, or readies both, once the fields are set and while the scene is still being built, so that
    /// a root out of use never starts.
    void Spawn();

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SelectOneRoot();
    void PrepareBothRoots();
    Object* ActiveRoot() const { return mActivePortrait ? mPortraitRoot.Get() : BakedLandscapeRoot.Get(); }
    Object* OtherRoot() const { return mActivePortrait ? BakedLandscapeRoot.Get() : mPortraitRoot.Get(); }
    bool HasTurned() const;
    void TracePhysicalState();
    void Trace(std::string_view stage, std::string_view details = {}) const;
    void StorePreference() const;
    Routine WatchMenu();
    Routine WatchRace();
    Routine Switch(bool targetPortrait);

    UIRootReferenceBinder mBinder;
    Ref<Object> mPortraitRoot;
    Ref<Object> mStaging; ///< Holds the portrait root until its first turn, in a race that starts in landscape.
    RoutineId mSwitch{};
    bool mIsRaceScene = false;
    bool mIsMenuScene = false;
    bool mActivePortrait = false;
    std::string mLoggedPhysicalState;
};

} // namespace vx
