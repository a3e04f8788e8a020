#include "content/screens/results/Results.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "support/EngineTest.h"
#include "toolkit/screens/Kit.h"
#include "ui/screen/UIRootUtils.h"

namespace vx {
namespace {

class OnlineStartTest : public EngineTest {
protected:
    OnlineStartTest() {
        Object& root = screens::CreateRoot("Hud");
        root.Add<UIRootUtils>();
        const BuildScope whole;
        Page = screens::BuildOnlineStart(root, false);
    }

    Ref<UIMultiplayerStartMenu> Page;
};

// Twenty frames a second, each of which takes no more than 0.032 s off a ring: the rings lag behind their time-outs,
// which come on time all the same.
TEST_F(OnlineStartTest, LongFramesHoldTheRingsBackButNotTheirTimeOuts) {
    constexpr float LongFrame = 0.05f;
    std::string answers;
    int ticks = 0;
    Page->Hide(0, 0); // As the HUD does when it is made.
    Page->SetPlayerState(false);
    Page->Show(
        {}, [&] { answers += 'r'; }, [&](bool free) { answers += free ? 'F' : 'P'; }, [&] { ++ticks; });
    Step(int(3.35f / LongFrame), LongFrame);
    EXPECT_NEAR(Page->ReadyTimeOutSprite->FillAmount(), 1 - 60 * 0.032f / 6, 0.02f);
    EXPECT_NEAR(Page->QuitTimeOutSprite->FillAmount(), 1 - 60 * 0.032f / 16, 0.01f);

    Step(int(3.1f / LongFrame), LongFrame);
    EXPECT_EQ(answers, "r");
    EXPECT_FALSE(Page->ReadyButton->Owner().IsActive());
    EXPECT_EQ(Page->Player.ReadyLabel->Text(), "WAITING...");
    EXPECT_GT(Page->ReadyTimeOutSprite->FillAmount(), 0.2f);
    EXPECT_TRUE(Page->PenaltyQuitWidget->Owner().IsActive());

    Step(int(10.1f / LongFrame), LongFrame);
    EXPECT_TRUE(Page->FreeToQuitWidget->Owner().IsActive());
    EXPECT_EQ(Page->QuitTimeOutSprite->FillAmount(), 0);
    Page->OnQuitButtonClicked();
    EXPECT_EQ(answers, "rF");

    Step(int(2.5f / LongFrame), LongFrame);
    const int ticksWhileOpen = ticks;
    Step(20, LongFrame);
    EXPECT_EQ(ticks, ticksWhileOpen);
}

} // namespace
} // namespace vx
