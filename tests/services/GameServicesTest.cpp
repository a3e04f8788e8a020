/*
 * Runs the game services on a live engine with a profile folder of its own, and checks both the
 * answers that come back and the records left on disk. Requests answer through callbacks, so the
 * helpers start one, alternate disk waits with frames, and hand back what arrived. A restart on
 * the same profile separates what was stored from what was merely in memory. Some tests open the
 * same records beside the running services, to inspect them, add rivals' scores or make a commit
 * fail. The last tests treat scheduled reminders in the same way.
 */
#include "platform/games/GameServices.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "platform/reminders/Reminders.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/cloud/CloudSave.h"
#include "services/games/AchievementTable.h"
#include "services/games/GameServicesStandalone.h"
#include "services/games/QIVAchievementManager.h"
#include "services/reminders/NotificationManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class GameServices : public EngineTest {
protected:
    // The base class has started an engine by now. Restart replaces that engine, so a test that
    // needs the scenario afterwards has to ask for it again.
    GameServices() { GameScenario::Instance(); }

    static GameServiceInterface& Games() { return GameServiceInterface::Instance(); }
    static PlayerData& Player() { return PlayerData::Instance(); }
    template <class T> static T& Shown() { return *Ref(Scenes::FindComponent<T>()); }

    // A request may go to the disk and back more than once, with a frame in between to carry its
    // result on. Ten rounds leave room for that; a request that needs more would look unanswered.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) {
            PlatformCalls::WaitForDisk();
            Step();
        }
    }
    /// The one answer that the request gets.
    bool Ask(const std::function<void(GameServiceInterface::Answer)>& request, const Action& thenOnScreen = {}) {
        // Collecting the answers in a vector lets a missing or repeated one fail the size check
        // below, and at(0) throws when there is none. The callback writes to this local, so the
        // answer has to come before Ask returns.
        std::vector<bool> answers;
        request([&](bool answer) { answers.push_back(answer); });
        Settle();
        // A dialog is on screen only after the first Settle. The second one carries the player's
        // choice back to the callback.
        if (thenOnScreen) {
            thenOnScreen();
            Settle();
        }
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }
    bool SignIn(const std::string& name) {
        // An empty name stands for a player who backs out of the dialog.
        return Ask(
            [](auto answer) { Games().PromptSignIn(answer); },
            [&] { name.empty() ? Shown<games::SignInDialog>().Back() : Shown<games::SignInDialog>().Accept(name); });
    }
    bool Restore() {
        return Ask([](auto answer) { Games().TryRestoreSession(answer); });
    }
    bool Save(bool force) {
        return Ask([=](auto answer) { Games().SaveGame(nullptr, answer, force); });
    }
    bool Load() {
        return Ask([](auto answer) { Games().LoadGameDatas(answer, true); });
    }
    /// The status, and the slot's cash if it has any.
    std::string Pick(const std::function<void(games::SlotPicker&)>& choose) {
        // Statuses are strung together, so a second callback would spoil the exact comparison in
        // the tests. A new slot gives "success" alone, and one holding 777 cash gives "success
        // 777".
        std::string answers;
        Games().LoadGameDatasWithGMS_UI(
            [&](const auto& meta, const std::string& status) { answers += meta ? status + " " + meta->Cash : status; });
        Settle();
        // When no picker came up, the choice is skipped and the status alone is returned.
        if (auto* picker = Scenes::FindComponent<games::SlotPicker>()) {
            choose(*picker);
        }
        Settle();
        return answers;
    }
    std::string PickFirst() {
        return Pick([](games::SlotPicker& picker) { picker.Choose(picker.Slots().at(0).Name); });
    }
    // Opens the profile's records anew on each call, independently of the running services.
    games::GameRecords Records() const { return games::GameRecords(ProfileFolder() / "game-services"); }
};

TEST_F(GameServices, ASilentSignInNeedsAnAcceptedOneBeforeIt) {
    EXPECT_FALSE(Restore());
    // Backing out does not count as an accepted sign-in, so the Restore after it still fails. Once
    // " Ada " is accepted, Restore works even after a restart, and the name has lost its outer
    // spaces.
    EXPECT_FALSE(SignIn(""));
    EXPECT_FALSE(Restore());
    EXPECT_TRUE(SignIn(" Ada "));
    Restart();
    EXPECT_FALSE(Games().IsAuthenticated());
    EXPECT_TRUE(Restore());
    Games().SignOut();
    EXPECT_EQ(Games().PlayerName(), "Ada") << "signing out leaves the platform signed in";
}

TEST_F(GameServices, ScoresAndAchievementsSurviveARestart) {
    // Unlocked with nobody signed in and followed by a restart, so it has to be kept on disk until
    // a player is there to receive it.
    Games().UnlockAchievement(AchievementId(EACHIEVEMENTINDEX::eSPEEDY));
    Restart();
    // The name contains SQL, to check that it is stored as plain text and not run as part of a
    // statement.
    SignIn("Ada'); DROP TABLE scores;--");
    // The best score comes second, so neither the first nor the last one reported may win: 70 is
    // expected on the board.
    for (const int score : {40, 70, 55}) {
        Games().ReportScore("COMBO", score);
    }
    // An unknown board must not log an error, which would fail the test when the fixture ends.
    Games().ReportScore("NO SUCH BOARD", 1);
    for (int rival = 0; rival < 9; ++rival) {
        // Lets the services finish their own writes before a second handle writes to the same
        // records.
        Settle();
        games::GameRecords records = Records();
        records.PostScore(records.Enrol(std::to_string(rival)), "combo", 100 + rival);
    }
    Restart();
    Restore();

    Games().ShowLeaderboardUI();
    Settle();
    const auto& boards = Shown<games::LeaderboardsPage>().Boards;
    ASSERT_EQ(boards.size(), 8U);
    ASSERT_EQ(boards[6].size(), 8U);
    EXPECT_EQ(boards[6][0].Score, 108);
    // Nine rivals hold 100 to 108, which puts the player's 70 at rank 10. The board has eight
    // rows, and the last one is given to the player's own score although better rivals are left
    // out.
    EXPECT_EQ(std::tuple(boards[6][7].Rank, boards[6][7].Score, boards[6][7].IsOwn), std::tuple(10, 70, true));
    Shown<games::LeaderboardsPage>().Back();
    Step();

    Games().ShowAchievementsUI();
    Settle();
    const auto& earned = Shown<games::AchievementsPage>().EarnedAt;
    ASSERT_EQ(earned.size(), AchievementTable.size());
    EXPECT_TRUE(earned[2]) << "unlocked while signed out";
    // The table has 17 entries, so 16 empty ones mean that the early unlock is the one achievement
    // earned.
    EXPECT_EQ(std::ranges::count(earned, std::optional<DateTime>()), 16);
}

TEST_F(GameServices, AchievementsWithoutACarReadACrawlAndEarnNothing) {
    QIVAchievementManager& achievements = QIVAchievementManager::Instance();
    achievements.Run();
    Step(60);
    const QIVAchievementManager::Progress progress = achievements.Measure();
    // Without a car the speed and distance read 10 and not 0. The count of 17 empty entries below
    // is the whole table, so these readings must not earn anything.
    EXPECT_EQ(std::tuple(progress.Overtake, progress.Speed, progress.Meters), std::tuple(0, 10.0f, 10.0f));
    SignIn("Ada");
    Games().ShowAchievementsUI();
    Settle();
    EXPECT_EQ(std::ranges::count(Shown<games::AchievementsPage>().EarnedAt, std::optional<DateTime>()), 17);
}

TEST_F(GameServices, AchievementIdsHaveUniqueTails) {
    std::set<std::string> tails;
    for (const std::string& id : Settings::List("games.achievement_ids")) {
        // The first twelve characters are the length of "achievement-". Equal tails collapse in
        // the set and an empty one is erased, so either makes the count fall short of the table.
        tails.insert(id.substr(12));
    }
    tails.erase("");
    EXPECT_EQ(tails.size(), AchievementTable.size());
}

// Each id's progress is saved under its tail, beside the player's other values.
TEST_F(GameServices, IdsThatWouldShareOrSwellTheirSavedProgressAreRefusedInALine) {
    EXPECT_NO_THROW(CheckAchievementIds());
    const std::vector<std::string> ids = Settings::List("games.achievement_ids");
    // Each entry spoils one place in the list: a repeated id, an id with a start of its own whose
    // tail "speed-250" is what counts, an empty id, and one of 102,400 letters.
    const std::pair<size_t, std::string> spoilt[] = {
        {3, ids[2]}, {3, "platform-id-speed-250"}, {5, ""}, {0, std::string(100 * 1024, 'k')}};
    for (const auto& [at, id] : spoilt) {
        std::vector<std::string> changed = ids;
        changed[at] = id;
        Restart({fmt::format("games.achievement_ids={}", fmt::join(changed, ","))});
        try {
            CheckAchievementIds();
            ADD_FAILURE() << "took " << id.substr(0, 40);
        } catch (const std::exception& refusal) {
            const std::string line = refusal.what();
            EXPECT_THAT(line, StartsWith("the setting 'games.achievement_ids' holds "));
            // The refusal may quote an id but has to shorten it, or the longest one would fill the
            // log.
            EXPECT_LT(line.size(), 300U);
        }
    }
}

// An id's length and the start that its saved key leaves out are counted in letters, whatever bytes each takes.
TEST_F(GameServices, AchievementIdsAreMeasuredInLetters) {
    // The string constructor that repeats a char cannot do this, as one letter may take several
    // bytes.
    const auto letters = [](const std::string& letter, size_t count) {
        std::string text;
        for (size_t each = 0; each < count; ++each) {
            text += letter;
        }
        return text;
    };
    const std::string cyrillic = "\u0436"; // Two bytes.
    EXPECT_EQ(AchievementSavedKey("achievement-" + letters(cyrillic, 3)), letters(cyrillic, 3));
    // Twelve of these letters take 24 bytes. Dropping twelve bytes instead of twelve letters would
    // leave six of them in front of "-speed".
    EXPECT_EQ(AchievementSavedKey(letters(cyrillic, 12) + "-speed"), "-speed");
    // An id shorter than the twelve letters is its own key.
    EXPECT_EQ(AchievementSavedKey(letters(cyrillic, 5)), letters(cyrillic, 5));

    const std::vector<std::string> ids = Settings::List("games.achievement_ids");
    // The limit is 100 letters: 12 + 88 is taken and 12 + 89 refused, while 12 + 60 is already 132
    // bytes and still fine. The last two cases tell letters from bytes. In the fourth both tails
    // are "-a", which a cut at twelve bytes would miss. In the fifth the tails differ, but that
    // cut would leave six Cyrillic letters and "-a" in both.
    const struct {
        std::vector<std::pair<size_t, std::string>> Changes;
        std::string Refusal; ///< Empty when the ids are taken.
    } cases[] = {
        {{{0, "achievement-" + letters(cyrillic, 60)}}, ""},
        {{{0, "achievement-" + letters(cyrillic, 88)}}, ""},
        {{{0, "achievement-" + letters(cyrillic, 89)}}, "holds an id of 101 characters"},
        {{{0, letters(cyrillic, 12) + "-a"}, {1, letters("a", 12) + "-a"}}, "which would share their progress"},
        {{{0, letters(cyrillic, 12) + "-a"}, {1, letters("a", 12) + letters(cyrillic, 6) + "-a"}}, ""},
    };
    for (const auto& [changes, refusal] : cases) {
        std::vector<std::string> changed = ids;
        for (const auto& [at, id] : changes) {
            changed[at] = id;
        }
        Restart({fmt::format("games.achievement_ids={}", fmt::join(changed, ","))});
        std::string said;
        try {
            CheckAchievementIds();
        } catch (const std::exception& refused) {
            said = refused.what();
        }
        if (refusal.empty()) {
            EXPECT_EQ(said, "") << changed[0];
        } else {
            EXPECT_THAT(said, testing::HasSubstr(refusal)) << changed[0];
        }
    }
}

TEST_F(GameServices, ASlotSurvivesARestartAndAFailedCommit) {
    SignIn("Ada");
    // Forcing a save does not replace having a slot open.
    EXPECT_FALSE(Save(true)) << "no slot is open";
    EXPECT_EQ(Pick(&games::SlotPicker::Back), "closed");
    EXPECT_EQ(Pick(&games::SlotPicker::Create), "success");
    Player().Cash.Set(777);
    EXPECT_TRUE(Save(false));
    // An unforced save with no change since the last one answers false.
    EXPECT_FALSE(Save(false)) << "nothing changed";
    EXPECT_THAT(Records().Slots().at(0).Name, testing::MatchesRegex("Save[0-9]{7}"));
    EXPECT_THAT(Records().Slots().at(0).Description,
                testing::StartsWith("Cash : 777, Gold : 50, Multiplayer Race Coin : "));

    const std::string date = Player().SavedToCloudDate.Get();
    // Two seconds pass so that a date renewed by the failed save would differ from the one kept
    // above.
    Wait(2);
    Player().Cash.Set(5);
    // The trigger fires once the row is in, and SQLite's FAIL does not take that row back. The
    // commit has to undo its own work for the old slot to survive. The trigger stays in the
    // database, so later inserts into slots fail as well.
    Database(ProfileFolder() / "game-services/game-services.db")
        .Run("CREATE TRIGGER full AFTER INSERT ON slots BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_FALSE(Save(true));
    // One save has succeeded, so the revision is 1. The failed save may move neither it nor the
    // date.
    EXPECT_EQ(Player().SaveRevision.Get(), 1);
    EXPECT_EQ(Player().SavedToCloudDate.Get(), date);

    Restart();
    GameScenario::Instance();
    Restore();
    // The slot still holds 777, not the 5 that the failed save tried to store.
    EXPECT_EQ(PickFirst(), "success 777");
    EXPECT_TRUE(Load());
    EXPECT_EQ(Player().Cash.Get(), 777);
}

TEST_F(GameServices, ASlotsDateReadsInTheZoneOfWhoeverReadsIt) {
    constexpr int Hour = 3600;
    const DateTime noon = *DateTime::ParseIso("2026-01-01T12:00:00Z");
    // The second argument is the zone's offset in seconds. The slot is saved at noon UTC in a zone
    // three hours ahead, and the same stored text must later read 15:00 there and 07:00 in a zone
    // five hours behind.
    Clock::Set(noon, 3 * Hour);
    SignIn("Ada");
    EXPECT_EQ(Pick(&games::SlotPicker::Create), "success");
    EXPECT_TRUE(Save(true));
    const std::string date = Player().SavedToCloudDate.Get();
    EXPECT_EQ(CloudSave::FormatSavedToCloudDateForDisplay(date), "2026-01-01 15:00:00");
    Clock::Set(noon, -5 * Hour);
    EXPECT_EQ(CloudSave::FormatSavedToCloudDateForDisplay(date), "2026-01-01 07:00:00") << date;
    // Older saves wrote local time without a zone.
    EXPECT_EQ(CloudSave::FormatSavedToCloudDateForDisplay("2025-06-30 23:59:59"), "2025-06-30 23:59:59");
}

TEST_F(GameServices, AnEmptySlotIsNewAndADamagedOneIsRefused) {
    SignIn("Ada");
    // A marker: a load that is refused must leave the player's values alone.
    Player().SaveRevision.Set(9);
    // The name looks like a path but has to work as a plain name. A slot without data counts as
    // new: picking it succeeds, and there is nothing to load from it.
    Records().CommitSlot({.Name = "../../escape", .Description = "empty"}, {});
    EXPECT_EQ(PickFirst(), "success");
    EXPECT_FALSE(Load());
    EXPECT_EQ(Player().SaveRevision.Get(), 9);

    Records().CommitSlot({.Name = "../../escape", .Description = "damaged"}, {1, 2, 3, 4});
    EXPECT_EQ(PickFirst(), "fail");
    // After the failed pick even a forced save is refused, so the damaged slot is not overwritten.
    EXPECT_FALSE(Save(true));
    // Taking the error is needed as well as checking it, since the fixture fails a test for errors
    // left in the log.
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("GooglePlay LoadGameDatasWithGMS_UI parse error")));

    for (const auto call : {PlatformCall::eListSlots, PlatformCall::eOpenSlot, PlatformCall::eReadSlot}) {
        // The delay of 0.02 seconds is longer than a frame of 1/60, so the failure arrives in a
        // later frame than the call. The empty injection below ends it before the next call is
        // tried.
        PlatformCalls::Inject(call, {.Fails = true, .LateSeconds = 0.02f});
        EXPECT_EQ(PickFirst(), "error");
        PlatformCalls::Inject(call, {});
    }
}

TEST_F(GameServices, TheEleventhSlotNeedsOneDeleted) {
    SignIn("Ada");
    games::GameRecords records = Records();
    for (int slot = 0; slot < 10; ++slot) {
        records.CommitSlot({.Name = std::to_string(slot)}, {});
    }
    EXPECT_ANY_THROW(records.CommitSlot({.Name = "more"}, {}));
    // Settle lets the deletion reach the records before Create, because ten slots are the limit.
    // Nine remain and the new one makes ten again.
    const auto deleteThenCreate = [this](games::SlotPicker& picker) {
        EXPECT_FALSE(picker.CanCreate());
        picker.Delete("3");
        Settle();
        picker.Create();
    };
    EXPECT_EQ(Pick(deleteThenCreate), "success");
    EXPECT_TRUE(Save(true));
    EXPECT_EQ(records.Slots().size(), 10U);
}

TEST_F(GameServices, TheStandaloneVariantKeepsItsSaveInThePreferences) {
    Player().Cash.Set(321);
    GameServicesStandalone().SaveGame(nullptr, {});
    Player().Cash.Set(1);
    // A second instance shares no members with the one that saved, so what it loads must come from
    // the preferences.
    GameServicesStandalone later;
    later.LoadGameDatasWithGMS_UI([](const auto& meta, const std::string&) { EXPECT_EQ(meta.value().Cash, "321"); });
    // Loading reports the slot; this second step puts its values into the player, and therefore
    // has to follow it.
    later.ApplyLoadedGameDatasToPlayerPrefs();
    EXPECT_EQ(Player().Cash.Get(), 321);

    Preferences::SetText(later.PlayerID() + "SaveGameData", "AQIDBA==");
    later.LoadGameDatasWithGMS_UI([](const auto& meta, const std::string& status) {
        EXPECT_FALSE(meta);
        EXPECT_EQ(status, "fail");
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Standalone LoadGameDatasWithGMS_UI parse error")));
}

class ReminderSchedule : public EngineTest {
protected:
    std::vector<std::string> Schedule(double seconds) {
        // Init comes before scheduling, and the few frames afterwards let the result show in the
        // list.
        NotificationManager::Instance().Init();
        NotificationManager::Instance().ScheduleNotifications(seconds);
        Step(3);
        return Times();
    }
    static std::vector<std::string> Times() {
        std::vector<std::string> times;
        for (const Reminder& reminder : Reminders::Scheduled()) {
            times.push_back(reminder.DueAt.Format("dd HH:mm"));
        }
        return times;
    }
};

TEST_F(ReminderSchedule, IsMadeOnceKeptInTheProfileAndRenewedAfterAnArrival) {
    Clock::Set(*DateTime::ParseIso("2026-01-01T22:30:00"));
    // An hour after 22:30 is 23:30; the two later reminders have a fixed time of day. Asking again
    // with 60 seconds must not move the first one to 22:31.
    const auto expected = ElementsAre("01 23:30", "06 19:30", "14 19:30");
    EXPECT_THAT(Schedule(3600), expected);
    EXPECT_THAT(Schedule(60), expected);
    Restart();
    EXPECT_THAT(Times(), expected);

    EXPECT_EQ(Schedule(1).size(), 3U);
    // Two seconds take the one-second reminder past its time. The two later ones go with it, and
    // the next call can make a fresh set.
    Wait(2);
    EXPECT_TRUE(Times().empty());
    EXPECT_EQ(Schedule(60).size(), 3U);
}

TEST_F(ReminderSchedule, IsEmptyWithoutPermission) {
    Settings::Override("reminders.allowed=false");
    EXPECT_TRUE(Schedule(60).empty());
    // Warnings do not fail a test on their own, so the single one is counted here.
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

} // namespace
} // namespace vx
