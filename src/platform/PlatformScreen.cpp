/*
 * Holds the game's frames from creation to destruction, and lets Escape call Back() from the frame
 * after the opening one, so that the press that opened the screen cannot close it.
 */
#include "platform/PlatformScreen.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace vx {

void PlatformScreen::OnCreate() {
    mOpenedInFrame = Time::FrameCount();
    Engine::HoldFrames();
}

void PlatformScreen::OnAfterFrame() {
    if (Input::WentDown(Key::eEscape) && Time::FrameCount() > mOpenedInFrame) {
        Back();
    }
}

void PlatformScreen::OnDestroy() { Engine::ReleaseFrames(); }

bool PlatformScreen::Dismiss() {
    if (std::exchange(mDismissed, true)) {
        return false;
    }
    Owner().Destroy();
    return true;
}

} // namespace vx
