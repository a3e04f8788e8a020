/*
 * Queues dialog requests and shows them one after another in a single panel. Enqueue adds a
 * request and ShowNext moves the front one into mOpen, from which the button handlers take their
 * actions. CloseThen slides the panel out, runs the chosen action and then calls ShowNext again.
 * mShowing holds the queue back for that whole time, while mClosing marks the slide out.
 */
#include "ui/dialogs/UIMessageBox.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "ui/screen/UIRootUtils.h"

namespace vx {

namespace {
/// Root units between the top of the screen and the hidden panel.
constexpr float HiddenGap = 20;
} // namespace

void UIMessageBox::SetUp() {
    // A filled Rect marks set-up as done. A second run would measure the panel wherever it stands
    // by then, not at its place in the layout.
    if (mRootWidgetAnimEn.Rect || !RootWidget) {
        return;
    }
    // With the panel at y 0, a root height of 720 and a panel height of 300, this is 0 + 360 + 150
    // + 20 = 530.
    const float rise = UIRootUtils::RootCoordinates(RootWidget->Owner().Position()).y + UIRootUtils::Height() / 2 +
                       std::trunc(RootWidget->Height() / 2) + HiddenGap;
    mRootWidgetAnimEn = PositionAnimatedEnable(RootWidget, Vec3{0, rise, 0});
    mFilterSpriteAnimEn = FadeAnimatedEnable(FilterSprite);
    // A duration of 0 puts both parts in their hidden state before the first box is shown.
    mFilterSpriteAnimEn.Hide(0, 0);
    mRootWidgetAnimEn.Hide(0, 0);
}

void UIMessageBox::ShowWithOneButton(std::string heading, std::string text, std::string buttonText, Action onDone,
                                     Action onClose, bool closeOnlyCloseButton) {
    Enqueue({.Type = MessageBoxType::ONE_BUTTON,
             .Heading = std::move(heading),
             .Text = std::move(text),
             .AcceptText = std::move(buttonText),
             .OnAccept = std::move(onDone),
             .OnClose = std::move(onClose),
             .CloseOnlyCloseButton = closeOnlyCloseButton});
}

void UIMessageBox::ShowWithTwoButton(std::string heading, std::string text, std::string acceptButtonText,
                                     std::string cancelButtonText, Action onAccept, Action onCancel,
                                     const Action& /*onClose*/, bool closeOnlyCloseButton) {
    // Copied, not moved, because onCancel itself still goes into the request below.
    Action onClose = closeOnlyCloseButton ? nullptr : onCancel;
    Enqueue({.Type = MessageBoxType::TWO_BUTTON,
             .Heading = std::move(heading),
             .Text = std::move(text),
             .AcceptText = std::move(acceptButtonText),
             .CancelText = std::move(cancelButtonText),
             .OnAccept = std::move(onAccept),
             .OnCancel = std::move(onCancel),
             .OnClose = std::move(onClose),
             .CloseOnlyCloseButton = closeOnlyCloseButton});
}

void UIMessageBox::Enqueue(Request request) {
    // A scene may ask for a box before this one's first frame.
    SetUp();
    mWaiting.push_back(std::move(request));
    ShowNext();
}

void UIMessageBox::ShowNext() {
    // Reached from Enqueue and from the end of a close. While a box is up the request just waits,
    // and that box's close fetches it.
    if (mShowing || mWaiting.empty()) {
        return;
    }
    mOpen = std::move(mWaiting.front());
    mWaiting.pop_front();

    // A one-button box uses DoneButton; a two-button box uses OkButton and CancelButton. The
    // accept text goes to the label of whichever set is active.
    const bool hasTwoButtons = mOpen.Type == MessageBoxType::TWO_BUTTON;
    SetHeading(mOpen.Heading);
    SetText(mOpen.Text);
    (hasTwoButtons ? OkButtonLabel : DoneButtonLabel)->SetText(mOpen.AcceptText);
    CancelButtonLabel->SetText(mOpen.CancelText);
    DoneButton->Owner().SetActive(!hasTwoButtons);
    OkButton->Owner().SetActive(hasTwoButtons);
    CancelButton->Owner().SetActive(hasTwoButtons);

    mShowing = true;
    mRootWidgetAnimEn.Show(Config::MenuTranstitionTime, Config::MenuDelayTime, {}, {}, EaseType::Out);
    mFilterSpriteAnimEn.Show(Config::MenuTranstitionTime, Config::MenuDelayTime);
}

void UIMessageBox::SetText(std::string_view text) { MessageLabel->SetText(text); }

void UIMessageBox::SetHeading(std::string_view text) {
    HeadingLabel->SetText(text);
    if (HeadingMark) {
        HeadingMark->Owner().SetActive(!text.empty());
    }
}

void UIMessageBox::Answer(Action action) {
    PlayButtonSound();
    // Here the box stays open and mOpen is kept, so the button can be pressed again.
    if (mOpen.CloseOnlyCloseButton) {
        CallIfSet(action);
    } else {
        CloseThen(std::move(action));
    }
}

void UIMessageBox::OnCloseButtonClicked() {
    PlayButtonSound();
    CloseWidget();
}

void UIMessageBox::CloseWidget() { CloseThen(mOpen.OnClose); }

void UIMessageBox::CloseThen(Action action) {
    // A second click during the slide out ends here, so its action does not run on top of the
    // first.
    if (!mShowing || mClosing) {
        return;
    }
    mClosing = true;
    // The backdrop's fade starts first, and so has ended when the slide does.
    mFilterSpriteAnimEn.Hide(Config::MenuTranstitionTime, Config::MenuDelayTime);
    Action finish = [self = Ref(this), action = std::move(action)] {
        // The box still counts as open here, so one that the action asks for takes its place in line.
        DelayedInvoke::SafeInvoke(action);
        // Checked after the action, which may have brought the box itself to an end.
        if (self) {
            self->mOpen = {};
            // Both flags must fall before ShowNext, which returns at once while mShowing is set.
            self->mShowing = false;
            self->mClosing = false;
            self->ShowNext();
        }
    };
    mRootWidgetAnimEn.Hide(Config::MenuTranstitionTime, Config::MenuDelayTime, std::move(finish), {}, EaseType::In);
}

} // namespace vx
