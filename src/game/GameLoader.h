// The only way between scenes: it works out the next race's scene and settings, and refuses double loads.
#pragma once

#include "foundation/Singletons.h"
#include "foundation/timers/QIVTimer.h"

namespace vx {

class CarrierInfo;

class GameLoader final : public QIVSingleManager<GameLoader> {
public:
    /// Takes a load's progress, from 0 to 1. It may be empty.
    using Progress = std::function<void(float)>;

    /// False when it is refused: while a load runs, or within 3.5 s of game time after the last race load.
    bool LoadGame(const Progress& onProgress);
    /// For a race that has already been torn down, where a refusal would leave a dead scene.
    void LoadGameAfterTeardown(const Progress& onProgress);
    void LoadMenu(const Progress& onProgress, bool loadCarrierMenu, bool checkDoubleLoadings);
    /// Opens the menu, prepared for an online race with whoever sent the invitation.
    void LoadInvitationRace(const Progress& onProgress);
    static void PrepareInvitationRace();
    /// The next race is online: always two-way, in the online races' traffic.
    static void PrepareMultiplayerRace();

    bool CanReloadMenuForOrientation() const;
    /// After the device has turned. False when the menu is busy.
    bool TryReloadMenu(const Progress& onProgress);

    bool IsLoading() const { return mIsLoading; }
    bool CanLoadGame() const { return !mIsLoading && !mPreventDoubleLoadTimerGame.IsRunning(); }
    /// A lower figure is denser traffic.
    static int CareerTrafficDensity(const CarrierInfo& stage);

    /// The traffic of the modes in which the player does not choose it; a lower figure is denser traffic.
    struct Densities {
        static constexpr float Online = 10;
        static constexpr float FreeRide = 13; ///< Until the player moves the slider.
        static constexpr float InfiniteOneWay = 12;
        static constexpr float InfiniteTwoWay = 13;
        static constexpr float Time = 13;
        static constexpr int CareerOvertakes = 13;
        static constexpr int CareerFirst = 15; ///< One step less after each of a few stages.
    };

    void OnCreate() override;

private:
    static void ApplyModeSettings();
    static void ReleaseGarageCars();
    Routine LoadScene(std::string name, Progress onProgress);

    static inline Ref<GameLoader> thisRef;
    bool mIsLoading = false;
    bool mPreventDoubleLoadingMenu = false;
    QIVTimer mPreventDoubleLoadTimerGame{3.5, "PreventDoubleGame", false};
};

} // namespace vx
