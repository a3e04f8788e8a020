// The game services: sign-in, leaderboards, achievements and slots for saved games. The records are in the folder of
// the setting `games.folder`; who is signed in is kept in the profile. Each call answers once, on a later frame.
#pragma once

#include "platform/PlatformCalls.h"
#include "platform/games/GamePages.h"

namespace vx::games {

/// The ids of what the two pages list, in their order.
struct Catalogue {
    std::vector<std::string> Leaderboards;
    std::vector<std::string> Achievements;
};

struct Account {
    PlayerId Id = 0;
    std::string Name;
    std::string AvatarAddress;
};

class GameServices {
public:
    using Outcome = PlatformCalls::Outcome;
    template <class T> using Result = std::function<void(std::optional<T>)>;

    static GameServices& Current();

    void Activate(Catalogue catalogue) { mCatalogue = std::move(catalogue); }

    /// Succeeds only on a profile that has accepted the dialog before.
    void SignInSilently(Outcome outcome);
    void SignInWithDialog(const std::string& suggestedName, Outcome outcome);
    /// None while signed out.
    const std::optional<Account>& SignedIn() const { return mAccount; }

    /// One that is unlocked while signed out is kept in the profile, and granted at the next sign-in.
    void Unlock(const std::string& achievement, Outcome outcome);

    // The rest fail, or do nothing, while signed out.
    void PostScore(const std::string& leaderboard, int64_t score, Outcome outcome);
    void ShowLeaderboards();
    void ShowAchievements();

    void PickSlot(SlotPicker::Desc desc);
    void OpenSlot(const std::string& name, Result<Slot> result);
    void ReadSlot(const std::string& name, Result<Database::Blob> result);
    void CommitSlot(Slot slot, Database::Blob data, Result<Slot> result);
    void DeleteSlot(const std::string& name, Outcome outcome);

private:
    struct Store;

    void SignInAs(const std::string& name, Outcome outcome);
    void GrantWaitingAchievements();
    template <class T, class Job> void OnDisk(PlatformCall call, Job job, Result<T> result);
    template <class T, class Job> void Query(PlatformCall call, Job job, Result<T> result);
    template <class Job> void Change(PlatformCall call, Job job, Outcome outcome);
    template <class Page, class Content> void OpenPage(const char* name, std::optional<Content> content);

    Catalogue mCatalogue;
    std::optional<Account> mAccount;
    std::shared_ptr<Store> mStore;
    Ref<PlatformScreen> mScreen; ///< One at a time, however often a button is pressed.
};

} // namespace vx::games
