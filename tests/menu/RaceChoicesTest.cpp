/*
 * Drives the real menu to check how presses become choices in GameScenario. A test calls the
 * view's handlers, or pairs one with a select method of the controller, steps until a page is
 * reached and reads the result back. A paired choice counts only if the press turns the page, so
 * the order of presses and waits matters.
 */
#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/PropertyTween.h"
#include "engine/widgets/Widget.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/view/MenuManager.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using Mode = GameScenario::EModeType;
using State = IMenuManager::EMenuState;

/// The real menu, past its first frames.
class RaceChoices : public EngineTest {
protected:
    RaceChoices() {
        Content::Install();
        PlayerData& player = PlayerData::Instance();
        // These are set before the menu loads, so its first frames already find the tutorial and
        // the log-in dialog marked as shown and the ads off.
        player.TutorialShown.Set(true);
        player.LogInDialogShown.Set(true);
        player.AdsEnabled.Set(false);
        LoadScene("Menu");
        Wait(1);
    }

    static MenuManager& View() { return *Scenes::FindComponent<MenuManager>(); }
    static MenuManagerConnector& Controller() { return *Scenes::FindComponent<MenuManagerConnector>(); }
    static GameScenario& Race() { return GameScenario::Instance(); }

    void Reach(State state) {
        // A page takes some frames to turn, so this steps until the state is there, within a limit
        // of 3. A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(StepUntil([state] { return View().MenuState() == state; }, 3));
    }
    // The press is handed over as a lambda, so that the controller can run it and see what the
    // view does before the choice is made. Returns whether the choice counted.
    bool Choose(void (MenuManager::*press)(), void (MenuManagerConnector::*select)()) {
        return Controller().ChooseOnPage([press] { (View().*press)(); }, select);
    }
};

TEST_F(RaceChoices, AModeOrARoadCountsOnlyWhenTheViewTurnsItsPage) {
    Race().SetModeType(Mode::eTIME);
    EXPECT_FALSE(Choose(&MenuManager::OnFreeDriveModeClicked, &MenuManagerConnector::SelectFreeMode))
        << "on the main page";
    EXPECT_EQ(Race().ModeType(), Mode::eTIME);

    View().OnNextButtonClicked();
    Reach(State::eModeSelecttion);
    EXPECT_FALSE(Choose(&MenuManager::OnHighwayClicked, &MenuManagerConnector::SelectHiwghay)) << "a road";
    EXPECT_TRUE(Choose(&MenuManager::OnInfiniteModeClicked, &MenuManagerConnector::SelectInfiniteMode));
    // The press before this one has already begun the turn, so a second one without a step
    // between, like a double tap, must not replace eINFINITE.
    EXPECT_FALSE(Choose(&MenuManager::OnFreeDriveModeClicked, &MenuManagerConnector::SelectFreeMode))
        << "while the page turns";
    EXPECT_EQ(Race().ModeType(), Mode::eINFINITE);

    Reach(State::eTrackSelection);
    // Neither road tried below, so "Highway" can only come from the accepted choice.
    Race().SetLevel("Desert");
    EXPECT_TRUE(Choose(&MenuManager::OnHighwayClicked, &MenuManagerConnector::SelectHiwghay));
    EXPECT_FALSE(Choose(&MenuManager::OnCityClicked, &MenuManagerConnector::SelectCity)) << "while the page turns";
    EXPECT_EQ(Race().Level(), "Highway");
}

TEST_F(RaceChoices, TheOptionsButtonsChooseThroughTheController) {
    PlayerData::Instance().HighwayEveningEnabled.Set(true);
    // All three start from values other than those expected, so a button that did nothing would
    // fail its check.
    Race().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING);
    Race().SetWayType(GameScenario::EWayType::eONE_WAY);
    Race().SetMultiRaceType(GameScenario::EMultiRaceType::eRANDOM);
    View().OnEveningClicked();
    View().OnTwoWayClicked();
    View().OnInviteLinkMultiplayerRaceClicked();
    EXPECT_EQ(Race().TimeOfDayType(), GameScenario::ETimeOfDayType::eEVENING);
    EXPECT_EQ(Race().WayType(), GameScenario::EWayType::eTWO_WAY);
    EXPECT_EQ(Race().MultiRaceType(), GameScenario::EMultiRaceType::eINVITE);

    // The view passes on an index out of its group as it stands; it chooses nothing.
    View().OnTimeOfDayChanged.Fire(3, false);
    EXPECT_EQ(Race().TimeOfDayType(), GameScenario::ETimeOfDayType::eEVENING);
}

// A failed search stops its rings at rest and dims them, so that they no longer look as if they searched.
TEST_F(RaceChoices, TheSearchsRingsRestOnceItFails) {
    MenuManager& view = View();
    ASSERT_EQ(view.MultiplayerSearchingAnimations.size(), 2U);
    view.SetMultiplayerSearching("SEARCHING", true);
    for (const Ref<PropertyTween>& turn : view.MultiplayerSearchingAnimations) {
        // Moves each ring away from its rest, so that the angle near 0 below shows that the
        // failure turned it back.
        turn->Seek(0.4f); // Where a search leaves them.
        EXPECT_TRUE(turn->IsEnabled());
        EXPECT_EQ(turn->Owner().Get<Widget>()->Alpha(), 1);
    }
    view.SetMultiplayerSearching("FAILED", false);
    Wait(0.2f);
    for (const Ref<PropertyTween>& turn : view.MultiplayerSearchingAnimations) {
        EXPECT_FALSE(turn->IsEnabled());
        EXPECT_NEAR(glm::angle(turn->Owner().LocalRotation()), 0, 1e-3f);
        EXPECT_LT(turn->Owner().Get<Widget>()->Alpha(), 0.5f);
    }
}

} // namespace
} // namespace vx
