// `scene Dialogs`: the message box with its longest text, and another in line behind it, over a button that counts its
// clicks. `scene Loading`: the loading overlay, part of the way through a load.
#include "content/screens/LoadingScreen.h"
#include "content/screens/MessageBoxScreen.h"
#include "drive/Vocabulary.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "toolkit/screens/Kit.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx::Drive {
namespace {

using namespace screens;
using Builder = LocalizedStringBuilder;

void BuildDialogs() {
    Object& root = CreateRoot("Dialogs");
    Ref<Label> answers;
    Build(root, {Block(Theme::Raised), Text("ANSWERS:").Top(24).Bind(answers)});
    const auto note = [answers](std::string word) -> Action {
        return [answers, word] { answers->SetText(answers->Text() + " " + word); };
    };
    Build(root, PrimaryButton({.Text = "BEHIND"}).Left(24).Bottom(24).OnClick(note("behind")));

    UIMessageBox& box = BuildMessageBox(root);
    DelayedInvoke().InvokeNextFrame(box, [&box, note] {
        box.ShowWithTwoButton(Builder::UpdateNeeded(), Builder::GetVehiclePerformanceNotEnough(450), Builder::Upgrade(),
                              Builder::Cancel(), note("upgrade"), note("cancel"));
        box.ShowWithOneButton(Builder::NoConnection(), Builder::YouNeedToBeConnected(), Builder::Done(), note("done"),
                              note("close"));
    });
}

void BuildLoading() {
    UILoadingScene& overlay = BuildLoadingOverlay(CreateRoot("Loading"));
    DelayedInvoke(overlay, 0.1f, [report = overlay.LoadingAction()] { report(0.64f); });
}

const Topic DialogPage([](Vocabulary& words) {
    words.SetUps.emplace_back([](Session&) {
        Scenes::Add("Dialogs", BuildDialogs);
        Scenes::Add("Loading", BuildLoading);
    });
});

} // namespace
} // namespace vx::Drive
