// The game services over the platform's, whose answers all pass through the main-thread queue.
#pragma once

#include "services/games/GameServiceInterface.h"

#include <map>

namespace vx {

// Carries sign-in, leaderboards, achievements and cloud saves to the platform behind the common
// interface, so callers need only know GameServiceInterface. Sign-in, unlocks, saves and loads
// report through the callbacks handed to them, while the player's details and the sign-in state
// are returned directly. Saving and loading need nothing beyond the ordinary sign-in. Between
// calls the object keeps a table of leaderboard identifiers and, if there is one, the name of an
// opened slot.
class GameServicesGooglePlay final : public GameServiceInterface {
public:
    GameServicesGooglePlay()
        : GameServiceInterface({.ParseError = "GooglePlay LoadGameDatasWithGMS_UI parse error",
                                .ApplyError = "GooglePlay ApplyLoadedGameDatasToPlayerPrefs Exception"}) {}

    void Initialize() override;

    void SignIn(Answer connectionState, bool silent) override;
    void SignOut() override;
    bool IsAuthenticated() const override;
    bool IsSaveLoadAuthenticated() const override { return IsAuthenticated(); }

    std::string PlayerName() const override;
    std::string PlayerID() const override;
    std::string PlayerAvatarURL() const override;

    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;
    void UnlockAchievement(const std::string& achievementID, Answer callback = {}) override;
    void ReportScore(std::string_view leaderboard, int64_t score) override;

    void LoadGameDatasWithGMS_UI(SlotAnswer onLoaded) override;
    void SaveGame(const Picture& cover, Answer onComplete, bool saveEvenIfUnchanged = false) override;
    void LoadGameDatas(const Answer& done, bool applyAfterLoad) override;

private:
    void FetchAvatar();
    void OpenSlot(const std::string& name, const SlotAnswer& onLoaded);
    void ReadSlot(const std::string& name, const SlotAnswer& onLoaded);
    void Commit(const Picture& cover, const Answer& finish);

    // The keys are views that own no text, so the characters they point to must outlive the map.
    std::map<std::string_view, std::string> mLeaderBoardIDs;
    std::optional<std::string> mOpenedSlot;
};

} // namespace vx
