// The preference store, the profile, settings and data files, with bad disks and bad input.
#include "engine/core/Random.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

#include <csignal>
#include <gmock/gmock.h>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    /// Damages the save five times, with the damage's number in its bytes, and sees the cash come back each time.
    void DamageFiveTimes() {
        for (int damage = 1; damage <= 5; ++damage) {
            // The store is closed before its file is overwritten, so that nothing the running game
            // still has to save can cover the damage.
            Shutdown();
            Files::Write(ProfileFolder() / "preferences.db", std::string(5000, char('0' + damage)));
            Restart();
            EXPECT_EQ(Preferences::GetInt("cash"), 7);
        }
        TakeWarnings();
    }
};

TEST_F(StorageTest, ValuesKeepTheirKindOverARestart) {
    // The length is given because the text has a zero byte inside, where a plain literal would
    // end. The quote would break a statement put together from text.
    Preferences::SetText("text", std::string("a\0'b", 4));
    Preferences::SetInt("int", -5);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetInt("gone", 1);
    // Leaves time for a save, so that the removal has a stored entry to delete and not just a
    // pending one.
    Wait(1);
    Preferences::Remove("gone");
    Restart();
    EXPECT_EQ(Preferences::GetText("text"), std::string("a\0'b", 4));
    EXPECT_EQ(Preferences::GetInt("int"), -5);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    // A value of another kind counts as absent and gives the fallback; the text is not read as a
    // number.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_FALSE(Preferences::Has("gone"));
}

[[noreturn]] void ShopForEver(const std::filesystem::path& profile, int closeOnceOpen) {
    Engine engine({.ProfileFolder = profile});
    // The parent process waits for the end of this pipe, so closing it tells that the store is
    // open.
    close(closeOnceOpen);
    while (true) {
        Preferences::SetInt("cash", Preferences::GetInt("cash") - 100);
        // The save is asked for in the middle of a purchase, with the cash taken and the car not
        // yet given. The short sleep leaves room for a writer to catch this half state, which must
        // never reach the disk.
        Preferences::Save();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Preferences::SetInt("cars", Preferences::GetInt("cars") + 1);
        engine.Frame(1.0f / 60);
    }
}

TEST_F(StorageTest, AKilledWriterLeavesWholeFramesOnly) {
    RandomStream random;
    for (int kill = 0; kill < 200; ++kill) {
        // The engine is shut before the fork, because threads do not survive into the child and an
        // open SQLite connection must not be carried across.
        Shutdown();
        int opened[2];
        ASSERT_EQ(pipe(opened), 0);
        const pid_t writer = fork();
        // The child stays in this loop until it is killed, so it never runs on into the rest of
        // the test.
        if (writer == 0) {
            ShopForEver(ProfileFolder(), opened[1]);
        }
        // The parent's own copy of the writing end must go, or the read below would wait for ever
        // even after the child has closed its own.
        close(opened[1]);
        // Half the kills wait for the store to be open, so that a slow machine also gets to write.
        if (char byte = 0; kill % 2 == 0) {
            // Nothing is ever written to the pipe. A result of 0 means that its last writing end
            // was closed.
            ASSERT_EQ(read(opened[0], &byte, 1), 0);
        }
        close(opened[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30000)));
        ::kill(writer, SIGKILL);
        // Waits until the process is truly gone, and its hold on the files with it, before the
        // store is opened again.
        waitpid(writer, nullptr, 0);
        Restart();
        // Each car costs 100, so after 3 cars the cash must be -300. Any other figure means that
        // half a frame was saved.
        ASSERT_EQ(Preferences::GetInt("cash"), -100 * Preferences::GetInt("cars"));
    }
    // Shows that at least some writers got as far as saving; otherwise 0 would equal 0 each time
    // and prove nothing.
    EXPECT_GT(Preferences::GetInt("cars"), 0);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndTheGoodCopyReturns) {
    Preferences::SetInt("cash", 7);
    int number = 0;
    // One file is full of nonsense and one has no bytes at all, which SQLite on its own would take
    // for a new database.
    for (const std::string& damage : {std::string(5000, 'x'), std::string()}) {
        Shutdown();
        Files::Write(ProfileFolder() / "preferences.db", damage);
        Restart();
        EXPECT_EQ(Preferences::GetInt("cash"), 7);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("last good copy")));
        // The damaged file is kept byte for byte under the next number, first 1 and then 2.
        EXPECT_EQ(Files::Read(ProfileFolder() / fmt::format("preferences.damaged-{}.db", ++number)), damage);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndLeavesTheEarlierSave) {
    Preferences::SetInt("cash", 7);
    // Brings the 7 onto the disk before the disk is made to fail.
    Restart();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // No file may grow past one byte, which makes writes fail much as on a full disk. The hard
    // limit stays as it was, so the usual one can be put back.
    const rlimit full{1, usual.rlim_max};
    // By default this signal would end the process at the first write past the limit; ignored, the
    // write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (int cash = 8; cash <= 10; ++cash) {
        Preferences::SetInt("cash", cash);
        Wait(1);
    }
    const int inMemory = Preferences::GetInt("cash");
    Shutdown();
    // The limit holds for the whole process, so it is lifted before the store is opened again.
    setrlimit(RLIMIT_FSIZE, &usual);

    Restart();
    EXPECT_EQ(inMemory, 10);
    EXPECT_EQ(Preferences::GetInt("cash"), 7);
    // The copy of the earlier save may have been refused too, for a cause of its own.
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("preferences.db: disk I/O error")));
    // A set drops repeats, so equal sizes mean that no warning came twice, although three saves
    // were refused.
    EXPECT_EQ(std::set(warnings.begin(), warnings.end()).size(), warnings.size());
    // The values 8, 9 and 10 went to the same key, so one change is waiting and not three.
    EXPECT_THAT(warnings.back(), HasSubstr("closes with 1 changes that could not be saved"));
}

TEST_F(StorageTest, EachCauseOfAFailedSaveIsToldAndTheStateWaitsForTheDisk) {
    Preferences::SetInt("cash", 7);
    // A second connection to the same file, used to see what really reached the disk and to make
    // the store refuse.
    Database store(ProfileFolder() / "preferences.db");
    const auto stored = [&store](const char* key) {
        const auto rows = store.Run("SELECT value FROM preferences WHERE key = ?", {std::string(key)});
        return rows.empty() ? Database::Value() : rows.at(0).at(0);
    };
    std::vector<std::string> told;
    int bout = 0;
    for (const char* cause : {"no room", "read-only", "no room"}) {
        // The trigger makes inserts fail with the chosen cause as the error's text, while the file
        // itself stays sound.
        store.Run(
            fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, '{}'); END", cause)
                .c_str());
        for (int tries = 0; tries < 3; ++tries) {
            Preferences::SetInt("cash", Preferences::GetInt("cash") + 1);
            Preferences::Save();
            PaceUntil(
                [&] {
                    std::ranges::move(TakeWarnings(), std::back_inserter(told));
                    // `bout` is the number of causes told in earlier rounds, so this waits for the
                    // new round's warning. The second and third tries find it told already and go
                    // on at once.
                    return told.size() > size_t(bout);
                },
                2);
        }
        store.Run("DROP TRIGGER refuse");
        // The changes that waited go with the next one.
        Preferences::SetInt("bouts", ++bout);
        Preferences::Save();
        EXPECT_TRUE(PaceUntil([&] { return stored("bouts") == Database::Value(int64_t{bout}); }));
        // Three tries a round add 3: 10, 13 and then 16. The refused values arrive although just
        // `bouts` was set after the trigger went.
        EXPECT_EQ(stored("cash"), Database::Value(int64_t{7 + 3 * bout}));
    }
    std::ranges::move(TakeWarnings(), std::back_inserter(told));
    // Three refusals of one cause give a single warning. The third round repeats the first one's
    // cause and is told again, because a save had succeeded in between.
    EXPECT_THAT(told, ElementsAre(HasSubstr("no room)"), HasSubstr("read-only)"), HasSubstr("no room)")));
}

TEST_F(StorageTest, ASoundFileWithoutTheGamesEntriesIsDamageAndNeverBecomesTheCopy) {
    const std::filesystem::path main = ProfileFolder() / "preferences.db";
    Preferences::SetInt("cash", 86019);
    Restart();
    for (const char* damage : {"CREATE TABLE notes (text)", "DELETE FROM preferences"}) {
        Shutdown();
        // The first damage needs a new file that holds nothing but a foreign table; the second
        // empties the real one and leaves its table in place.
        if (std::string_view(damage).starts_with("CREATE")) {
            std::filesystem::remove(main);
        }
        // The temporary connection closes at the end of this statement, before the game opens the
        // file.
        Database(main).Run(damage);
        Restart();
        EXPECT_EQ(Preferences::GetInt("cash"), 86019) << damage;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("last good copy"))) << damage;
        // The copy still holds the progress after the exit.
        Shutdown();
        // With the main file gone, the next start can get the cash from nowhere but the copy.
        std::filesystem::remove(main);
        Restart();
        EXPECT_EQ(Preferences::GetInt("cash"), 86019) << damage;
        TakeWarnings();
    }
}

TEST_F(StorageTest, ASaveThatCannotBeRepairedInPlaceIsPlayedFromTheCopyAndItsChangesWaitInMemory) {
    const std::filesystem::path main = ProfileFolder() / "preferences.db";
    Preferences::SetInt("cash", 86019);
    Restart();
    EXPECT_FALSE(Preferences::IsKeptInMemory());
    Shutdown();
    std::filesystem::remove(main);
    // A folder under the save's name cannot be opened as a database, nor can a file be put in its
    // place.
    std::filesystem::create_directory(main);
    Restart();
    EXPECT_EQ(Preferences::GetInt("cash"), 86019);
    EXPECT_TRUE(Preferences::IsKeptInMemory());
    Preferences::SetInt("cash", 5);
    Wait(1);
    // The game plays on with the new value although there is nowhere to store it.
    EXPECT_EQ(Preferences::GetInt("cash"), 5);
    Shutdown();
    const std::vector<std::string> warnings = TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("plays from the last good copy")));
    EXPECT_THAT(warnings.back(), HasSubstr("closes with 1 changes that could not be saved"));
    // Nothing was written over the copy.
    std::filesystem::remove(main);
    Restart();
    // The 5 lived in memory alone and is lost with the shutdown; the copy still has the earlier
    // value.
    EXPECT_EQ(Preferences::GetInt("cash"), 86019);
    EXPECT_FALSE(Preferences::IsKeptInMemory());
    TakeWarnings();
}

TEST_F(StorageTest, OnlyTheNewestDamagedFilesAreKept) {
    Preferences::SetInt("cash", 7);
    DamageFiveTimes();
    // A set sorts the names, so the comparison does not depend on the order in which the folder
    // lists them.
    std::set<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(ProfileFolder())) {
        if (entry.path().filename().string().starts_with("preferences.damaged-")) {
            kept.insert(entry.path().filename().string());
        }
    }
    // The numbers go on rising while the oldest files are removed, so of 1 to 5 the last three
    // remain.
    EXPECT_THAT(kept, ElementsAre("preferences.damaged-3.db", "preferences.damaged-4.db", "preferences.damaged-5.db"));
    EXPECT_EQ(Files::Read(ProfileFolder() / "preferences.damaged-5.db"), std::string(5000, '5'));
}

// Whatever number a damaged file bears that the game could have given it, the next is still larger, and the oldest
// still go.
TEST_F(StorageTest, DamagedFilesAreNumberedOnPastTheLargestNumber) {
    Preferences::SetInt("cash", 7);
    Shutdown();
    // This is the largest signed 32-bit number. The next file has to be 2147483648, which would
    // not fit in an int.
    Files::Write(ProfileFolder() / "preferences.damaged-2147483647.db", "earlier");
    DamageFiveTimes();
    std::map<int64_t, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(ProfileFolder())) {
        int64_t number = 0;
        // Takes the number from the name and skips the files that bear none.
        if (std::sscanf(entry.path().filename().c_str(), "preferences.damaged-%ld.db", &number) == 1) {
            // The first byte is the damage's digit, which tells the files apart whatever their
            // numbers are.
            kept[number] = Files::Read(entry.path()).substr(0, 1);
        }
    }
    std::vector<std::string> oldestFirst;
    for (const auto& [number, content] : kept) {
        // A number that had wrapped round would be negative and would sort before the older files.
        EXPECT_GT(number, 0);
        oldestFirst.push_back(content);
    }
    // The map runs from the smallest number to the largest, so the digits show that numbers still
    // follow time, and that the file named beforehand went with the first two.
    EXPECT_THAT(oldestFirst, ElementsAre("3", "4", "5"));
}

// The game's check of every value tells its save: beside a copy, a file with a value that the game did not write there
// is damage, repaired from the copy, and without one it is read as it stands; either way it never becomes the copy.
TEST_F(StorageTest, AValueThatTheGameDidNotWriteKeepsTheFileFromBeingTheSave) {
    // A folder of its own keeps this store apart from the one that the running engine has open.
    const std::filesystem::path folder = ProfileFolder() / "checked";
    std::filesystem::create_directory(folder);
    // Stands in for the game's own check: it refuses a single value, the text "forged" under
    // "cash", and takes all others.
    const SaveCheck check{.Marks = {"mark"},
                          .IsAsWritten = [](std::string_view key, std::optional<std::string_view> text) {
                              return key != "cash" || text != "forged";
                          }};
    const auto forge = [&folder] {
        // Changes the value through a connection of its own, so the file stays a sound database
        // and just the check can tell.
        Database(folder / "preferences.db").Run("UPDATE preferences SET value = 'forged' WHERE key = 'cash'");
    };
    const auto cash = [](const PreferenceFile::Values& values) { return values.at("cash"); };
    {
        // The block closes the file before it is forged and opened anew.
        PreferenceFile file(folder, check);
        file.Load();
        file.Commit({{"mark", std::string("1")}, {"cash", int64_t{86019}}});
        file.KeepCopy();
    }
    forge();
    {
        PreferenceFile file(folder, check);
        // With a copy at hand the forged file is moved aside and the earlier cash returns.
        EXPECT_EQ(cash(file.Load()), Database::Value(int64_t{86019}));
        file.KeepCopy();
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.damaged-1.db"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("damaged")));

    // From here on there is no copy to repair from.
    std::filesystem::remove(folder / "preferences.good.db");
    forge();
    PreferenceFile file(folder, check);
    EXPECT_EQ(cash(file.Load()), Database::Value(std::string("forged")));
    file.KeepCopy();
    // KeepCopy was asked for and made nothing, because the file still holds a value that fails the
    // check.
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.good.db"));
    // Writing the cash anew replaces the forged value. The file passes the check again, and the
    // next KeepCopy goes through.
    file.Commit({{"cash", int64_t{5}}});
    file.KeepCopy();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.good.db"));
}

/// A journal beside `database` that SQLite would play into it at the next open, putting back `page` as its first.
void WriteJournal(const std::filesystem::path& database, std::string page) {
    const std::string file = Files::Read(database);
    const auto number = [](uint32_t value) {
        // The journal holds its numbers with the highest byte first: 0x12345678 becomes the bytes
        // 12 34 56 78.
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    constexpr uint32_t Nonce = 0x12345678;
    constexpr uint32_t SectorSize = 512;
    uint32_t sum = Nonce;
    // The sum takes every 200th byte counted from the page's end: 3896, 3696 and so on down to 96
    // for a page of 4096. The next step wraps round to a huge unsigned number, which the second
    // condition stops.
    for (size_t at = page.size() - 200; at > 0 && at < page.size(); at -= 200) {
        sum += uint8_t(page[at]);
    }
    // After the leading bytes come the number of pages in the journal, the nonce that the sum
    // starts from, the database's size in pages, the sector size and the page size.
    std::string journal = std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + number(1) + number(Nonce) +
                          number(uint32_t(file.size() / page.size())) + number(SectorSize) +
                          number(uint32_t(page.size()));
    // The header fills a whole sector, with zeros after its fields, and the first page record
    // starts right behind it.
    journal.resize(SectorSize);
    // A record is the page's number, its content and its sum. SQLite would not play back a page
    // whose sum is wrong, and the test would then prove nothing.
    Files::Write(database.string() + "-journal", journal + number(1) + page + number(sum));
}

// A journal is played into the save at its first read, after the save's header was judged: one that would make the
// save keep its changes in a log beside it, or its text in another encoding, or add to its schema, is no journal of the
// game's. It is moved aside, and the save stands as it is, through later runs.
TEST_F(StorageTest, AJournalThatWouldChangeWhatTheSaveIsNeverPlaysIntoIt) {
    const std::filesystem::path main = ProfileFolder() / "preferences.db";
    Preferences::SetInt("cash", 86019);
    Restart();
    const auto pageOne = [&main] {
        const std::string file = Files::Read(main);
        // The page size stands in bytes 16 and 17 with the high byte first, so 0x10 and 0x00 give
        // 4096. The casts keep a byte above 127 from turning negative.
        return file.substr(0, (uint8_t(file[16]) << 8) | uint8_t(file[17]));
    };
    const auto withTrigger = [&] {
        // The trigger is made in a copy, so that the real save is untouched and just the changed
        // first page, which holds the schema, goes into the journal.
        const std::filesystem::path other = ProfileFolder() / "other.db";
        std::filesystem::copy_file(main, other);
        Database(other).Run("CREATE TRIGGER keep AFTER UPDATE ON preferences BEGIN SELECT 1; END");
        std::string page = Files::Read(other).substr(0, pageOne().size());
        std::filesystem::remove(other);
        return page;
    };
    // The pages are given as functions because each must be built from the save as it stands in
    // its own round, after the cash has changed.
    const std::vector<std::pair<const char*, std::function<std::string()>>> journals = {
        {"a log of its own",
         [&] {
             std::string page = pageOne();
             // These two bytes of the header name the format for writing and for reading; 2 in
             // both stands for a write-ahead log.
             page[18] = page[19] = 2;
             return page;
         }},
        {"another encoding",
         [&] {
             std::string page = pageOne();
             // The low byte of the header's text encoding, where 2 is UTF-16 with the low byte
             // first.
             page[59] = 2;
             return page;
         }},
        {"a trigger", withTrigger},
    };
    int cash = 86019;
    for (const auto& [what, page] : journals) {
        Shutdown();
        // Written while the store is shut, so that the next start finds it as if a run had been
        // cut off.
        WriteJournal(main, page());
        Restart();
        EXPECT_EQ(Preferences::GetInt("cash"), cash) << what;
        // A save changed by the journal might still read well once, so a new value has to survive
        // a further restart too.
        Preferences::SetInt("cash", ++cash);
        Wait(1);
        Shutdown();
        Restart();
        EXPECT_EQ(Preferences::GetInt("cash"), cash) << what;
        EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("-journal.odd"))) << what;
    }
    // The journal was at fault and not the save, so no save was set aside as damaged.
    EXPECT_FALSE(std::filesystem::exists(ProfileFolder() / "preferences.damaged-1.db"));
}

// The profile's path is outside text: an escape or a line break in it must not reach the log, nor a terminal's command
// in one byte or in UTF-8, nor what is not UTF-8.
TEST_F(StorageTest, APathInTheLogIsOneReadableLine) {
    // The literal is cut into pieces because a hex escape takes in every hex digit that follows:
    // "\x9b2" would be read as one number. The 200 letters make the path long enough to need
    // shortening.
    const std::filesystem::path odd = ProfileFolder() / std::string(200, 'p') /
                                      "\x1b[2J\nfo\x9b"
                                      "2J\xc2\x9b"
                                      "2Jl\xff"
                                      "der";
    std::filesystem::create_directories(odd);
    Files::Write(odd / "preferences.db", std::string(5000, 'x'));
    PreferenceFile(odd, {}).Load();
    std::vector<std::string> lines = TakeWarnings();
    ASSERT_FALSE(lines.empty());
    // A pipe stands where the settings should be: opening one to read would normally wait for a
    // writer, so it has to be refused.
    ASSERT_EQ(mkfifo((odd / "settings.toml").c_str(), 0600), 0);
    for (const std::filesystem::path& file : {odd / "settings.toml", odd / "missing.toml"}) {
        try {
            Settings::Load(file);
        } catch (const std::exception& refusal) {
            lines.emplace_back(refusal.what());
        }
        try {
            Files::Read(file.string() + ".gone");
        } catch (const std::exception& refusal) {
            lines.emplace_back(refusal.what());
        }
    }
    Settings::Load(ProfileFolder() / "settings.toml");
    EXPECT_EQ(lines.size(), 4U);
    for (const std::string& line : lines) {
        // The folder's name alone takes 200 characters, and each line still has to stay below 300.
        EXPECT_LT(line.size(), 300U) << line;
        // The cast is needed because iscntrl takes no negative value but EOF, and a char above 127
        // may be negative.
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
            << line;
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) << line;
    }
}

// Where the profile lives must not depend on where the game was started.
TEST(Profile, WithoutAHomeTheProfileIsInTheUsersHomeFromTheSystem) {
    // The system's user list gives the home folder without the environment, which this test
    // changes.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::filesystem::path usual = std::filesystem::path(user->pw_dir) / ".local/share/vortaxa";
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        // The value is copied into a string, because the pointer from getenv may not outlast the
        // changes made below.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = kept("HOME");
    const std::optional<std::string> data = kept("XDG_DATA_HOME");
    // Taken out of the way so that HOME alone decides the folder in each case.
    unsetenv("XDG_DATA_HOME");
    // A null pointer stands for no HOME at all. A relative one is passed over too, since it would
    // depend on the folder the game was started in; an absolute one is used.
    const std::pair<const char*, std::filesystem::path> homes[] = {
        {nullptr, usual}, {"", usual}, {"relative", usual}, {"/elsewhere", "/elsewhere/.local/share/vortaxa"}};
    for (const auto& [given, folder] : homes) {
        given ? setenv("HOME", given, 1) : unsetenv("HOME");
        EXPECT_EQ(Profile::DefaultFolder(), folder) << (given ? given : "none");
    }
    // The environment belongs to the whole process, so both variables are put back for the tests
    // that follow.
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
    if (data) {
        setenv("XDG_DATA_HOME", data->c_str(), 1);
    }
}

TEST_F(StorageTest, BadSettingsAreNamed) {
    const std::pair<const char*, const char*> files[] = {
        {"\nvolume = 3", "settings.toml:2: 'volume' is not a setting"},
        {"device = 3", "settings.toml:1: 'device' must be a text"},
        {"device = 'car'", "must be one of desktop, phone"},
        {"\n\ndevice =", "settings.toml:3:"},
        {"games.achievement_ids = ['a']", "settings.toml:1: 'games.achievement_ids' must hold 17 items"}};
    for (const auto& [text, message] : files) {
        Files::Write(ProfileFolder() / "settings.toml", text);
        EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
    Files::Write(ProfileFolder() / "settings.toml", "device = 'phone'");
    Restart();
    EXPECT_EQ(Settings::Text("device"), "phone");
    // A setting given at the start wins over the file, which still says "phone".
    Restart({"device=desktop"});
    EXPECT_EQ(Settings::Text("device"), "desktop");
    // A list of ids names one thing with each, and a race would look for the one that is missing.
    EXPECT_THAT([this] { Restart({"games.leaderboard_ids=a,b"}); },
                ThrowsMessage<std::exception>(HasSubstr("'games.leaderboard_ids' must hold 8 items, not 2")));
    // This list takes any three entries, so the fixed length belongs to the lists of ids and not
    // to lists as such.
    Restart({"ads.test_devices=one,two,three"});
    EXPECT_EQ(Settings::List("ads.test_devices").size(), 3U);
}

TEST_F(StorageTest, AnErrorQuotesAReadableLineOfWhatItWasGiven) {
    std::string deep;
    for (int level = 0; level < 20000; ++level) {
        deep += "a.";
    }
    const std::string longKey = "'" + std::string(100 * 1024, 'k') + "'";
    // A key 20000 levels deep, a key of 100 KiB, the same long key given twice, a key with a line
    // break in it and a deep table header: each would make a huge or broken line if it were quoted
    // whole.
    const std::string files[] = {deep + "a = 1", longKey + " = 1", longKey + " = 1\n" + longKey + " = 2",
                                 "\"two\\nlines\" = 1", "[" + deep + "b]\nc = 1"};
    const auto isOneShortLine = [](const std::string& line) {
        return line.size() < 300 && line.find('\n') == std::string::npos;
    };
    for (const std::string& text : files) {
        Files::Write(ProfileFolder() / "settings.toml", text);
        try {
            Restart();
            ADD_FAILURE() << "took " << text.substr(0, 40);
        } catch (const std::exception& refusal) {
            // The test's own message is cut to 200 characters, so that a failure here does not
            // flood the output with the very text it complains about.
            EXPECT_TRUE(isOneShortLine(refusal.what())) << std::string_view(refusal.what()).substr(0, 200);
            EXPECT_THAT(refusal.what(), HasSubstr("settings.toml:"));
        }
    }
    // The bad file has to go, or it would be refused before the settings given at the start are
    // looked at.
    std::filesystem::remove(ProfileFolder() / "settings.toml");
    // The long name comes once with a value and once without an equals sign, which are two
    // different mistakes.
    for (const std::string& setting : {std::string(50000, 'm') + "=1", std::string(50000, 'm')}) {
        try {
            Restart({setting});
            ADD_FAILURE() << "took " << setting.substr(0, 40);
        } catch (const std::exception& refusal) {
            EXPECT_TRUE(isOneShortLine(refusal.what())) << std::string_view(refusal.what()).substr(0, 200);
        }
    }
    // The refusals above must leave nothing behind that keeps a plain start from working.
    Restart();
}

TEST_F(StorageTest, EverySettingIsDocumented) {
    const std::string page =
        Files::Read(std::filesystem::canonical(Files::Asset("")).parent_path() / "docs/settings.md");
    for (const std::string& key : Settings::Keys()) {
        // The key is looked for between its backticks, so that a longer key containing it does not
        // count as its entry.
        EXPECT_NE(page.find('`' + key + '`'), std::string::npos) << key;
    }
}

TEST(DataFile, MistakesNameTheirFileLineAndKey) {
    // The parsed root is a temporary that is gone after this statement. The node taken from it
    // must still know its file, its lines and the path "engine" for the messages below.
    const DataNode car = DataFile::Parse("[engine]\npower = 9000\ncolour = '#12'", "car.toml")["engine"];
    // The 9000 is a sound number but outside the range from 0 to 1000 that the caller allows, so
    // the range is checked where the value is read.
    EXPECT_THAT([&] { car["power"].Float(0, 1000); },
                ThrowsMessage<std::exception>(HasSubstr("car.toml:2: 'engine.power'")));
    EXPECT_THAT([&] { car["colour"].Colour(); },
                ThrowsMessage<std::exception>(HasSubstr("car.toml:3: 'engine.colour'")));
    // A missing key has no line of its own, so its name is what the message is held to.
    EXPECT_THAT([&] { car["mass"].Float(); }, ThrowsMessage<std::exception>(HasSubstr("'engine.mass' is missing")));
}

} // namespace
} // namespace vx
