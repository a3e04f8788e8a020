/*
 * Checks the text tables as data, then the code that reads them. The table tests walk the rows in
 * use and compare each language with column 0, the English one. The fixture tests set the language
 * in PlayerData and look at built messages, or at labels in a loaded scene. The language is shared
 * state, so an expectation depends on the last Speak before it, and a label already made keeps its
 * text until a localization pass is applied.
 */
#include "engine/input/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/controls/PopupList.h"
#include "foundation/config/Game.h"
#include "localisation/LabelIds.h"
#include "localisation/LocalizedStringBuilder.h"
#include "localisation/PlayerTexts.h"
#include "localisation/UILocalizationElement.h"
#include "localisation/UILocalizationManager.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"

#include <set>

namespace vx {
namespace {

using Builder = LocalizedStringBuilder;
using enum ELanguage;

/// Every row of every table by a name, without the label IDs that are not in use.
std::map<std::string, TextRow> AllRows() {
    // Messages bring their own names. Label tables have only numbers, so each gets a prefix that
    // keeps "menu 3" and "game 3" from overwriting each other.
    std::map<std::string, TextRow> rows(TextTables::Messages().begin(), TextTables::Messages().end());
    const std::pair<std::string, const LabelTable*> tables[] = {{"menu ", &TextTables::Menu(false)},
                                                                {"portrait menu ", &TextTables::Menu(true)},
                                                                {"game ", &TextTables::Game()}};
    for (const auto& [name, table] : tables) {
        for (size_t id = 0; id < table->size(); ++id) {
            // A row equal to a default TextRow is an unused ID; if it were let through, the check
            // for empty texts would fail on it.
            if ((*table)[id] != TextRow{}) {
                rows[name + std::to_string(id)] = (*table)[id];
            }
        }
    }
    return rows;
}

/// The pieces of a text from each `open` to the next `close`.
std::vector<std::string> Enclosed(const std::string& text, char open, char close) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        // In "a {0} b" the opening is at 2 and the close at 4, so the length is 3 and the piece is
        // "{0}", brackets included.
        pieces.push_back(text.substr(at, text.find(close, at) - at + 1));
    }
    return pieces;
}

// A multiset ignores order, as a language may move its arguments, but it counts repeats: a text
// with {0} twice does not match one that has it once.
std::multiset<std::string> Arguments(const std::string& text) {
    const std::vector<std::string> names = Enclosed(text, '{', '}');
    return {names.begin(), names.end()};
}

// Tracks how many colours are open. {red} and {color} each count as one opened colour, added
// before the brackets are walked, wherever they stand in the text.
bool HasBalancedMarkup(const std::string& text) {
    int open = int(Arguments(text).count("{red}") + Arguments(text).count("{color}"));
    for (const std::string& tag : Enclosed(text, '[', ']')) {
        // An opening tag is a bracket, six lower-case hex digits and a bracket: in "[ff0000]" the
        // first character from index 1 on that is no digit is the one at 7.
        const bool isColour = tag.size() == 8 && tag.find_first_not_of("0123456789abcdef", 1) == 7;
        open += isColour ? 1 : -1;
        // Below zero, a [-] has closed a colour that was not open. A bracket without its close
        // gives a piece that fits neither form, so it fails here too.
        if (open < 0 || (!isColour && tag != "[-]")) {
            return false;
        }
    }
    return open == 0;
}

// Validity is tested first, so that only valid UTF-8 is decoded. A line break needs no glyph; any
// other letter must be in all three typefaces, as this check does not know which one will draw it.
bool IsDrawable(const std::string& text) {
    return Utf8::IsValid(text) && std::ranges::all_of(Utf8::Decode(text), [](char32_t letter) {
               return letter == '\n' || (Font::Has(Typeface::eRegular, letter) && Font::Has(Typeface::eBold, letter) &&
                                         Font::Has(Typeface::eBoldItalic, letter));
           });
}

TEST(TextTablesTest, EveryRowIsWholeInEveryLanguage) {
    const auto rows = AllRows();
    // At least 133 + 340 + 82 = 555 rows must be found. Without this, tables that came up empty
    // would pass, as the loop below would have nothing to check.
    EXPECT_GE(rows.size(), 133U + 2 * 170 + 82);
    for (const auto& [name, row] : rows) {
        for (const std::string& text : row) {
            SCOPED_TRACE(name + ": " + text);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(HasBalancedMarkup(text));
            EXPECT_TRUE(IsDrawable(text));
            // A popup list splits its text at semicolons, so a translation with one more or one
            // fewer would change the number of choices.
            EXPECT_EQ(std::ranges::count(text, ';'), std::ranges::count(row[0], ';'));
            EXPECT_EQ(Arguments(text), Arguments(row[0]));
        }
    }
}

TEST(TextTablesTest, NoEnglishIsLeftInAnotherLanguage) {
    // Names, and words that another language shares.
    const std::set<std::string> shared = {"OK",
                                          "NO",
                                          "CRASHED !",
                                          "RESET",
                                          "INVITATION",
                                          "MULTIPLAYER",
                                          "SPEEDING",
                                          "GOOGLE PLAY",
                                          "XXXXX",
                                          "GARAGE",
                                          "CLOUD",
                                          "GENERAL",
                                          "GAME CENTER",
                                          "DATE :",
                                          "GOLD :",
                                          "BONUS",
                                          "MANUAL       +10%",
                                          "DISTANCE"};
    for (const auto& [name, row] : AllRows()) {
        // The English text must occur once in its row, which is column 0 itself; a second hit is a
        // language that still reads as English.
        EXPECT_TRUE(shared.contains(row[0]) || std::ranges::count(row, row[0]) == 1) << name;
    }
}

class LocalisationTest : public EngineTest {
protected:
    // Stored as an int, so a test can also pass a number that names no language, such as -1 or 8.
    static void Speak(ELanguage language) { PlayerData::Instance().Language.Set(int(language)); }

    /// A label that reads "authored", and a list, both for this text ID.
    static UILocalizationElement& Element(int id, const std::string& suffix = {}) {
        // The scope spans the whole set-up, since the ID, label and list are filled in only after
        // the element is added. In the menu, callers read the finished text as soon as this
        // returns.
        const BuildScope whole;
        Object& object = Object::Create("Caption");
        auto& element = object.Add<UILocalizationElement>();
        element.ID = id;
        // Despite its name, this text goes behind the label's: ":" gives "TILT;BUTTONS;WHEEL:".
        // The items of the list do not get it.
        element.Prefix = suffix;
        element.AddPrefix = !suffix.empty();
        element.Label = object.Add<Label>();
        element.Label->SetText("authored");
        element.PopUpList = object.AddChild("List").Add<PopupList>();
        return element;
    }
    void Enter(const std::string& scene) {
        // The scene's builder is empty, so the labels come from the test. The name matters: in
        // "Menu" a label gets its text when it is made, in "Race" it waits for a pass.
        Scenes::Add(scene, [] {});
        LoadScene(scene);
    }
};

TEST_F(LocalisationTest, MessagesPutTheirArgumentsInEachLanguagesOrder) {
    // The argument is put in upper case with the sentence, and a {0} inside it comes out as plain
    // text, not filled in again.
    EXPECT_EQ(Builder::YouHaveBeenInvited("mix{0}"), "YOU HAVE BEEN INVITED TO RACE WITH USER MIX{0}");
    EXPECT_TRUE(Builder::GetVehiclePerformanceNotEnough(45).starts_with("THIS LEVEL NEEDS [ff0000]45[-] PERF"));
    EXPECT_EQ(Builder::NotEnoughMultiplayerRaceCoin("[00ff00]"), "[00ff00]NOT ENOUGH MULTIPLAYER RACE COIN![-]");
    EXPECT_EQ(Builder::MultıplayerIsNowFree(), "MULTIPLAYER GAME IS NOW FREE.");
    EXPECT_EQ(Builder::GearCount(6) + Builder::EngineType(false), "6 - SPEEDNON TURBO");
    Speak(eTurkish);
    Device::Current().Language = "tr-TR";
    EXPECT_EQ(Builder::DriveDistanceInTime("2.5", " KM", "90"), "90 SANİYEDE 2.5 KM SÜR");
    // With Turkish set for the player and the device, the i of "işık" becomes İ and its ı becomes
    // I, whereas "mix" above became MIX.
    EXPECT_TRUE(Builder::PleaseWaitForConnection("işık").starts_with("LÜTFEN İŞIK KULLANICISI"));
    EXPECT_EQ(Builder::WhatIsNew("2.8"), "v2.8 NELER YENİ ?");
    Speak(eGerman);
    EXPECT_EQ(Builder::FinishLevelBonus(10), "-BEENDE 10SEK. ZU FRÜH");
    EXPECT_EQ(Builder::OvertakeVehiclesInTime("12", "60"), "12 FAHRZEUGE IN 60 SEK. ÜBERHOLT");
    Speak(eSpanish);
    EXPECT_EQ(Builder::EngineCylinder(6, 1) + Builder::EngineCylinder(6, 3), "CILINDRO V6");
    EXPECT_EQ(Builder::NumAdsRequiered(3), "SE REQUIEREN 3 ANUNCIOS");
    EXPECT_EQ(Builder::MakePointsInTime("5", "9"), "HAGA 5 PUNTOS EN 9  SEG.");
    Speak(eBrazilianPortuguese);
    EXPECT_EQ(Builder::WatchAdvertisementForFreeCash(false), "OURO GRÁTIS");
    Speak(eRussian);
    InstallPlayerTexts();
    EXPECT_EQ(PlayerData::Instance().PlayerName.Get(), "ГОСТЬ");
    // Numbers that are no language give empty messages. Labels act differently: they keep what
    // they show, as the next test checks with 8.
    for (const int unknown : {-1, 8}) {
        Speak(ELanguage(unknown));
        EXPECT_EQ(Builder::Ok() + Builder::GearCount(5), "");
    }
}

TEST_F(LocalisationTest, MenuLabelsFollowTheLanguagePastABadOne) {
    Enter("Menu");
    // Count is one past the last ID, so this element has no row. It must keep "authored" and cost
    // one warning without stopping the others.
    const auto& bad = Element(MenuText::Count);
    // Destroyed at once, so the later passes must do without it, and the single warnings below
    // come from the bad element alone.
    Element(MenuText::eNext).Owner().DestroyNow();
    const auto& controller = Element(MenuText::eControllerItems, ":");
    EXPECT_EQ(controller.Label->Text(), "TILT;BUTTONS;WHEEL:");
    EXPECT_EQ(TakeWarnings().size(), 1U);

    // Set after the scene has loaded, so the pass still uses the list with tilt. Only the reload
    // at the end brings the upright screen's BUTTONS;WHEEL.
    Config::Game::SetRuntimeOrientationOverride(true);
    Speak(eGerman);
    UILocalizationManager::Instance().ApplyMenuLocalization();
    EXPECT_EQ(controller.PopUpList->Items(), (std::vector<std::string>{"NEIGUNG", "TASTEN", "LENKRAD"}));
    EXPECT_EQ(bad.Label->Text(), "authored");
    EXPECT_EQ(TakeWarnings().size(), 1U);

    Speak(ELanguage(8));
    UILocalizationManager::Instance().ApplyMenuLocalization();
    // Language 8 has no text for either remaining element: the German stays, and there are two
    // warnings instead of one.
    EXPECT_EQ(controller.Label->Text(), "NEIGUNG;TASTEN;LENKRAD:");
    EXPECT_EQ(TakeWarnings().size(), 2U);

    Speak(eEnglish);
    LoadScene("Menu");
    EXPECT_EQ(Element(MenuText::eControllerItems).Label->Text(), "BUTTONS;WHEEL");
}

TEST_F(LocalisationTest, RaceLabelsWaitForTheirApply) {
    Enter("Race");
    Speak(eEuropeanPortuguese);
    Config::Game::SetRuntimeOrientationOverride(true);
    const auto& controls = Element(GameText::eControls);
    const auto& controller = Element(GameText::eControllerItems);
    const auto& unused = Element(50, "!");
    // The menu's pass runs first to show that it leaves race labels alone.
    UILocalizationManager::Instance().ApplyMenuLocalization();
    EXPECT_EQ(controls.Label->Text(), "authored");
    UILocalizationManager::Instance().ApplyGUILocalization();
    EXPECT_EQ(controls.Label->Text(), "CONTROLOS");
    // The race's controller list offers tilt also on an upright screen.
    EXPECT_EQ(controller.PopUpList->Items(), (std::vector<std::string>{"INCLINAR", "BOTÕES", "VOLANTE"}));
    // An unused ID within the table counts as an empty text: "authored" is replaced and only the
    // suffix is left.
    EXPECT_EQ(unused.Label->Text(), "!");
    // Splitting an empty text gives one empty item, not an empty list.
    EXPECT_EQ(unused.PopUpList->Items(), std::vector<std::string>(1));
}

} // namespace
} // namespace vx
