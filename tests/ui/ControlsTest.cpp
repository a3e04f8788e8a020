/*
 * Drives a scrolling item list, two kinds of tab control and a range slider through their public
 * calls and click events, then reads positions, visibility and text back from the widgets. The
 * fixtures build a small widget tree under the root and keep references to its parts. Marks from
 * callbacks add up in Calls, so one string shows both their order and their number. The tab tests
 * fill in a control's fields before the first frame, then use Step to catch a movement half way
 * and Wait to let it finish.
 */
#include "UiTest.h"
#include "platform/analytics/Analytics.h"
#include "toolkit/screens/Kit.h"
#include "ui/controls/UIScrolClickItem.h"
#include "ui/controls/UIScrollClickItemManager.h"
#include "ui/controls/UISliderMinMax.h"
#include "ui/controls/UITabAnchorReflow.h"
#include "ui/controls/UITabControl.h"
#include "ui/controls/UITabControlType2.h"

namespace vx {
namespace {

using namespace screens;

class ScrollListTest : public UiTest {
protected:
    /// Items "0", "1", ... of 200 units, in a window of 600.
    void BuildList(int count) {
        const BuildScope whole;
        List = Root.Owner().Add<UIScrollClickItemManager>();
        const Nodes items = Repeat(count, [this](int index) {
            return Group().Width(200).Bind(Items).With<UIScrolClickItem>([this, index](UIScrolClickItem& item) {
                item.Manager = List;
                item.ItemName = std::to_string(index);
                // The IDs fall while the names rise, so item "4" has ID -4; the tests select and
                // report by name.
                item.ID = -index;
            });
        });
        const Node highlight = Highlight().Size(200, 100).Bind(List->CurrentActiveSprite);
        Build(Root.Owner(), ScrollList({.Overlays = {highlight}}, items).Size(600, 100));
        List->OnItemSelected.Subscribe([this](const std::string& name) { Calls += name; });
    }
    float X(const Ref<Widget>& widget) const { return widget->Owner().Position().x; }

    Ref<UIScrollClickItemManager> List;
    std::vector<Ref<Widget>> Items;
};

TEST_F(ScrollListTest, BringsItsEndsToItsEdgesAndOtherItemsToItsMiddle) {
    BuildList(10);
    // Ten items of 200 units fill 2000, and the window spans -300 to 300. The last item can go no
    // further left than its centre at 300 - 100 = 200, the first no further right than -200, and
    // item 4 has room to reach the middle, 0.
    for (const auto& [index, x] : {std::pair{9, 200}, {4, 0}, {0, -200}}) {
        // Item 4 alone is brought in with animation; the two ends are selected without it.
        List->SelectItem(std::to_string(index), index == 4);
        Wait(2);
        EXPECT_NEAR(X(Items[index]), x, 0.5f);
        EXPECT_EQ(X(List->CurrentActiveSprite), X(Items[index]));
    }
    // SelectItem moves the list but raises no OnItemSelected; that is left to clicks.
    EXPECT_EQ(Calls, "");
}

TEST_F(ScrollListTest, TheHighlightEndsOnTheItemClickedLast) {
    BuildList(3);
    Items[1]->OnClickEvent.Fire();
    // Two frames are too few for the first movement to end, so the next click has to take the
    // highlight over in mid-flight.
    Step(2);
    Items[2]->OnClickEvent.Fire();
    Wait(0.3f);
    Items[2]->OnClickEvent.Fire();
    Step(2);
    // A click on the item already selected is reported again, hence the second 2.
    EXPECT_EQ(Calls, "122");
    EXPECT_EQ(X(List->CurrentActiveSprite), X(Items[2]));
    EXPECT_EQ(List->CurrentActiveSprite->Alpha(), 1);
}

using ScrollListReportTest = EngineTest;

TEST_F(ScrollListReportTest, EachKindOfMisuseIsReportedOnceAnalyticsIsUp) {
    Restart({"analytics.enabled=true"});
    // No CurrentActiveSprite is given, which is the misuse that Awake reports. It happens before
    // Initialize, so the report has to be kept until then.
    auto& list = Object::Create("Bar").Add<UIScrollClickItemManager>();
    list.SelectItem("Ghost", true);
    QIVAnalytics::Instance().Initialize("", [](bool) {});
    // The same kind of misuse as with "Ghost", so it must leave nothing in the file.
    list.SelectItem("Phantom", true);
    Shutdown();

    const std::string sent = Files::Read(ProfileFolder() / Analytics::FileName);
    EXPECT_NE(sent.find("Awake.CurrentActiveSpriteUnavailable | Manager=Bar"), std::string::npos);
    EXPECT_NE(sent.find("Requested=Ghost | WithAnimation=True"), std::string::npos);
    EXPECT_EQ(sent.find("Phantom"), std::string::npos);
}

class TabsTest : public UiTest {
protected:
    // Makes three sections and three buttons, 100 units apart, under one object. The buttons are
    // not handed to the control here, because the two kinds keep them in different fields. Call it
    // before the first Step, so that the test can still fill in the rest.
    template <class Tabs> Tabs& MakeTabs(std::string name) {
        Object& object = Root.Owner().AddChild(std::move(name));
        auto& tabs = object.Add<Tabs>();
        for (int i = 0; i < 3; ++i) {
            tabs.Widgets.emplace_back(Make(&object));
            Buttons.emplace_back(Make<Button>(&object));
            Buttons.back()->Owner().SetLocalPosition({100 * i, 0, 0});
        }
        Sections = tabs.Widgets;
        return tabs;
    }
    /// A '#' for each section that is shown.
    std::string Shown() const {
        std::string marks;
        for (const Ref<Widget>& section : Sections) {
            marks += IsShown(*section) ? '#' : '.';
        }
        return marks;
    }

    std::vector<Ref<Widget>> Sections;
    std::vector<Ref<Button>> Buttons;
};

// A click on a closed tab opens its section and closes the one that was open; a click on the open
// tab folds it, which gives "..." in the second round.
TEST_F(TabsTest, FoldingTabsOpenOneSectionAtATime) {
    auto& tabs = MakeTabs<UITabControl>("GarageTuningMainMenu");
    tabs.CurrentActiveSprite = Make(&tabs.Owner());
    for (const Ref<Button>& button : Buttons) {
        tabs.ButtonTransforms.emplace_back(button->Owner());
    }
    Step();
    for (const auto& [clicked, shown] : {std::pair{0, "#.."}, {0, "..."}, {1, ".#."}, {2, "..#"}}) {
        tabs.Handle(clicked);
        Step(2);
        // This click comes while the sections still move and must be ignored. In the first round
        // it asks for tab 1, and had it counted, "#.." would not be the result.
        tabs.Handle((clicked + 1) % 3);
        Wait(0.5f);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_EQ(tabs.CurrentActiveSprite->Owner().Position().x, 200);

    // A tween that belongs to another object has to run to its end and leave its mark, although
    // the tabs are switched off and on meanwhile.
    TweenedScaleToTransition(Make().Owner(), Vec3{2}, 0.3f, 0, 1, 0, Note("another object's scale"));
    tabs.Owner().SetActive(false);
    tabs.Owner().SetActive(true);
    // Switching on starts with the sections folded, and the one that was open then unfolds again.
    EXPECT_EQ(Shown(), "...");
    Wait(0.5f);
    EXPECT_EQ(Shown(), "..#");
    EXPECT_TRUE(IsShown(*tabs.CurrentActiveSprite));
    EXPECT_EQ(Calls, "another object's scale");
}

TEST_F(TabsTest, ADisabledTabGivesWayAndItsNeighboursCloseUp) {
    auto& tabs = MakeTabs<UITabControlType2>("Settings");
    tabs.Buttons = Buttons;
    tabs.ActivatedColor = Colors::Black;
    tabs.Owner().Add<UITabAnchorReflow>().AnchoredLabels = {Buttons[0], Buttons[1], Buttons[2]};
    Buttons[1]->SetAnchor(AnchorSide::eLeft, {.Target = Buttons[0], .Relative = 1, .Offset = 8});
    Buttons[2]->SetAnchor(AnchorSide::eLeft, {.Target = Buttons[1], .Relative = 1, .Offset = 20});
    Step();
    tabs.Handle(1);
    EXPECT_EQ(Shown(), ".#.");

    // Tab 1 is open when it is disabled, so tab 0 takes its place. The two calls after it, for a
    // disabled tab and for an index past the end, change nothing.
    tabs.DisableTab(1);
    tabs.Handle(1);
    tabs.Handle(7);
    EXPECT_EQ(Shown(), "#..");
    EXPECT_EQ(Buttons[0]->StateColors().Hover, Colors::Black);
    EXPECT_FALSE(IsShown(*Buttons[1]));
    // With buttons 100 wide, this is 100 + 8: button 2 takes over the anchor of the hidden button
    // 1, gap included. Its own gap of 20 would give 120.
    EXPECT_EQ(Buttons[2]->Owner().LocalPosition().x, 108);
}

TEST_F(TabsTest, TheRangeSliderWidensForItsMaximum) {
    auto& slider = Root.Owner().Add<UISliderMinMax>();
    Build(Root.Owner(), {Bar().Width(400).Bind(slider.Slider), Group().Size(8).Bind(slider.MinSprite),
                         Group().Size(8).Bind(slider.MaxSprite), Text("").Bind(slider.MaxValueLabel)});
    slider.SetRange(700);
    slider.SetRange(0);
    // A maximum above the range of 700 widens the range to 800, and the -1 that follows leaves it
    // there. The value is then 400 / 800 = 0.5.
    slider.SetMaxValue(800);
    slider.SetMaxValue(-1);
    slider.SetMinValue(200);
    slider.SetValue(400);
    EXPECT_EQ(slider.Slider->Value(), 0.5f);
    // The minimum takes 200 / 800 of the 400 units, which is 100, plus 6. The mark for the value
    // stands at 0.5 * 400 = 200, plus 4.
    EXPECT_EQ(slider.MinSprite->Width(), 106);
    EXPECT_FLOAT_EQ(slider.MaxSprite->Owner().LocalPosition().x, 204);
    EXPECT_EQ(slider.MaxValueLabel->Text(), "/ 800");
}

} // namespace
} // namespace vx
