/*
 * Checks the distance and opposite-lane rows of the result screen, once for each parameter. The
 * results are written into the GameOverInfo singleton, the screen is built under a bare root,
 * hidden, shown, and read after a wait. The singleton is reset before it is filled and again at
 * the end, so that no results carry over.
 */
#include "content/screens/results/Results.h"
#include "engine/widgets/Label.h"
#include "game/hud/controls/UIEventForwarder.h"
#include "game/race/GameOverInfo.h"
#include "game/results/UIGameOverManager.h"
#include "support/EngineTest.h"
#include "toolkit/screens/Kit.h"
#include "ui/screen/UIRootUtils.h"

namespace vx {
namespace {

using Config::Game::GameOverInfo;

struct OppositeLane {
    float Seconds;
    const char* Shown;
    const char* Unit;
    const char* Money;
    float X; ///< Of the seconds, in their frame.
};

class ResultScreenTest : public EngineTest, public testing::WithParamInterface<OppositeLane> {};

TEST_P(ResultScreenTest, TheOppositeLaneStandsLeftOfItsUnitOrShowsDashesInTheMiddle) {
    GameOverInfo& info = GameOverInfo::Instance();
    info.Reset();
    info.DistanceTraveled = 2.5f;
    info.DistanceTravelledMoney = 250;
    info.OppositeLineSeconds = GetParam().Seconds;
    // The money follows the seconds, 12.5 giving 120 and -1 giving 0, so that the values agree
    // with the Money text of each parameter.
    info.OppositeLineMoney = GetParam().Seconds > 0 ? 120 : 0;
    Object& root = screens::CreateRoot("Hud");
    root.Add<UIRootUtils>();
    root.Add<UIEventForwarder>();
    Ref<UIGameOverManager> page;
    {
        const BuildScope whole;
        page = screens::BuildResultScreen(root, false);
    }
    page->Hide(0, 0); // As the HUD does when it is made.
    page->Show(0.1f, 0.1f, false);
    Wait(3);
    EXPECT_EQ(page->DistanceMeterLabel->Text(), "2.50");
    EXPECT_EQ(page->DistanceMeterMoneyLabel->Text(), "250");
    EXPECT_EQ(page->OppositeLineLabel->Text(), GetParam().Shown);
    EXPECT_EQ(page->OppositeLineLabelPF->Text(), GetParam().Unit);
    EXPECT_EQ(page->OppositeLineMoneyLabel->Text(), GetParam().Money);
    // Compared exactly: -9 makes room for the "S" on the right, and with an empty unit the dashes
    // stand at 0.
    EXPECT_EQ(page->OppositeLineLabel->Owner().LocalPosition().x, GetParam().X);
    info.Reset();
}

INSTANTIATE_TEST_SUITE_P(Lines, ResultScreenTest,
                         testing::Values(OppositeLane{12.5f, "12.5", "S", "120", -9},
                                         OppositeLane{-1, "--", "", "0", 0}));

} // namespace
} // namespace vx
