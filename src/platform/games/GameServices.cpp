/*
 * Runs each request for the records as a job on the disk's thread and hands the result back in an
 * answer from PlatformCalls. OnDisk opens the records and runs the job, Query adds the signed-in
 * player, and Change reduces a job to success or failure. Query refuses until SignInAs has set the
 * account. Jobs carry copies and share only the Store, so they do not touch the account, the
 * preferences or the screen.
 */
#include "platform/games/GameServices.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"

namespace vx::games {
namespace {

constexpr std::string_view PlayerKey = "platform.games.player";
const std::string WaitingPrefix = "platform.games.waiting."; ///< And the achievement's id.

// Goes through PlatformCalls like any other answer, so nobody is called back from inside their own
// request.
void Refuse(PlatformCall call, PlatformCalls::Outcome outcome) {
    PlatformCalls::Answer(call, [outcome = std::move(outcome)](bool) {
        if (outcome) {
            outcome(false);
        }
    });
}

} // namespace

/// Used on the disk's thread only, where the file is opened at the first need.
struct GameServices::Store {
    std::filesystem::path Folder;
    // If opening throws, this stays empty and the next job tries again.
    std::optional<GameRecords> Records;
};

GameServices& GameServices::Current() { return PerEngine<GameServices>(); }

template <class T, class Job> void GameServices::OnDisk(PlatformCall call, Job job, Result<T> result) {
    if (!mStore) {
        // An absolute setting replaces the profile's folder.
        mStore = std::make_shared<Store>(Profile::Folder() / Settings::Text("games.folder"));
    }
    // The work fills it and the answer empties it. A job that throws leaves it empty, so the
    // result gets none and the bool is not needed.
    const auto value = std::make_shared<std::optional<T>>();
    // Shares the store, which therefore lives until the work is done.
    const auto work = [store = mStore, job = std::move(job), value] {
        *value = job(store->Records ? *store->Records : store->Records.emplace(store->Folder));
    };
    PlatformCalls::AnswerAfterDisk(call, work,
                                   [value, result = std::move(result)](bool) { result(std::move(*value)); });
}

template <class T, class Job> void GameServices::Query(PlatformCall call, Job job, Result<T> result) {
    if (!mAccount) {
        Refuse(call, [result = std::move(result)](bool) { result(std::nullopt); });
        return;
    }
    // The id is fixed now, so a later sign-in under another name does not redirect a job that
    // still waits.
    const auto forPlayer = [job = std::move(job), player = mAccount->Id](GameRecords& records) {
        return job(records, player);
    };
    OnDisk<T>(call, forPlayer, std::move(result));
}

// The job returns nothing, so true stands in: that there is a value means success, not which one.
template <class Job> void GameServices::Change(PlatformCall call, Job job, Outcome outcome) {
    const auto change = [job = std::move(job)](GameRecords& records, PlayerId player) {
        job(records, player);
        return true;
    };
    Query<bool>(call, change, [outcome = std::move(outcome)](std::optional<bool> done) {
        if (outcome) {
            outcome(done.has_value());
        }
    });
}

template <class Page, class Content> void GameServices::OpenPage(const char* name, std::optional<Content> content) {
    // A second press finds the first page open, and what it read is dropped.
    if (content && !mScreen) {
        mScreen = OpenScreen<Page>(name, std::move(*content));
    }
}

void GameServices::SignInSilently(Outcome outcome) { SignInAs(Preferences::GetText(PlayerKey), std::move(outcome)); }

void GameServices::SignInWithDialog(const std::string& suggestedName, Outcome outcome) {
    // The screen is checked on the next frame, so of two calls in one frame the second finds the
    // first one's dialog and is refused.
    PlatformCalls::NextFrame([this, suggestedName, outcome = std::move(outcome)] {
        if (mScreen) {
            SignInAs({}, outcome);
            return;
        }
        mScreen = OpenScreen<SignInDialog>("SignInDialog", suggestedName,
                                           [this, outcome](const std::string& name) { SignInAs(name, outcome); });
    });
}

void GameServices::SignInAs(const std::string& name, Outcome outcome) {
    if (name.empty()) {
        Refuse(PlatformCall::eSignIn, std::move(outcome));
        return;
    }
    const auto enrol = [name](GameRecords& records) { return records.Enrol(name); };
    OnDisk<PlayerId>(PlatformCall::eSignIn, enrol,
                     [this, name, outcome = std::move(outcome)](std::optional<PlayerId> id) {
                         if (id) {
                             mAccount = Account{*id, name, Settings::Text("games.avatar_address")};
                             Preferences::SetText(PlayerKey, name);
                             Preferences::Save();
                             // Must follow the account, as Unlock goes through Query, which
                             // refuses without one.
                             GrantWaitingAchievements();
                         }
                         outcome(id.has_value());
                     });
}

void GameServices::Unlock(const std::string& achievement, Outcome outcome) {
    // The game reports each achievement only once, so it waits in the profile until the records have it.
    Preferences::SetInt(WaitingPrefix + achievement, 1);
    // The time is that of the call, not of the write; one that waited for a sign-in gets the
    // sign-in's time.
    const auto unlock = [achievement, now = Clock::LocalNow()](GameRecords& records, PlayerId player) {
        records.Unlock(player, achievement, now);
    };
    Change(PlatformCall::eUnlockAchievement, unlock, [achievement, outcome = std::move(outcome)](bool ok) {
        // A refusal or a failed write leaves the mark, and the next sign-in tries again.
        if (ok) {
            Preferences::Remove(WaitingPrefix + achievement);
        }
        if (outcome) {
            outcome(ok);
        }
    });
}

void GameServices::GrantWaitingAchievements() {
    for (const std::string& key : Preferences::Keys()) {
        if (key.starts_with(WaitingPrefix)) {
            // From platform.games.waiting.first_win this takes first_win. The mark is removed only
            // in the answer, on a later frame, so not during this loop.
            Unlock(key.substr(WaitingPrefix.size()), {});
        }
    }
}

void GameServices::PostScore(const std::string& leaderboard, int64_t score, Outcome outcome) {
    const auto post = [leaderboard, score](GameRecords& records, PlayerId player) {
        records.PostScore(player, leaderboard, score);
    };
    Change(PlatformCall::ePostScore, post, std::move(outcome));
}

void GameServices::ShowLeaderboards() {
    using Boards = std::vector<std::vector<Ranking>>;
    // The ids are copied because Activate can replace the catalogue while the disk's thread is
    // reading.
    const auto read = [ids = mCatalogue.Leaderboards](GameRecords& records, PlayerId player) {
        Boards boards;
        for (const std::string& id : ids) {
            boards.push_back(records.Rankings(player, id, LeaderboardsPage::Rows));
        }
        return boards;
    };
    Query<Boards>(PlatformCall::eReadPage, read, [this](std::optional<Boards> boards) {
        OpenPage<LeaderboardsPage>("Leaderboards", std::move(boards));
    });
}

void GameServices::ShowAchievements() {
    using Dates = std::vector<std::optional<DateTime>>;
    // With A, B and C in the catalogue and only B unlocked, this gives none, B's date, none.
    const auto read = [ids = mCatalogue.Achievements](GameRecords& records, PlayerId player) {
        const std::map<std::string, DateTime> unlocked = records.Unlocked(player);
        Dates dates;
        for (const std::string& id : ids) {
            dates.push_back(unlocked.contains(id) ? std::optional(unlocked.at(id)) : std::nullopt);
        }
        return dates;
    };
    Query<Dates>(PlatformCall::eReadPage, read,
                 [this](std::optional<Dates> dates) { OpenPage<AchievementsPage>("Achievements", std::move(dates)); });
}

void GameServices::PickSlot(SlotPicker::Desc desc) {
    const auto list = [](GameRecords& records, PlayerId) { return records.Slots(); };
    Query<std::vector<Slot>>(PlatformCall::eListSlots, list,
                             [this, desc = std::move(desc)](std::optional<std::vector<Slot>> slots) {
                                 // A page may simply not open, but here a caller waits: signed
                                 // out, a failed read and a screen already open are all told as an
                                 // error.
                                 if (slots && !mScreen) {
                                     mScreen = OpenScreen<SlotPicker>("SlotPicker", desc, std::move(*slots));
                                 } else {
                                     desc.OnChoice({SlotChoice::Kind::eError});
                                 }
                             });
}

// None means a failure, not an absent slot: FindSlot gives an unwritten one for an unknown name.
void GameServices::OpenSlot(const std::string& name, Result<Slot> result) {
    Query(
        PlatformCall::eOpenSlot, [name](GameRecords& records, PlayerId) { return records.FindSlot(name); },
        std::move(result));
}

void GameServices::ReadSlot(const std::string& name, Result<Database::Blob> result) {
    Query(
        PlatformCall::eReadSlot, [name](GameRecords& records, PlayerId) { return records.ReadSlot(name); },
        std::move(result));
}

void GameServices::CommitSlot(Slot slot, Database::Blob data, Result<Slot> result) {
    // Replaces the caller's time. The slot goes back with the result, so the caller learns the
    // time that was written.
    slot.SavedAt = Clock::LocalNow();
    const auto commit = [slot = std::move(slot), data = std::move(data)](GameRecords& records, PlayerId) {
        records.CommitSlot(slot, data);
        return slot;
    };
    Query(PlatformCall::eCommitSlot, commit, std::move(result));
}

void GameServices::DeleteSlot(const std::string& name, Outcome outcome) {
    Change(
        PlatformCall::eDeleteSlot, [name](GameRecords& records, PlayerId) { records.DeleteSlot(name); },
        std::move(outcome));
}

} // namespace vx::games
