// A screen of the platform's own, above the game. While one is open the game's frames and input are held.
// The platform opens it and gives it its behaviour; content/ lays it out on the same object.
#pragma once

#include "engine/PerEngine.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace vx {

/// Who lays out the screens of type T. Without one they still work, unseen.
template <class T> struct ScreenLayout {
    static void Set(std::function<void(T&)> build) { PerEngine<ScreenLayout>().Build = std::move(build); }

    std::function<void(T&)> Build;
};

/// Makes a lasting object with the component T, and has it laid out.
template <class T, class... Args> T& OpenScreen(std::string name, Args&&... args) {
    const BuildScope whole;
    Object& root = Object::Create(std::move(name));
    root.KeepAcrossScenes();
    root.SetRunsWhileHeld(true);
    T& screen = root.Add<T>(std::forward<Args>(args)...);
    if (const auto& build = PerEngine<ScreenLayout<T>>().Build) {
        build(screen);
    }
    return screen;
}

class PlatformScreen : public Component {
public:
    PlatformScreen() = default;
    PlatformScreen(const PlatformScreen&) = delete;

    /// What the back key does.
    virtual void Back() { Dismiss(); }

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

protected:
    /// Takes the screen away at the end of the frame, so that the press that closed it never reaches the game.
    /// True the first time only.
    bool Dismiss();

private:
    int64_t mOpenedInFrame = 0;
    bool mDismissed = false;
};

} // namespace vx
