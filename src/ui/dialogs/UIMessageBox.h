// A scene's modal dialog: a heading, a message, one or two buttons and a close button. Requests wait in line, and each
// is answered once, after the box has slid out.
#pragma once

#include "foundation/Singletons.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "ui/sound/ButtonSound.h"

#include <deque>

namespace vx {

class IMenuManager;
class Label;

class UIMessageBox final : public QIVSingleManager<UIMessageBox>, public ButtonSound {
public:
    enum class MessageBoxType { ONE_BUTTON, TWO_BUTTON };

    /// Seconds, shared by the dialogs that move like this one.
    struct Config {
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.03f;
    };

    Ref<Widget> RootWidget;   ///< The panel that slides.
    Ref<Widget> FilterSprite; ///< The backdrop that fades.
    Ref<Widget> DoneButton, OkButton, CancelButton;
    Ref<Label> HeadingLabel, MessageLabel;
    Ref<Widget> HeadingMark; ///< Optional: the heading with its mark, which a box without a heading leaves out.
    Ref<Label> DoneButtonLabel, OkButtonLabel, CancelButtonLabel;

    /// With closeOnlyCloseButton, an answer button runs its action and leaves the box open.
    void ShowWithOneButton(std::string heading, std::string text, std::string buttonText, Action onDone = {},
                           Action onClose = {}, bool closeOnlyCloseButton = false);
    /// Closing this box counts as cancelling, or, with closeOnlyCloseButton, as nothing. It never calls onClose.
    void ShowWithTwoButton(std::string heading, std::string text, std::string acceptButtonText,
                           std::string cancelButtonText, Action onAccept = {}, Action onCancel = {},
                           const Action& onClose = {}, bool closeOnlyCloseButton = false);
    /// As the close button does, without its sound.
    void CloseWidget();
    /// From the start of the slide in to the end of the slide out.
    bool IsOpen() const { return mShowing; }
    void SetText(std::string_view text);
    void SetHeading(std::string_view text);
    void SetMenuManager(const Ref<IMenuManager>& menuManager) { mMenuManagerInterface = menuManager; }

    void OnDoneButtonClicked() { Answer(mOpen.OnAccept); }
    void OnOkButtonClicked() { Answer(mOpen.OnAccept); }
    void OnCancelButtonClicked() { Answer(mOpen.OnCancel); }
    void OnCloseButtonClicked();

    void OnFirstFrame() override { SetUp(); }

private:
    struct Request {
        MessageBoxType Type = MessageBoxType::ONE_BUTTON;
        std::string Heading{}, Text{}, AcceptText{}, CancelText{};
        Action OnAccept{}, OnCancel{}, OnClose{};
        bool CloseOnlyCloseButton = false;
    };

    void SetUp();
    void Enqueue(Request request);
    void ShowNext();
    /// By value, as the action may replace the open request.
    void Answer(Action action);
    void CloseThen(Action action);

    PositionAnimatedEnable mRootWidgetAnimEn;
    FadeAnimatedEnable mFilterSpriteAnimEn;
    Request mOpen;
    std::deque<Request> mWaiting;
    Ref<IMenuManager> mMenuManagerInterface;
    bool mShowing = false;
    bool mClosing = false;
};

} // namespace vx
