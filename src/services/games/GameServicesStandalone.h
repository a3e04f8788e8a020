// Game services for a build without a platform: nobody signs in, and the cloud is one text in the preferences.
#pragma once

#include "services/games/GameServiceInterface.h"

namespace vx {

// Fulfils the game service interface locally: leaderboard and achievement calls do nothing, while
// saving and loading work on the preferences. IsAuthenticated is always false but
// IsSaveLoadAuthenticated is always true, so code that wants to save must ask the second.
// LoadGameDatas drops its callback, so nothing may wait on it.
class GameServicesStandalone final : public GameServiceInterface {
public:
    GameServicesStandalone()
        : GameServiceInterface({.ParseError = "Standalone LoadGameDatasWithGMS_UI parse error",
                                .ApplyError = "ApplyLoadedGameDatasToPlayerPrefs Exception"}) {}

    /// Never answers.
    void SignIn(Answer connectionState, bool silent) override;
    void SignOut() override {}
    bool IsAuthenticated() const override { return false; }
    bool IsSaveLoadAuthenticated() const override { return true; }

    std::string PlayerName() const override;
    std::string PlayerID() const override { return "123"; }
    std::string PlayerAvatarURL() const override { return {}; }

    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
    void UnlockAchievement(const std::string&, Answer = {}) override {}
    void ReportScore(std::string_view, int64_t) override {}

    void LoadGameDatasWithGMS_UI(SlotAnswer onLoaded) override;
    void SaveGame(const Picture& cover, Answer onComplete, bool saveEvenIfUnchanged = false) override;
    void LoadGameDatas(const Answer&, bool) override {}

private:
    // Gives "123SaveGameData". A change to PlayerID or to the suffix leaves saves already written
    // under the old key unfound.
    std::string SaveKey() const { return PlayerID() + "SaveGameData"; }
};

} // namespace vx
