/*
 * Checks the message box, the loading overlay and the nodes that carry values from output channels
 * to widgets. The box tests call the button handlers directly and let each answer add a mark to
 * Calls, so that a lost, doubled or misplaced answer shows in the string. The output tests add
 * nodes, run a frame so that they can bind, and then send values through the OutputManager
 * singleton. What a node did is read from the text, alpha, tint or visibility of its widget.
 */
#include "UiTest.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/MessageBoxScreen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "localisation/LocalizedStringBuilder.h"
#include "localisation/TextTables.h"
#include "player/PlayerData.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/output/GUIColorChangeFromInt.h"
#include "ui/output/OutputNode.h"

namespace vx {
namespace {

class MessageBoxTest : public UiTest {
protected:
    // Long enough for a box to finish opening or closing and for the next one in line to appear.
    void Settle() { Wait(0.25f); }

    UIMessageBox& Box = screens::BuildMessageBox(Root.Owner());
};

// Three boxes are asked for at once, and the answer to the first asks for a fourth, which has to
// wait behind 2 and 3. The handlers clicked are done, OK, close and close, one for each box in
// turn.
TEST_F(MessageBoxTest, RequestsWaitInLineAndEachAnswersOnce) {
    Box.ShowWithOneButton("1", "", "OK", [&] {
        Calls += "done ";
        // The box is already being answered here. This extra close must not use up box 2, which is
        // next in line.
        Box.CloseWidget();
        Box.ShowWithOneButton("4", "", "OK", Note("never"), Note("close"));
    });
    Box.ShowWithTwoButton("2", "", "YES", "NO", Note("accept "), Note("never"));
    // Closing a box with two buttons counts as its cancel answer, so the separate close callback
    // stays unused. Box 4 has no cancel, and there the close callback runs.
    Box.ShowWithTwoButton("3", "", "YES", "NO", Note("never"), Note("cancel "), Note("never"));

    std::string headings;
    for (const auto click : {&UIMessageBox::OnDoneButtonClicked, &UIMessageBox::OnOkButtonClicked,
                             &UIMessageBox::OnCloseButtonClicked, &UIMessageBox::OnCloseButtonClicked}) {
        Settle();
        ASSERT_TRUE(IsShown(*Box.RootWidget) && IsShown(*Box.FilterSprite));
        headings += Box.HeadingLabel->Text() + (IsShown(*Box.DoneButton) ? "d" : "");
        (Box.*click)();
        Step(3);
        // The box was answered three frames ago and is still closing. Late clicks must neither
        // answer it again nor reach the next box.
        Box.OnCancelButtonClicked();
        Box.OnCloseButtonClicked();
        Settle();
    }
    // With nothing open and nothing in line, closing has no effect.
    Box.CloseWidget();
    Settle();
    // A d follows the heading of a box that shows the done button: the one-button boxes 1 and 4.
    EXPECT_EQ(headings, "1d234d");
    EXPECT_EQ(Calls, "done accept cancel close");
    EXPECT_FALSE(Box.IsOpen() || IsShown(*Box.RootWidget) || IsShown(*Box.FilterSprite));
}

TEST_F(MessageBoxTest, ABoxMayStayOpenForItsAnswers) {
    // The last argument keeps the box open after an answer, so the same button can answer twice.
    Box.ShowWithTwoButton("", "", "A", "B", Note("a"), Note("b"), Note("never"), true);
    Box.OnOkButtonClicked();
    Box.OnCancelButtonClicked();
    Box.OnOkButtonClicked();
    Settle();
    EXPECT_TRUE(Box.IsOpen());
    Box.OnCloseButtonClicked();
    Settle();
    // The close at the end adds no mark: neither the cancel answer's b nor the close callback
    // runs.
    EXPECT_EQ(Calls, "aba");
    EXPECT_FALSE(Box.IsOpen());
}

TEST_F(MessageBoxTest, ABoxWithoutAHeadingLeavesOutTheHeadingsMark) {
    // The second empty heading checks that the mark is hidden again after a box that showed it.
    for (const std::string heading : {"", "HEADING", ""}) {
        Box.ShowWithOneButton(heading, "TEXT", "OK");
        Settle();
        EXPECT_EQ(IsShown(*Box.HeadingMark), !heading.empty()) << heading;
        Box.OnDoneButtonClicked();
        Settle();
    }
}

TEST_F(MessageBoxTest, TheLongestMessageFitsAndStaysReadable) {
    const Label& label = *Box.MessageLabel;
    for (int language = 0; language < LanguageCount; ++language) {
        // The language is set before the message is built, because the builder returns finished
        // text.
        PlayerData::Instance().Language.Set(language);
        Box.SetText(LocalizedStringBuilder::GetVehiclePerformanceNotEnough(1000));
        EXPECT_LE(label.PrintedSize().x, label.Width()) << language;
        EXPECT_LE(label.PrintedSize().y, label.Height()) << language;
        // The label may shrink its print to fit the box, but a font below 22 counts as unreadable.
        EXPECT_GE(label.PrintedFontSize(), 22) << language;
    }
}

using OutputTest = UiTest;
using enum OutputManager::EOutputChannel;

TEST_F(OutputTest, TheLoadingOverlayFadesInAtTheFirstReportOfEachLoad) {
    UILoadingScene& overlay = screens::BuildLoadingOverlay(Root.Owner());
    const ProgressBar& bar = *overlay.Owner().GetInChildren<ProgressBar>();
    // Taken once and used for both loads, and once more after the overlay is gone.
    const UILoadingScene::ProgressAction report = overlay.LoadingAction();
    // The second load ends lower than the first, so the bar must follow the report rather than
    // keep its highest value.
    for (const float progress : {0.5f, 0.25f}) {
        overlay.HideWidget(0, 0);
        EXPECT_FALSE(IsShown(bar));
        report(0);
        Wait(0.15f);
        report(progress);
        EXPECT_TRUE(IsShown(bar));
        EXPECT_EQ(overlay.RootWidget->Alpha(), 1);
        EXPECT_EQ(bar.Value(), progress);
    }
    overlay.Owner().DestroyNow();
    // A load may outlast its overlay: the action must cope with a destroyed target.
    report(1);
}

TEST_F(OutputTest, NodesConvertWhatTheirChannelCarries) {
    auto& label = Make<Label>();
    auto& disabled = Make<Label>();
    auto& beyond = Make<Label>();
    auto& switched = Make();
    // Despite its name, the prefix is printed after the value.
    label.Owner().Add<OutputNode>(OutputBinding{.channel = ONE, .prefix = " KM"});
    auto& disabledNode = disabled.Owner().Add<OutputNode>(OutputBinding{.channel = ONE});
    beyond.Owner().Add<OutputNode>(OutputBinding{.channel = TWENTYONE});
    // A component that does not exist must not keep the channel's other nodes from getting their
    // values.
    Make().Owner().Add<OutputNode>(OutputBinding{.channel = ONE, .componentName = "Unknown"});
    switched.Owner().Add<OutputNode>(
        OutputBinding{.channel = ONE, .componentName = "Widget", .PropertyName = "Active"});
    // The nodes bind in this frame; one is disabled only afterwards, so that a bound node is what
    // gets tested.
    Step();
    disabledNode.SetEnabled(false);

    OutputManager& output = OutputManager::Instance();
    const auto shown = [&] { return label.Text() + (IsShown(switched) ? " on" : " off"); };
    // Numbers are printed with at most two decimals, and one above zero counts as true for the
    // switch. So -3 switches off, although it is not zero.
    output.SetData(ONE, 123.456f);
    EXPECT_EQ(shown(), "123.46 KM on");
    output.SetData(ONE, -3);
    EXPECT_EQ(shown(), "-3 KM off");
    // Text has no meaning as a bool, so the switch stays as it was. In the same way the bool sent
    // next leaves the label's text alone.
    output.SetData(ONE, "N");
    EXPECT_EQ(shown(), "N KM off");
    output.SetData(ONE, true);
    EXPECT_EQ(shown(), "N KM on");
    output.SetData(TWENTYONE, 1);
    EXPECT_EQ(disabled.Text() + beyond.Text(), "");
}

TEST_F(OutputTest, AMethodIsBoundOnlyWhenItTakesWhatTheNodeNames) {
    NamedSetters::Add<Widget, bool>("Widget", "Lit", [](Widget& widget, bool lit) { widget.SetAlpha(lit ? 1 : 0.5f); });
    std::vector<Widget*> widgets;
    // One widget for each way of naming the argument. They start with an alpha of 1, and false
    // would dim them to 0.5, so a widget still at 1 had no method bound.
    for (const char* argument : {"bool", "int", ""}) {
        widgets.push_back(&Make());
        widgets.back()->Owner().Add<OutputNode>(OutputBinding{.channel = NINETEEN,
                                                              .componentName = "Widget",
                                                              .PropertyName = "",
                                                              .MethodName = "Lit",
                                                              .MethodArg = argument});
    }
    Step();
    OutputManager::Instance().SetData(NINETEEN, false);
    EXPECT_EQ(widgets[0]->Alpha(), 0.5f);
    EXPECT_EQ(widgets[1]->Alpha(), 1) << "the method takes no int";
    EXPECT_EQ(widgets[2]->Alpha(), 1) << "the method takes an argument";
}

TEST_F(OutputTest, AnIntegerPicksAColour) {
    auto& widget = Make();
    widget.Owner().Add<GUIColorChangeFromInt>(std::vector{Colors::White, Colors::Black, Colors::Clear});
    widget.Owner().Add<OutputNode>(
        OutputBinding{.channel = SEVENTEEN, .componentName = "GUIColorChangeFromInt", .PropertyName = "Value"});
    Step();
    // The fraction is cut off, so 1.9 picks index 1, black. Neither 5 nor -1 is an index of the
    // three colours, and both leave the last colour in place.
    for (const auto& [value, colour] :
         {std::pair{1.9f, Colors::Black}, {5, Colors::Black}, {-1, Colors::Black}, {2, Colors::Clear}}) {
        OutputManager::Instance().SetData(SEVENTEEN, value);
        EXPECT_EQ(widget.Tint(), colour) << value;
    }
}

} // namespace
} // namespace vx
