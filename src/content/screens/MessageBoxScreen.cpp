/*
 * Builds the message box's layer, its UIMessageBox and the widgets that the box fills and shows.
 * The box is made first, because the widgets are bound to its fields and their clicks call its
 * methods.
 */
#include "content/screens/MessageBoxScreen.h"

#include "toolkit/screens/Kit.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/screen/UIRootUtils.h"

namespace vx::screens {

namespace {

// Under LoadingDepth, 9000, so that the loading overlay covers an open message box.
constexpr int MessageBoxDepth = 8000;
/// Narrow enough for an upright screen.
constexpr float SheetWidth = 688;
// Cancel and OK leave at most 688 - 2 * (16 + 288) = 80 between them. Done shares their row and
// has no room beside them, so it is for showing in their place.
constexpr float ButtonWidth = 288;

} // namespace

UIMessageBox& BuildMessageBox(Object& root, Object* sounds) {
    const BuildScope whole;
    // A root that already has its UIRootUtils keeps it and gets no second one.
    if (!root.Get<UIRootUtils>()) {
        root.Add<UIRootUtils>();
    }
    Object& layer = Build(root, Group().Named("MessageBox").Depth(MessageBoxDepth));
    auto& box = layer.Add<UIMessageBox>();
    box.SoundController = sounds;
    // The dialog wants a plain action for its closing button, so the method is wrapped together
    // with a reference to the box.
    const Action close = [self = Ref(box)] { self->OnCloseButtonClicked(); };

    // clang-format off
    Build(layer, {
        Dimmer().Bind(box.FilterSprite),
        Dialog({.Heading = &box.HeadingLabel, .HeadingMark = &box.HeadingMark, .OnClose = close}, {
            Text("", Styles::Body.Sized(27)).Left(16).Right(16).Top().Bottom(88).Bind(box.MessageLabel),
            Group({
                SecondaryButton({.Caption = &box.CancelButtonLabel}).Named("MessageCancel").Left(16).Width(ButtonWidth)
                    .Bind(box.CancelButton).OnClick(box, &UIMessageBox::OnCancelButtonClicked),
                PrimaryButton({.Caption = &box.OkButtonLabel}).Named("MessageOk").Right(16).Width(ButtonWidth)
                    .Bind(box.OkButton).OnClick(box, &UIMessageBox::OnOkButtonClicked),
                PrimaryButton({.Caption = &box.DoneButtonLabel}).Named("MessageDone").Width(ButtonWidth)
                    .Bind(box.DoneButton).OnClick(box, &UIMessageBox::OnDoneButtonClicked),
            }).Bottom().Height(64),
        }).Size(SheetWidth, 424).Bind(box.RootWidget),
    });
    // clang-format on
    return box;
}

} // namespace vx::screens
