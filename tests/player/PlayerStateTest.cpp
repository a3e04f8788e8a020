/*
 * Checks what the game keeps about its player: the records of cars and stages, the saved settings
 * and the cipher they are stored in, the cloud save, the rewards, and the remote configuration and
 * analytics that go with them. Most tests run on a started engine with its own profile folder, set
 * values through the shared records and read them back, often after a restart so that they come
 * from storage. Records of cars and stages must be built before they are looked up, by
 * initialising the scenario or creating a database. The cipher and the save's text format are
 * tested apart, as plain functions on strings.
 */
#include "engine/core/Log.h"
#include "engine/input/Device.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "foundation/QIVUtils.h"
#include "localisation/PlayerTexts.h"
#include "player/CarPicture.h"
#include "player/ContentTables.h"
#include "player/GameSave.h"
#include "player/GameScenario.h"
#include "player/OrientationCohort.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "player/cloud/CloudSave.h"
#include "player/cloud/LegacyMigration.h"
#include "player/cloud/SerializableDictionary.h"
#include "player/store/Cryp.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using SerializableDictionary::FromUtf16;
using SerializableDictionary::ToUtf16;
using testing::ElementsAre;
using testing::HasSubstr;
using PlayerState = EngineTest;

PlayerData& Player() { return PlayerData::Instance(); }
GameScenario& Scenario() { return GameScenario::Instance(); }
// The look-up gives null for a key that it does not know, and this dereferences it, so use it with
// keys that exist and after the records are built.
VehicleInfo& Car(std::string_view key) { return *VehicleInfo::GetVehicleInfoByName(key); }
// As for cars, the index must exist: 1 to 80, or 1000 for the initial stage. 81 would give null.
CarrierInfo& Stage(int number) { return *CarrierInfo::GetCarrierInfoByIndex(number); }

TEST_F(PlayerState, ANewProfileHasTwoCarsAndTheWholeCareerAhead) {
    Scenario().Init();
    EXPECT_EQ(Scenario().GetVehicleList().size(), 34U);
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 2);
    EXPECT_EQ(Car("HondaCrx").Owned.Key(), "asd31226");
    EXPECT_EQ(CarrierInfo::InfoCount(), 80);
    EXPECT_EQ(Stage(1000).Name.Get(), "INITIAL");
    // The key is the name under which the value is stored, and its ending, 50, is not the stage's
    // place after 3. A changed key would lose the progress in profiles already saved.
    EXPECT_EQ(Stage(3).Next()->Done.Key(), "48usdhxj50");
    EXPECT_EQ(Player().FirstPlayedVersion.Get(), 283);
    EXPECT_EQ(Player().MultiPlayerRaceCoin.Get(), 50);
    EXPECT_FALSE(Scenario().ShowWhatIsNew);
}

TEST_F(PlayerState, ALookUpThatFindsNoRecordSaysSoOnOneLine) {
    Scenario().Init();
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the earlier one has to be put back before the test
    // returns.
    const Log::Sink earlier = Log::SetSink([&lines](Log::Level level, std::string_view text) {
        if (level == Log::Level::eInfo) {
            lines.emplace_back(text);
        }
    });
    EXPECT_NE(VehicleInfo::GetVehicleInfoByName("HondaCrx"), nullptr);
    EXPECT_NE(CarrierInfo::GetCarrierInfoByName("INITIAL"), nullptr);
    EXPECT_NE(CarrierInfo::GetCarrierInfoByName("LEVEL 80"), nullptr);
    EXPECT_NE(CarrierInfo::GetCarrierInfoByIndex(1000), nullptr);
    // The message is evaluated only when the check fails, and then there is a first line, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    EXPECT_EQ(VehicleInfo::GetVehicleInfoByName("HondaCivic"), nullptr);
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByName("LEVEL 81"), nullptr);
    EXPECT_EQ(CarrierInfo::GetCarrierInfoByIndex(81), nullptr);
    // A hostile name, 5000 characters and a line break: the line below must shorten its middle to
    // "..." and show the break as "?", so that one look-up stays one short line.
    EXPECT_EQ(VehicleInfo::GetVehicleInfoByName(std::string(5000, 'x') + "\ny"), nullptr);
    Log::SetSink(earlier);
    ASSERT_EQ(lines.size(), 4U);
    // The stages' lines have always named the cars' look-up.
    EXPECT_THAT(std::span(lines).first(3),
                ElementsAre("name: HondaCivic is not found, VehicleInfo.GetVehicleInfoByName ",
                            "name: LEVEL 81 is not found, VehicleInfo.GetVehicleInfoByName ",
                            "Index: 81 is not found, VehicleInfo.GetVehicleInfoByName "));
    EXPECT_LT(lines[3].size(), 200U);
    EXPECT_THAT(lines[3], testing::AllOf(HasSubstr("x...x"), HasSubstr("x?y is not found")));
}

// Creating a database replaces the records that the look-ups return, so the same car or stage is
// read again after each edition. No Init is needed before it.
TEST_F(PlayerState, OtherEditionsChangeOnlyTheirOwnFigures) {
    ContentTables::CreateVehicleDatabase(ContentTables::CarEdition::eWebGLWithoutClassics);
    EXPECT_EQ(Car("Ferrari488").Price.Get(), 1000000);
    // Only the price differs in this edition: the car is still listed, and its upgrade cost is
    // still there.
    EXPECT_EQ(Car("FordMustangBoss").Price.Get(), -1);
    EXPECT_EQ(Car("FordMustangBoss").UpgradeCost.Get(), 3150);
    EXPECT_FALSE(Car("FordFiesta").Owned.Get());
    EXPECT_EQ(ContentTables::CreateVehicleDatabase(ContentTables::CarEdition::eWebGLReducedPrice).size(), 34U);
    EXPECT_TRUE(Car("Formula1").EventMode);

    using enum ContentTables::CareerEdition;
    Player().FirstPlayedVersion.Set(110);
    for (const auto& [edition, first, last] : {std::tuple(eWebGL, 600, 75000), std::tuple(eWebGL2, 500, 75000),
                                               std::tuple(eSecond, 200, 35000), std::tuple(eIos, 150, 35000)}) {
        ContentTables::CreateCarrierModeDatabase(edition);
        // Compared as pairs, so a failure shows both ends of the edition's price range at once.
        EXPECT_EQ(std::pair(Stage(1).Price, Stage(80).Price), std::pair(first, last));
    }
}

TEST_F(PlayerState, DamagedValuesReadAsDefaultsAndSumsDoNotWrap) {
    // Enciphers the bad text properly, so it passes the cipher and the reading of the value itself
    // is put to the test.
    const auto store = [](const auto& saved, const char* text) {
        Preferences::SetText(saved.Key(), Cryp::Encrypt(text, Cryp::Password()));
    };
    store(Player().Cash, "12x");
    store(Player().MirrorsEnabled, "2");
    store(Player().SoundLevel, "0,5");
    // Stored as it stands: this one fails earlier, in the cipher, and the level still reads as its
    // default.
    Preferences::SetText(Player().LastLevel.Key(), "=abc");
    EXPECT_EQ(Player().Cash.Get(), 1000);
    EXPECT_FALSE(Player().MirrorsEnabled.Get());
    EXPECT_EQ(Player().SoundLevel.Get(), 0.5f);
    EXPECT_EQ(Player().LastLevel.Get(), "Highway");
    // Cash reads as 1000, so the sum would be 1000 + 2147483647, past what 32 bits hold. It has to
    // stop at MostCounted and not turn negative.
    Player().Cash.Add(INT32_MAX);
    EXPECT_EQ(Player().Cash.Get(), MostCounted);
}

TEST_F(PlayerState, CountsAtTheEndsOfTheirRangeReadWithinTheirBounds) {
    Scenario().Init();
    Player().FriendMultiplayerRaceWins.Set(INT32_MIN);
    Player().MultiplayerRaceWins.Set(INT32_MAX);
    Player().SaveRevision.Set(INT64_MIN);
    Stage(3).Score.Set(INT32_MIN);
    PlayerData::GameStat().TotalDistanceTravelled.Set(std::numeric_limits<float>::max());
    // Makes the values come back from the stored profile, as in a later run of the game.
    Restart();
    Scenario().Init();
    EXPECT_EQ(Player().FriendMultiplayerRaceWins.Get(), 0);
    EXPECT_EQ(Player().MultiplayerRaceWins.Get(), MostCounted);
    EXPECT_EQ(Player().SaveRevision.Get(), 0);
    // The score's lower bound is -1, where the counts above stop at 0.
    EXPECT_EQ(Stage(3).Score.Get(), -1);
    EXPECT_EQ(PlayerData::GameStat().TotalDistanceTravelled.Get(), float(MostCounted));
    // Already at the top, so adding one more changes nothing.
    Player().MultiplayerRaceWins.Add(1);
    EXPECT_EQ(Player().MultiplayerRaceWins.Get(), MostCounted);
}

TEST(PreferenceCipher, WritesEightDigitsABytePickedFromFourGroups) {
    using namespace XOREncryptionDecryption;
    EXPECT_EQ(DecToBinary(5, 8), "00000101");
    // A negative number gives zeros in the asked width, while one that needs more digits throws:
    // 16 is 10000, five digits where four are allowed.
    EXPECT_EQ(DecToBinary(-3, 4), "0000");
    EXPECT_THROW(DecToBinary(16, 4), std::length_error);
    EXPECT_EQ(BinToDec("1101"), 13);
    // Takes the highest digit there and back. Past 63 there is no character, so 70 gives "=", and
    // a character outside the alphabet reads as -1.
    EXPECT_EQ(GetNFromB64(GetB64FromN(63)[0]), 63);
    EXPECT_EQ(GetB64FromN(70), "=");
    EXPECT_EQ(GetNFromB64('?'), -1);

    const std::string key = "abcdef123456";
    // Five Cyrillic letters of two bytes and nine plain characters make 19 bytes, so the key of 12
    // is used a second time.
    const std::string text = "ГОСТЬ 13 chars"; // past the key's length, and bytes above 127
    const std::string coded = Encode(text, key);
    // Eight binary digits a byte, four to a character, so two characters for each byte.
    ASSERT_EQ(coded.size(), 2 * text.size());
    for (size_t at = 0; at < coded.size(); ++at) {
        // The alphabet falls into four groups by remainder, and a character's place says which
        // group it is from: places 0, 4 and 8 have remainder 0, places 1, 5 and 9 remainder 1.
        EXPECT_EQ(GetNFromB64(coded[at]) % 4, int(at % 4));
    }
    EXPECT_EQ(Decode(coded, key), text);
    EXPECT_EQ(Decode("=" + coded.substr(1), key), std::nullopt) << "the unused character, where it means 16";
    EXPECT_EQ(Decode(coded + "q", key), text) << "an odd last character is dropped";
    // The quick reading of the cipher's own texts, which the save's check uses, reads as the slow one does.
    for (const std::string& each : {text, std::string("-86019"), std::string(), std::string("\xff\x01 13")}) {
        EXPECT_EQ(Cryp::DecipherEncoded(Encode(each, key), key), Decode(Encode(each, key), key)) << each;
        EXPECT_EQ(Cryp::DecipherEncoded(Encode(each, "another key"), key), Decode(Encode(each, "another key"), key));
    }
}

// A profile that an earlier build wrote, after buying a car and changing a few settings. Every stored profile is
// enciphered as this one is, so a change to the cipher that stops it reading would strand them all.
TEST_F(PlayerState, AProfileFromAnEarlierBuildReadsWhole) {
    // The engine must let go of the profile before its files are replaced.
    Shutdown();
    // The whole folder is emptied, not just the database, so that nothing left beside it by the
    // last run is read together with the copied one.
    for (const auto& file : std::filesystem::directory_iterator(ProfileFolder())) {
        std::filesystem::remove(file.path());
    }
    std::filesystem::copy_file(std::filesystem::canonical(Files::Asset("")).parent_path() /
                                   "tests/player/stored-profile.db",
                               ProfileFolder() / "preferences.db");
    Restart();
    Scenario().Init();
    EXPECT_EQ(Player().Cash.Get(), 26000);
    EXPECT_EQ(Player().Gold.Get(), 77);
    EXPECT_EQ(PlayerData::GameStat().MoneySpend.Get(), 14000);
    EXPECT_TRUE(Car("VWScirocco").Owned.Get());
    EXPECT_FALSE(Car("MiniCooper").Owned.Get());
    // The two cars that a new profile has, and the one bought in the stored profile.
    EXPECT_EQ(VehicleInfo::GetOwnedVehicleCount(), 3);
    EXPECT_EQ(Car("VWScirocco").EngineUpgrade.Get(), 2);
    EXPECT_EQ(Car("VWScirocco").Plate.Get(), "VX 2026");
    EXPECT_EQ(Player().SelectedVehicleName.Get(), "VWScirocco");
    EXPECT_EQ(Player().PlayerName.Get(), "RIVA");
    EXPECT_EQ(Player().SoundLevel.Get(), 0.25f);
    EXPECT_EQ(Player().Units.Get(), 1);
    EXPECT_EQ(Player().RawControllerMode.Get(), 3);
    EXPECT_TRUE(Player().DriveOnLeft.Get());
    EXPECT_TRUE(Player().TutorialShown.Get());
    EXPECT_TRUE(Stage(1).Done.Get());
    EXPECT_EQ(Stage(1).Score.Get(), 4321);
}

// A file is the game's save only where its values read as the game wrote them: the portrait flag as a flag, and what
// the records encipher as the cipher's text. A file of the save's shape that only carries the keys is not.
TEST_F(PlayerState, TheSaveIsToldByValuesAsTheGameWritesThem) {
    // Holds the keys that mark a file as the save, and a function that tells whether a key's value
    // reads as the game writes it.
    const SaveCheck check = GameSave::Check();
    EXPECT_THAT(check.Marks, ElementsAre("prtrtmd2"));
    // Enciphers under the game's own password, so a case made with it fails, if at all, for what
    // the text says.
    const auto coded = [](std::string_view text) { return Cryp::Encrypt(text, Cryp::Password()); };
    const std::string cash = coded("86019");
    // The cases own their texts: the cipher's are made here, and a view of one would outlive it.
    const std::optional<std::string> number;
    // Key, stored text, and whether it counts as written by the game. The marking flag is held to
    // more than the others: "2" is refused for it but taken for a car's flag. Whole numbers are
    // held to the size of their own kind: 2147483648 is one too many for cash, while the wheel's
    // time takes 9223372036854775807 and refuses the next. Keys that the records do not know pass
    // with whatever they hold.
    const std::tuple<std::string_view, std::optional<std::string>, bool> cases[] = {
        {"prtrtmd2", coded("0"), true},
        {"prtrtmd2", coded("1"), true},
        {"prtrtmd2", coded("2"), false}, // the cipher's text, but of no flag
        {"prtrtmd2", cash, false},
        {"prtrtmd2", "bar", false},
        {"prtrtmd2", Cryp::Encrypt("1", "another key"), false},
        {"prtrtmd2", number, false},
        {"ukzbyt16", cash, true},
        {"ukzbyt16", coded("-5"), true},
        // The cipher's text, but of no number: a name, nothing, a real, a number set apart, under another key.
        {"ukzbyt16", coded("RIVA"), false},
        {"ukzbyt16", coded(""), false},
        {"ukzbyt16", coded("5.5"), false},
        {"ukzbyt16", coded(" 5"), false},
        {"ukzbyt16", Cryp::Encrypt("86019", "another key"), false},
        // Digits that the number's kind cannot hold, which the game would read as the key's default.
        {"ukzbyt16", coded("2147483647"), true},
        {"ukzbyt16", coded("-2147483648"), true},
        {"ukzbyt16", coded("2147483648"), false},
        {"ukzbyt16", coded("9223372036854775808"), false},
        {"ukzbyt16", coded("-99999999999999999999999"), false},
        {Player().LuckyWheelCurrentTime.Key(), coded("1767225600"), true},
        {Player().LuckyWheelCurrentTime.Key(), coded("9223372036854775807"), true},
        {Player().LuckyWheelCurrentTime.Key(), coded("9223372036854775808"), false},
        {"asd31226", coded("4294967297"), false}, // a car's flag past the numbers that it is read as
        {Player().SoundLevel.Key(), coded("0.25"), true},
        {Player().SoundLevel.Key(), coded("1e+10"), true},
        {Player().SoundLevel.Key(), coded("loud"), false},
        {Player().SoundLevel.Key(), coded("1e+39"), false}, // past what the setting can hold
        {Player().SoundLevel.Key(), coded("inf"), true},
        {Player().PlayerName.Key(), coded("RIVA"), true},
        {Player().PlayerName.Key(), coded(""), true},
        {"ukzbyt16", "bar", false},
        {"ukzbyt16", cash.substr(1), false},
        {"ukzbyt16", cash.substr(0, 9), false}, // half a byte
        {"ukzbyt16", std::string(cash.rbegin(), cash.rend()), false},
        {"ukzbyt16", number, false},
        {"asd31226", coded("1"), true}, // a car's
        {"asd31226", coded("2"), true}, // a flag that reads as false
        {"asd31226", coded("RIVA"), false},
        {"asd31226", "true", false},
        {"48usdhxj1000", "1", false},     // a stage's
        {"1xd538a3_x", "0.5", false},     // a colour's thumb
        {"34d80394", "12.5", false},      // a statistic
        {"1cv347431a2", "VX 2026", true}, // kept plain
        {"MultiplayerFriendVariant", "CODE:", true},
        {"platform.reminders.1.due", "2026-01-01T12:02:00", true}, // other parts' own
        {"platform.reminders", number, true},
        {"asd312x", "bar", true},
        {"foo", "bar", true},
    };
    for (const auto& [key, text, isAsWritten] : cases) {
        // The view points into the case's own string, which lives as long as the array.
        const std::optional<std::string_view> value = text ? std::optional<std::string_view>(*text) : std::nullopt;
        EXPECT_EQ(check.IsAsWritten(key, value), isAsWritten) << key << " = " << text.value_or("a number");
    }

    // What the game writes at the ends of each kind's range reads as written.
    Player().LuckyWheelCurrentTime.Set(std::numeric_limits<int64_t>::max());
    Player().LastQualityLevel.Set(std::numeric_limits<int>::lowest());
    Player().SoundLevel.Set(std::numeric_limits<float>::max());
    Player().MirrorsEnabled.Set(true);
    for (const std::string& key : {Player().LuckyWheelCurrentTime.Key(), Player().LastQualityLevel.Key(),
                                   Player().SoundLevel.Key(), Player().MirrorsEnabled.Key()}) {
        EXPECT_TRUE(check.IsAsWritten(key, Preferences::GetText(key))) << key;
    }

    // Every value of an earlier build's profile reads as written.
    Database stored(std::filesystem::canonical(Files::Asset("")).parent_path() / "tests/player/stored-profile.db",
                    Database::Access::eReadOnly);
    for (const Database::Row& row : stored.Run("SELECT key, value FROM preferences")) {
        const std::string& key = std::get<std::string>(row[0]);
        // Null when the value is not text, and the check is then given no value at all. The
        // columns come in the order of the SELECT: key, then value.
        const std::string* text = std::get_if<std::string>(&row[1]);
        EXPECT_TRUE(check.IsAsWritten(key, text ? std::optional<std::string_view>(*text) : std::nullopt)) << key;
    }
}

// The mode is set to 0 once, and what it reads as then follows from the orientation and from
// one-handed play.
TEST_F(PlayerState, PortraitRulesOutTiltAndOneHandedPlayFixesTheControls) {
    Player().ControllerMode.Set(0);
    // Overrides the orientation for this run alone: the restart below brings landscape back.
    Config::Game::SetRuntimeOrientationOverride(true);
    Player().AutomaticThrottle.Set(true);
    // With portrait and one-handed play both on, the controls are fixed to mode 4, whatever was
    // chosen.
    EXPECT_EQ(Player().ControllerMode.Get(), 4);
    Config::OverrideSwitch("PortraitOneHandControlsEnabled=false");
    // Without one-handed play portrait still rules out tilt, which is mode 0, so 2 stands in for
    // it.
    EXPECT_EQ(Player().ControllerMode.Get(), 2);
    Restart();
    EXPECT_FALSE(Config::Game::IsPortrait());
    EXPECT_TRUE(Config::Game::PortraitOneHandControlsEnabled());
    // Both overrides are gone, yet the mode stays 2 and does not go back to 0, and the throttle
    // that was set during one-handed play reads as off.
    EXPECT_EQ(Player().ControllerMode.Get(), 2);
    EXPECT_FALSE(Player().AutomaticThrottle.Get());
}

TEST_F(PlayerState, ACareerRaceAndATestDriveLeaveTheSavedChoicesAlone) {
    // These change the current race alone. Init reads the saved choices again, which are still
    // those of a new profile.
    Scenario().SetLevel("Desert");
    Scenario().SetVehicle("AudiR8");
    EXPECT_EQ(Scenario().Level(), "Desert");
    Scenario().Init();
    EXPECT_EQ(Scenario().Level(), "Highway");
    EXPECT_EQ(Scenario().Vehicle(), "FordFiesta");
}

TEST_F(PlayerState, ACloudSaveCarriesEverythingAndNoDigitOfItCanBeChanged) {
    Scenario().Init();
    // One value of each kind that a save carries: whole number, text, flag, a pair of positions
    // and a real number. The name holds the characters that the save's format uses itself, and
    // letters beyond ASCII.
    Player().Cash.Set(123456);
    Player().PlayerName.Set("ИВАН 50%;off@~ 🏁");
    Car("AudiR8").Owned.Set(true);
    Car("AudiR8").BodyColorThumbPos.Set({0.1f, -7});
    Stage(4).Score.Set(5200);
    GameStats::Instance().MaxSpeed.Set(301.7f);
    const std::string save = CloudSave::GetNextSaveGameDataByteArray();
    const std::string text = FromUtf16(save);
    // One semicolon ends each entry. The one in the player's name is escaped, so it does not add
    // to the count.
    EXPECT_EQ(std::ranges::count(text, ';'), 968);
    EXPECT_EQ(CloudSave::BuildSaveMetaFromBytes(save).OwnedCars, "3");

    // Wipes the profile, so that what is read after loading can have come from the save alone.
    Preferences::RemoveAll();
    Restart();
    const std::string fresh = CloudSave::GetSaveGameDataByteArray();
    // The start of the cash, a whole number's last digit, a 2 right before an "@", and the last
    // character of the last value, which stands before a three-character ending such as "%s;".
    for (const size_t digit : {text.find("123456"), text.find("3%d"), text.find("2@3"), text.size() - 4}) {
        std::string damaged = text;
        // Picks a digit that differs from the one there, so the text is changed in each case.
        damaged[digit] = damaged[digit] == '0' ? '1' : '0';
        EXPECT_FALSE(CloudSave::SetSaveGameData(ToUtf16(damaged))) << digit;
    }
    // The refused saves must leave no trace: nothing may be applied before the whole text has been
    // checked.
    EXPECT_EQ(CloudSave::GetSaveGameDataByteArray(), fresh);
    EXPECT_TRUE(CloudSave::SetSaveGameData(save));
    // The loaded profile has to write the very same text again, so no entry was lost, rounded or
    // reordered.
    EXPECT_EQ(FromUtf16(CloudSave::GetSaveGameDataByteArray()), text);
    EXPECT_EQ(Player().PlayerName.Get(), "ИВАН 50%;off@~ 🏁");
    EXPECT_TRUE(LegacyMigration::CanMigrateLegacyPlayerPrefsToCloud());
}

TEST(CloudSaveText, TheVersionAndTheChecksumAreFoundWhereverTheyStand) {
    using namespace SerializableDictionary;
    // The first entry has no type and the second is typed as text, so the version is taken from
    // the third, which is a whole number.
    EXPECT_EQ(TryReadSaveFormatVersion("a@1;cgSaveFmtV2@2%s;cgSaveFmtV2@3%d;"), 3) << "other shapes are passed over";
    EXPECT_EQ(TryReadSaveFormatVersion("a@1%d;cgSaveFmtV2@x%d;"), std::nullopt);
    // Four characters get a code of two: "%" is ~p, ";" is ~s, "@" is ~a, and "~" is doubled, so
    // that the codes themselves can be told from plain text.
    EXPECT_EQ(EscapeSerializedString("50%;off@~"), "50~p~soff~a~~");
    EXPECT_EQ(UnescapeSerializedString("50~p~soff~a~~"), "50%;off@~");
    // An unknown code and a single mark at the end are left as they are, not refused.
    EXPECT_EQ(UnescapeSerializedString("~x~"), "~x~");

    const std::string body = "cgSaveFmtV2@3%d;a@1%d;";
    const std::string sum = CalculateChecksum(body);
    // The checksum covers the text without its own entry, so it can stand at the front as well as
    // at the end.
    const std::string first = "cgSaveChkV3@" + sum + "%s;" + body;
    const auto payload = TryExtractChecksumProtectedPayload(first);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->PayloadWithoutChecksum, body);
    EXPECT_EQ(payload->ExpectedChecksum, sum);
    EXPECT_TRUE(GenerateBuffersFromByteArray(ToUtf16(first))) << "a checksum before the entries";
    std::string upper = sum;
    std::ranges::transform(upper, upper.begin(), [](char c) { return char(std::toupper(c)); });
    // In turn: a checksum in capitals, one typed as a number, none although the version calls for
    // it, and one that is right for what stands before it but is followed by an entry without a
    // type.
    for (const std::string& refused : {"cgSaveChkV3@" + upper + "%s;" + body, "cgSaveChkV3@" + sum + "%d;" + body, body,
                                       "a@1%d;cgSaveChkV3@" + CalculateChecksum("a@1%d;") + "%s;a@2;"}) {
        EXPECT_FALSE(GenerateBuffersFromByteArray(ToUtf16(refused))) << refused;
    }
    EXPECT_FALSE(TryExtractChecksumProtectedPayload(body));
}

TEST_F(PlayerState, AnOldSaveLoadsWithoutItsUnusableValues) {
    const std::string before = FromUtf16(CloudSave::GetSaveGameDataByteArray());
    // With no version and no checksum this is read as an old save. Each entry is readable but of
    // no use, such as a stage past the last or a number of the wrong type; each is skipped on its
    // own, and the load still succeeds.
    EXPECT_TRUE(CloudSave::SetSaveGameData(ToUtf16("ukzbyt16@5%l;9hx57Ds@../car%s;11tvgsv@LEVEL 81%s;1xy172gd@Moon%s;"
                                                   "shb91hxv@8%d;4z43a4eg@0%d;asq32j1@Other%s;1xd538a1_x@3%f;"
                                                   "ccfx10@NaN%f;")));
    EXPECT_EQ(FromUtf16(CloudSave::GetSaveGameDataByteArray()), before);
    // The first usable value of a key counts: x is no number, 7 is taken, and 8 comes too late.
    // The name keeps its "~s", as an old save's text is not escaped and must not become "a;".
    EXPECT_TRUE(CloudSave::SetSaveGameData(ToUtf16("4tffr2a@x%d;4tffr2a@7%d;4tffr2a@8%d;PlayerName@a~s%s;")));
    EXPECT_EQ(Player().Gold.Get(), 7);
    EXPECT_EQ(Player().PlayerName.Get(), "a~s");
    // An unknown type, a missing type, and a version that requires a checksum without one. Here
    // the text itself is broken, so it throws and is not skipped over.
    for (const char* broken : {"a@1%x;", "a@1;", "cgSaveFmtV2@3%d;"}) {
        EXPECT_THROW(CloudSave::BuildSaveMetaFromBytes(ToUtf16(broken)), std::runtime_error) << broken;
    }
    // The offset is taken off to show universal time: 09:05 at +03:00 is 06:05.
    EXPECT_EQ(CloudSave::FormatSavedToCloudDateForDisplay("2024-03-15T09:05:00.0000000+03:00"), "2024-03-15 06:05:00");
}

TEST_F(PlayerState, AGoalGivesItsDistanceInThePlayersUnitsWithAtMostOneDecimal) {
    InstallPlayerTexts();
    CarrierInfo stage(0);
    stage.Type = CarrierInfo::ECarrierInfoType::eTime;
    // Half a kilometre is written without its zero. The miles fit 1600 metres to the mile with
    // halves rounded up: 2000 gives 1.25 and so 1.3, and 2800 gives 1.75 and so 1.8. At 1609
    // metres they would be 1.2 and 1.7.
    const std::tuple<int, int, const char*> cases[] = {
        {3000, 0, " 3 KM"}, {500, 0, " .5 KM"}, {2000, 1, " 1.3 MIL"}, {2800, 1, " 1.8 MIL"}};
    for (const auto& [metres, units, text] : cases) {
        stage.Distance = metres;
        Player().Units.Set(units);
        EXPECT_THAT(Config::GameUtils::GetCarrierModeStrings(stage).RaceInfo, HasSubstr(text));
    }
}

TEST_F(PlayerState, RewardsGrowWithWealthUpToTheirLimits) {
    // Cash, money spent, then the two rewards. What was spent counts as well, so buying a car does
    // not shrink the bonus. The last case puts both at the top of their type, where a plain 32-bit
    // sum would wrap to a negative number.
    for (const auto& [cash, spent, video, daily] :
         {std::array{0, 0, 750, 3000}, std::array{37500, 0, 1000, 3000}, std::array{112500, 0, 1000, 3500},
          std::array{200000, 400000, 2750, 7500}, std::array{INT32_MAX, INT32_MAX, 10000, 12000}}) {
        Player().Cash.Set(cash);
        GameStats::Instance().MoneySpend.Set(spent);
        EXPECT_EQ(Scenario().CalculateCashRewardForVideoAd(), video) << cash;
        EXPECT_EQ(Scenario().CalculateDaiyBonusBaseMoney(), daily) << cash;
    }
    EXPECT_EQ(Scenario().GetDesirableVehicle(), "Giulia");
    // Cash is still at its highest, which would give 10000 and 12000; the configured 500 and 2000
    // take the place of the computed rewards.
    RemoteConfig::Instance().Parse("0:0:0:0:0:500;0;0:2000;0;1000");
    EXPECT_EQ(Scenario().CalculateCashRewardForVideoAd(), 500);
    EXPECT_EQ(Scenario().CalculateDaiyBonusBaseMoney(), 2000);
}

TEST_F(PlayerState, TheRemoteConfigurationChangesRewardsButNeverHoldsUpTheGame) {
    LoopbackServer server;
    const std::string good = server.Serve("/good", "0::45;x;1;99:\n1;x;x;x;0:1:1: 4000 ;300;250");
    // No address, a server that does not answer, an answer that is no configuration, and a good
    // one. The third still counts as retrieved, and its reward is 1000, not the 750 of the two
    // failures.
    for (const auto& [address, succeeds, reward] :
         {std::tuple(std::string(), false, 750), std::tuple(server.Hang("/hang"), false, 750),
          std::tuple(server.Serve("/rubbish", "<html>\xff"), true, 1000), std::tuple(good, true, 4000)}) {
        // Starts the engine anew with the address, so that a round does not begin with the
        // previous one's configuration.
        Restart({"remote_config.address=" + address});
        std::vector<bool> results;
        RemoteConfig::Instance().OnRetreivedEvent.Subscribe([&results](bool result) { results.push_back(result); });
        RemoteConfig::Instance().Retreive(3);
        const auto answered = [&results] { return !results.empty(); };
        ASSERT_TRUE(succeeds ? PaceUntil(answered) : StepUntil(answered));
        // Waits on after the first result, so that a second one, from a late answer or a late
        // timeout, would show up in the list.
        Wait(5);
        EXPECT_THAT(results, ElementsAre(succeeds));
        EXPECT_EQ(Scenario().CalculateCashRewardForVideoAd(), reward);
    }
    // Left over from the last round, the good configuration. The 4000 checked above was served
    // with blanks around it, which are dropped in reading.
    EXPECT_EQ(RemoteConfig::Instance().ShowInterstitialTimePeriod(), 45);
    EXPECT_EQ(RemoteConfig::Instance().MultiplayerRaceCountForAd(), 1);
    EXPECT_FALSE(RemoteConfig::Instance().ForwardAdEventsToAnalytics());
    // The limit itself does not qualify: a banner needs more than 2048.
    Device::Current().Memory = 2049;
    EXPECT_TRUE(Config::Game::Ads::ShowBannerInGame());
    Device::Current().Memory = 2048;
    EXPECT_FALSE(Config::Game::Ads::ShowBannerInGame());
}

TEST_F(PlayerState, AnalyticsIsWrittenOnlyWhenOnAndNamesTheCohortOnce) {
    Player().PortraitABGroup.Set(1);
    // Two runs with analytics on and one with it off, all on one profile, so the cohort's name
    // must not be written a second time.
    for (const char* setting : {"analytics.enabled=true", "analytics.enabled=true", "analytics.enabled=false"}) {
        Restart({setting});
        // Sent before the analytics are initialised, so it must leave no line.
        QIVAnalytics::Instance().SendKeyValueEvent("too_early", 1);
        OrientationCohort::InitializeAnalytics();
        QIVUtils::LogException(std::runtime_error("puncture"), "Test", QIVAnalytics::LogLevel::Info);
    }
    // Ends the engine before the file is read, so that its lines are all written.
    Shutdown();
    const std::string lines = Files::Read(ProfileFolder() / "analytics.jsonl");
    // One line for the cohort and one for the exception in each of the two runs with analytics on.
    // The third run adds none.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 3);
    EXPECT_THAT(lines, testing::AllOf(HasSubstr("ab_orient_portrait"), HasSubstr("Message: puncture")));
    // The exception is logged as an error in all three runs, whether analytics is on or not.
    EXPECT_EQ(TakeErrors().size(), 3U);
}

// An opponent's car is pictured in its paint by name; a name that does not read whole pictures nothing.
TEST_F(PlayerState, APaintedCarsPictureIsNamedByItsKeyAndColours) {
    const CarPicture::Paint paint{.Key = "AudiTTRS", .Body = Color::Hex(0x1252e8), .Rims = Colors::White};
    const std::string name = CarPicture::Painted(paint);
    EXPECT_EQ(name, "painted:AudiTTRS:1252e8:ffffff");
    // ReadPainted expects the name without its prefix, so the prefix is taken off first.
    const auto read = CarPicture::ReadPainted(std::string_view(name).substr(CarPicture::PaintedPrefix.size()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Key, "AudiTTRS");
    EXPECT_EQ(read->Body.Rgb(), paint.Body.Rgb());
    EXPECT_EQ(read->Rims.Rgb(), paint.Rims.Rgb());
    // 2 is held to ff and -1 to 00, and 0.5 is 127.5 of 255, rounded up to 80 in hexadecimal. The
    // key has a colon of its own, and it is not escaped.
    EXPECT_EQ(CarPicture::Painted({.Key = "A:B", .Body = {2, -1, 0.5f}, .Rims = Colors::Black}),
              "painted:A:B:ff0080:000000")
        << "channels are held to their range";
    // Nothing, a key alone, an empty key, one colour, a colour a digit short, a wrong separator, a
    // letter that is no hexadecimal digit, and a sign, which a lenient number reader would let
    // through.
    for (const char* rest : {"", "AudiTTRS", ":1252e8:ffffff", "AudiTTRS:1252e8", "AudiTTRS:1252e8:fffff",
                             "AudiTTRS:1252e8-ffffff", "AudiTTRS:12x2e8:ffffff", "AudiTTRS:-252e8:ffffff"}) {
        EXPECT_FALSE(CarPicture::ReadPainted(rest)) << rest;
    }
    // The colours are found from the end, so the colon inside the key stays part of it.
    EXPECT_EQ(CarPicture::ReadPainted("A:B:ff0080:000000")->Key, "A:B");
}

} // namespace
} // namespace vx
