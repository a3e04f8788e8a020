// The game's view of the game services: sign-in, the player's name and picture, leaderboards, achievements, and one
// saved game in the cloud.
#pragma once

#include "engine/core/Event.h"
#include "player/cloud/CloudSave.h"

#include <array>
#include <optional>

namespace vx {

class Texture;

class GameServiceInterface : public Referent {
public:
    using Answer = std::function<void(bool)>;
    using Picture = std::shared_ptr<Texture>;
    /// The status is "success", "closed", "error" or "fail". A new or empty slot succeeds without metadata.
    using SlotAnswer = std::function<void(const std::optional<CloudSave::SaveMeta>& meta, const std::string& status)>;

    static constexpr std::array<std::string_view, 8> LeaderboardNames{
        "DRIVER", "MULTIPLAYER", "INFINITE_TWO", "INFINITE_ONE", "TIME_TWO", "TIME_ONE", "COMBO", "DISTANCE"};

    static GameServiceInterface& Instance();
    static std::string ComputeSaveHash(std::string_view bytes);

    Event<bool> OnAuthenticatedEvent;
    Event<const Picture&> OnProfilePhotoReadyEvent;
    Event<bool> OnGameLoadedToPlayerPrefs;

    virtual void Initialize() {}

    // Signing in. Every callback of this class may be empty.
    virtual void SignIn(Answer connectionState, bool silent) = 0;
    void TryRestoreSession(Answer connectionState, float /*timeoutSeconds*/ = 0) {
        SignIn(std::move(connectionState), true);
    }
    void PromptSignIn(Answer connectionState) { SignIn(std::move(connectionState), false); }
    /// Tells the game that the player has gone; the platform stays signed in.
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsSaveLoadAuthenticated() const = 0;

    // For platforms that have them; ours has none.
    virtual bool UseDeferredLoginPromptFlow() const { return false; }
    virtual void NotifyGameMuted() {}
    virtual void NotifyGameUnmuted() {}
    virtual void GetUserToken(const std::function<void(const std::string&)>& answer) { answer({}); }

    // The player.
    virtual std::string PlayerName() const = 0;
    virtual std::string PlayerID() const = 0;
    virtual std::string PlayerAvatarURL() const = 0;
    const Picture& PlayerAvatarTexture() const;
    const Picture& GuestAvatarTexture() const { return mGuestAvatarTexture; }
    void SetGuestAvatarTexture(Picture picture) { mGuestAvatarTexture = std::move(picture); }

    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void UnlockAchievement(const std::string& achievementID, Answer callback = {}) = 0;
    /// A name that is not among LeaderboardNames is ignored.
    virtual void ReportScore(std::string_view leaderboard, int64_t score) = 0;

    // The cloud save: the player picks a slot, which is then read; saving goes into that slot.
    virtual void LoadGameDatasWithGMS_UI(SlotAnswer onLoaded) = 0;
    /// A failure leaves the slot, SaveRevision and SavedToCloudDate as they were.
    virtual void SaveGame(const Picture& cover, Answer onComplete, bool saveEvenIfUnchanged = false) = 0;
    virtual void LoadGameDatas(const Answer& done, bool applyAfterLoad) = 0;
    void ApplyLoadedGameDatasToPlayerPrefs() { OnGameLoadedToPlayerPrefs.Fire(TryApplyLoadedGameDatasToPlayerPrefs()); }

protected:
    /// What the reports of a variant's failures open with, so that one can tell the variants apart.
    struct FailureTexts {
        std::string_view ParseError;
        std::string_view ApplyError;
    };

    explicit GameServiceInterface(FailureTexts texts) : mFailureTexts(texts) {}

    bool TryApplyLoadedGameDatasToPlayerPrefs();
    /// Keeps the bytes that were read from a slot, and answers with what they hold.
    void AcceptSave(std::string bytes, const SlotAnswer& onLoaded);
    void RememberSave(std::string bytes);
    bool HasChangedSinceSave() const;
    /// Dates the saved state and raises its revision.
    static std::string NextSave();

    Picture mPlayerAvatarTexture;
    std::string mLastOpenedSaveGameData; ///< Empty for none.

private:
    FailureTexts mFailureTexts;
    Picture mGuestAvatarTexture;
    std::string mLastSaveHash;
};

} // namespace vx
